/*
 * Builds the statistics rows shared by the neutral structures, reading break-evens, the expected
 * range and move percentiles from the trade and formatting them through TradeRows.
 */
#include "app/strategies/shared/neutral_rows.h"

#include "app/strategies/shared/trade_rows.h"

namespace NeutralRows
{

DisplayRow breakEvens(const Trade &trade)
{
    const TradeRows::BreakEvenSpan span = TradeRows::breakEvenSpan(trade);
    return { QStringLiteral("💰 Breakevens (Lower - Upper)"), dollarRange(span.lowest, span.highest) };
}

DisplayRow priceRange(bool isShort, const Trade &trade)
{
    // Only the title depends on direction; the range itself comes from TradeRows.
    return TradeRows::priceRange(
        isShort ? QStringLiteral("💰 Possible price range") : QStringLiteral("💰 Expected price range"), trade);
}

DisplayRow percentileRange(const Trade &trade)
{
    return { QStringLiteral("🤞 Move percentiles of the breakevens (Lower - Upper)"),
        trade.targetPriceMovePercentileDown || trade.targetPriceMovePercentileUp
            ? TradeRows::percent(trade.targetPriceMovePercentileDown) + QStringLiteral(" - ")
                + TradeRows::percent(trade.targetPriceMovePercentileUp)
            : QStringLiteral("-"),
        RowColor::Default,
        TradeRows::historicalMovesNote() };
}

} // namespace NeutralRows
