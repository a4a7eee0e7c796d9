/*
 * Builds the display rows and formatted strings that several strategy kinds show for a trade.
 * Single rows are built directly from the trade's figures, with "-" standing in for an unset
 * value. The append helpers go through appendWhenSet, which adds a row only when its figure is set
 * and non-zero. appendRatios chains the four ratio rows in a fixed order onto the caller's vector.
 */
#include "app/strategies/shared/trade_rows.h"

#include "app/strategies/shared/underlying_prices.h"
#include "app/utils/number_format.h"

#include <algorithm>

namespace TradeRows
{
namespace
{

// value_or(0.0) treats an unset figure and a stored 0 alike, so neither adds a row; the caller has
// already formatted the value either way.
void appendWhenSet(std::vector<DisplayRow> &rows,
    const std::optional<double> &figure,
    const QString &title,
    const QString &value,
    const QString &subtitle)
{
    if (figure.value_or(0.0) != 0.0)
        rows.push_back({ title, value, RowColor::Default, subtitle });
}

} // namespace

DisplayRow priceRange(const QString &title, const Trade &trade)
{
    // The subtitle depends on whether any leg carries a finite iv above 0, the same test
    // legsVolatility applies.
    return { title,
        dollarRange(trade.expectedMoveDown, trade.expectedMoveUp),
        RowColor::Default,
        legsVolatility(trade)
            ? QStringLiteral("High probability of the underlying trading in the range above. Based on the options' "
                             "implied volatility")
            : QStringLiteral("An estimate without volatility data: a fixed share of the price") };
}

DisplayRow probabilityOfProfit(const Trade &trade)
{
    const std::optional<double> probability = trade.probabilityOfProfit;
    // The loss side is 100 minus the profit chance, so the two always add to 100 (62 gives "62% vs
    // 38%").
    return { QStringLiteral("🎰 Probability of Profit vs Probability of Loss"),
        probability ? NumberFormat::qFixed(*probability, 0) + QStringLiteral("% vs ")
                + NumberFormat::qFixed(100.0 - *probability, 0) + u'%'
                    : QStringLiteral("-"),
        RowColor::Default,
        QStringLiteral("Based on greeks") };
}

QString percent(double value)
{
    return NumberFormat::qFixed(value, 2) + u'%';
}

QString percent(const std::optional<double> &value)
{
    return value ? percent(*value) : QStringLiteral("-");
}

BreakEvenSpan breakEvenSpan(const Trade &trade)
{
    const QList<double> breakEvens = trade.knownBreakEvens();
    if (breakEvens.isEmpty())
        return {};
    // One break-even gives lowest equal to highest; the order of knownBreakEvens does not matter.
    const auto [lowest, highest] = std::minmax_element(breakEvens.begin(), breakEvens.end());
    return { *lowest, *highest };
}

QString unlimitedSubtitle(const QString &lead, const std::optional<double> &perShare, const Trade &trade)
{
    if (!perShare)
        return QStringLiteral("Technically unlimited.");
    return QStringLiteral("Technically unlimited, but expect ") + lead + u' ' + dollars(trade.forPosition(*perShare));
}

QString historicalMovesNote()
{
    return QStringLiteral("Based on historical price movements. Does not guarantee future results.");
}

DisplayRow moveChance(const QString &target, const std::optional<double> &chance)
{
    return { QStringLiteral("🤞 Probability of price moving to ") + target,
        percent(chance),
        RowColor::Default,
        historicalMovesNote() };
}

// A range that misses gets the same title on either side; only a passing check is worded by side,
// higher for a call and lower for a put.
DisplayRow expectedMoveCheck(bool reachesBreakEven, bool isCall)
{
    const QString title = !reachesBreakEven ? QStringLiteral("Expected move does not reach breakeven")
        : isCall                            ? QStringLiteral("Expected move is higher than breakeven")
                                            : QStringLiteral("Expected move is lower than breakeven");
    return checkRow(title, reachesBreakEven);
}

void appendMarginRequirement(std::vector<DisplayRow> &rows, const Trade &trade)
{
    // value_or keeps the formatting from reading an empty optional; appendWhenSet then drops that
    // row anyway.
    appendWhenSet(rows,
        trade.marginRequirement,
        QStringLiteral("🏦 Margin requirement"),
        dollars(trade.marginRequirement.value_or(0.0), 0),
        QStringLiteral("The lower, the better"));
}

void appendMarginToReturn(std::vector<DisplayRow> &rows, const Trade &trade)
{
    appendWhenSet(rows,
        trade.marginToPremiumRatio,
        QStringLiteral("🏦 Margin to Return ratio"),
        NumberFormat::qFixed(trade.marginToPremiumRatio.value_or(0.0), 0) + u'%',
        QStringLiteral("The higher, the better"));
}

void appendProfitToDebit(std::vector<DisplayRow> &rows, const Trade &trade)
{
    appendWhenSet(rows,
        trade.profitToDebitRatio,
        QStringLiteral("🌈 Profit to Debit ratio"),
        NumberFormat::qFixed(trade.profitToDebitRatio.value_or(0.0), 2) + u'%',
        QStringLiteral("The higher, the better"));
}

void appendPremiumToUnderlying(std::vector<DisplayRow> &rows, const Trade &trade)
{
    // The ratio is held as a fraction and shown times 100 with three decimals: 0.0123 shows as
    // "1.230%".
    appendWhenSet(rows,
        trade.premiumToUnderlyingRatio,
        QStringLiteral("🦋 Option Premium to Underlying Price Ratio"),
        NumberFormat::qFixed(trade.premiumToUnderlyingRatio.value_or(0.0) * 100.0, 3) + u'%',
        QStringLiteral("The lower, the better"));
}

void appendRatios(std::vector<DisplayRow> &rows, const Trade &trade)
{
    appendMarginRequirement(rows, trade);
    appendMarginToReturn(rows, trade);
    appendProfitToDebit(rows, trade);
    appendPremiumToUnderlying(rows, trade);
}

} // namespace TradeRows
