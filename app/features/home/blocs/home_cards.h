#pragma once

#include "app/core/json.h"
#include "app/features/home/blocs/home_state.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>

// The home tab's five cards of notable stocks, and which of its two lists each one shows.
namespace HomeCards
{
enum class Card { PriceExtremes, GainersLosers, WeekExtremes, Volumes, MovingAverages };
inline constexpr Card all[]
    = { Card::PriceExtremes, Card::GainersLosers, Card::WeekExtremes, Card::Volumes, Card::MovingAverages };

// One shown row: the stock's item, told apart by its ticker and the number of rows shown, so that a
// change of that number makes every row anew.
struct Row {
    QString key;
    QString ticker;
    Json item;
    // What the row writes (MarketExtremesTexts); an invalid colour leaves the row's text colour.
    QString priceText;
    QString trailingLabel;
    QString trailingValue;
    QColor valueColor;

    friend bool operator==(const Row &, const Row &) = default;
};

// "overboughtOversold", "gainersLosers", "52week", "volumes", or "movingAverages50"/"movingAverages200"
// by the chosen days; also the card's key in maxToShowMap.
QString sectionKey(const HomeStateV2 &state, Card card);
// The position of the card's selection among its choices, 0 when it is none of them.
int selectedIndex(const HomeStateV2 &state, Card card);
// The selected list cut to the card's row count, without the items that have no ticker.
QList<Row> rows(const HomeStateV2 &state, Card card);

// How a part of the page stands: "rows" while it has data to show, else "loading" while a section it
// reads is on its way, "failed" (with the first failed section and its error), or "empty".
QVariantMap phase(const HomeStateV2 &state, const QStringList &sections, bool hasData);
// What the card shows besides its rows: "title", "subtitle", "labels", "selectedIndex", "rowCount",
// "sectionKey" and its phase.
QVariantMap view(const HomeStateV2 &state, Card card);
} // namespace HomeCards
