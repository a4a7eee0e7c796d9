/*
 * Turns a loaded strategy definition into the details screen's texts, colours and row maps.
 * Category and risk lookups compare lower-cased text with fixed names and fall back to grey and a
 * chart glyph. Each accessor first checks that a definition is present; without one it returns
 * empty text, an empty list or the fallback look.
 */
#include "app/features/options/blocs/strategy_details_state.h"

#include <QVariantMap>
#include <cmath>

namespace
{
// Material palette entries.
const QColor blue = QColor::fromRgb(0x21, 0x96, 0xF3);
const QColor green = QColor::fromRgb(0x4C, 0xAF, 0x50);
const QColor orange = QColor::fromRgb(0xFF, 0x98, 0x00);
const QColor purple = QColor::fromRgb(0x9C, 0x27, 0xB0);
const QColor red = QColor::fromRgb(0xF4, 0x43, 0x36);
const QColor grey = QColor::fromRgb(0x9E, 0x9E, 0x9E);

QVariantMap labelledRow(const QString &label, const QString &value)
{
    return { { QStringLiteral("label"), label }, { QStringLiteral("value"), value } };
}

QVariantMap chip(const QString &text, const QColor &color)
{
    return { { QStringLiteral("text"), text }, { QStringLiteral("color"), color } };
}

// Rounds to the nearest whole percent; for example, 0.456 gives "46%" and 0.2 gives "20%".
QString wholePercent(double fraction)
{
    return QString::number(std::llround(fraction * 100)) + QStringLiteral("%");
}
} // namespace

QColor StrategyDetailsLook::categoryColor(const QString &category)
{
    // Lower-casing first makes "Spread" and "SPREAD" both green; an empty or unknown category
    // falls through to grey.
    const QString c = category.toLower();
    if (c == QStringLiteral("basic"))
        return blue;
    if (c == QStringLiteral("spread"))
        return green;
    if (c == QStringLiteral("neutral"))
        return orange;
    if (c == QStringLiteral("complex"))
        return purple;
    return grey;
}

QString StrategyDetailsLook::categoryGlyph(const QString &category)
{
    const QString c = category.toLower();
    if (c == QStringLiteral("basic"))
        return QStringLiteral("\uf2a1"); // braille: scattered dots
    if (c == QStringLiteral("spread"))
        return QStringLiteral("\uf07e"); // arrows-left-right
    if (c == QStringLiteral("neutral"))
        return QStringLiteral("\uf068"); // minus: a horizontal rule
    if (c == QStringLiteral("complex"))
        return QStringLiteral("\ue4e2"); // circle-nodes: a hub
    return QStringLiteral("\uf201"); // chart-line
}

QColor StrategyDetailsLook::riskColor(const QString &riskLevel)
{
    // An empty level, as when no strategy is loaded, is grey, like any level not listed.
    const QString r = riskLevel.toLower();
    if (r == QStringLiteral("low"))
        return green;
    if (r == QStringLiteral("medium"))
        return orange;
    if (r == QStringLiteral("high"))
        return red;
    return grey;
}

QString StrategyDetailsState::name() const
{
    return strategy ? strategy->name : QString();
}

QString StrategyDetailsState::description() const
{
    return strategy ? strategy->description : QString();
}

QString StrategyDetailsState::categoryText() const
{
    // Upper-cased for the badge; for example, "spread" shows as "SPREAD", and the text is empty
    // without a definition.
    return strategy ? strategy->category.toUpper() : QString();
}

QColor StrategyDetailsState::categoryColor() const
{
    // An absent definition passes empty text, which the look functions map to their fallbacks.
    return StrategyDetailsLook::categoryColor(strategy ? strategy->category : QString());
}

QString StrategyDetailsState::categoryGlyph() const
{
    return StrategyDetailsLook::categoryGlyph(strategy ? strategy->category : QString());
}

QString StrategyDetailsState::riskText() const
{
    // Without a definition only the prefix "Risk: " remains.
    return QStringLiteral("Risk: ") + (strategy ? strategy->riskLevel.toUpper() : QString());
}

QColor StrategyDetailsState::riskColor() const
{
    return StrategyDetailsLook::riskColor(strategy ? strategy->riskLevel : QString());
}

QVariantList StrategyDetailsState::detailRows() const
{
    if (!strategy)
        return {};
    // These three rows always appear in this order; the unlimited rows are appended only for set
    // flags, so a list holds three to five rows.
    QVariantList rows { labelledRow(QStringLiteral("Number of Legs"), QString::number(strategy->legsCount)),
        labelledRow(QStringLiteral("Strategy Type"), strategy->strategyType()),
        labelledRow(QStringLiteral("Risk Level"), strategy->riskLevel.toUpper()) };
    if (strategy->hasUnlimitedRisk)
        rows.append(labelledRow(QStringLiteral("Risk"), QStringLiteral("Unlimited")));
    if (strategy->hasUnlimitedProfit)
        rows.append(labelledRow(QStringLiteral("Profit Potential"), QStringLiteral("Unlimited")));
    return rows;
}

QVariantList StrategyDetailsState::parameterRows() const
{
    if (!strategy)
        return {};
    // Day bounds print as plain numbers and delta bounds as rounded percents; for example, 30, 45,
    // 0.2 and 0.5 give "30 - 45" and "20% - 50%".
    return { labelledRow(QStringLiteral("Days to Expiration"),
                 QString::number(strategy->minDte) + QStringLiteral(" - ") + QString::number(strategy->maxDte)),
        labelledRow(QStringLiteral("Delta Range"),
            wholePercent(strategy->minDelta) + QStringLiteral(" - ") + wholePercent(strategy->maxDelta)) };
}

QVariantList StrategyDetailsState::outlookChips() const
{
    QVariantList chips;
    if (!strategy)
        return chips;
    // The flags are independent, so a definition yields zero to three chips, always in bullish,
    // bearish, neutral order.
    if (strategy->isBullish)
        chips.append(chip(QStringLiteral("Bullish"), green));
    if (strategy->isBearish)
        chips.append(chip(QStringLiteral("Bearish"), red));
    if (strategy->isNeutral)
        chips.append(chip(QStringLiteral("Neutral"), grey));
    return chips;
}
