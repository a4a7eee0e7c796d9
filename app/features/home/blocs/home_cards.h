#pragma once

#include "app/core/json.h"
#include "app/features/home/blocs/home_state.h"

#include <QList>
#include <QString>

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

    friend bool operator==(const Row &, const Row &) = default;
};

// "overboughtOversold", "gainersLosers", "52week", "volumes", or "movingAverages50"/"movingAverages200"
// by the chosen days; also the card's key in maxToShowMap.
QString sectionKey(const HomeStateV2 &state, Card card);
// The position of the card's selection among its choices, 0 when it is none of them.
int selectedIndex(const HomeStateV2 &state, Card card);
// The selected list cut to the card's row count, without the items that have no ticker.
QList<Row> rows(const HomeStateV2 &state, Card card);
} // namespace HomeCards
