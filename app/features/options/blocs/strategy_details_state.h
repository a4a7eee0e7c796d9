#pragma once

#include "app/models/trading/strategy/strategy_definition_model.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The colours and icons that the details screen gives a category and a risk level (texts compared in
// lower case): a fixed palette, the same in every theme.
namespace StrategyDetailsLook
{
// basic blue, spread green, neutral orange, complex purple, else grey.
QColor categoryColor(const QString &category);
// Font Awesome glyphs: basic a dot pattern, spread two opposite arrows, neutral a horizontal rule,
// complex joined nodes, else a line chart.
QString categoryGlyph(const QString &category);
// low green, medium orange, high red, else grey.
QColor riskColor(const QString &riskLevel);
} // namespace StrategyDetailsLook

// The strategy details screen: initial, loading, loaded with the catalogue's definition, or failed. The
// texts and colours of the loaded view are made here.
struct StrategyDetailsState {
    Q_GADGET
    QML_VALUE_TYPE(strategyDetailsState)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString description READ description)
    Q_PROPERTY(QString categoryText READ categoryText)
    Q_PROPERTY(QColor categoryColor READ categoryColor)
    Q_PROPERTY(QString categoryGlyph READ categoryGlyph)
    Q_PROPERTY(QString riskText READ riskText)
    Q_PROPERTY(QColor riskColor READ riskColor)
    // Maps of "label" and "value".
    Q_PROPERTY(QVariantList detailRows READ detailRows)
    Q_PROPERTY(QVariantList parameterRows READ parameterRows)
    // Maps of "text" and "color".
    Q_PROPERTY(QVariantList outlookChips READ outlookChips)

public:
    enum class Kind { Initial, Loading, Loaded, Error };

    Kind kind = Kind::Initial;
    std::optional<StrategyDefinition> strategy; // loaded
    QString message; // loading: "Loading strategy details..."; error: the text shown
    QString code; // error, optional
    QString errorText; // error: the failure's text, when there was one

    bool isLoading() const { return kind == Kind::Loading; }
    bool isLoaded() const { return kind == Kind::Loaded && strategy.has_value(); }
    bool isError() const { return kind == Kind::Error; }

    QString name() const;
    QString description() const;
    // The category upper-cased.
    QString categoryText() const;
    QColor categoryColor() const;
    QString categoryGlyph() const;
    // "Risk: " and the level upper-cased.
    QString riskText() const;
    QColor riskColor() const;
    // Number of Legs, Strategy Type, Risk Level, then Risk and Profit Potential when unlimited.
    QVariantList detailRows() const;
    // Days to Expiration ("30 - 55") and Delta Range ("20% - 50%").
    QVariantList parameterRows() const;
    // Bullish (green), Bearish (red), Neutral (grey), for the flags set.
    QVariantList outlookChips() const;

    friend bool operator==(const StrategyDetailsState &, const StrategyDetailsState &) = default;
};
