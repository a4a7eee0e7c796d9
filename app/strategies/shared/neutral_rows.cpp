#include "app/strategies/shared/neutral_rows.h"

#include "app/strategies/shared/trade_rows.h"

namespace NeutralRows
{

DisplayRow breakEvens(const Trade &trade)
{
    return { QStringLiteral("💰 Breakevens (Lower - Upper)"),
        dollars(trade.getBreakEvenDown()) + QStringLiteral(" - ") + dollars(trade.getBreakEvenUp()) };
}

DisplayRow priceRange(bool isShort, const Trade &trade)
{
    return TradeRows::priceRange(
        isShort ? QStringLiteral("💰 Possible price range") : QStringLiteral("💰 Expected price range"), trade);
}

DisplayRow percentileRange(bool isShort, const Trade &trade)
{
    return { QStringLiteral("🤞 Move percentiles of the breakevens (Lower - Upper)"),
        TradeRows::percent(trade.targetPriceMovePercentileDown.value_or(0.0)) + QStringLiteral(" - ")
            + TradeRows::percent(trade.targetPriceMovePercentileUp.value_or(0.0)),
        RowColor::Default,
        (isShort ? QStringLiteral("Each breakeven's") : QStringLiteral("100 less each breakeven's"))
            + QStringLiteral(" move percentile in the days left, from the share's beta: what \"Max Average Move "
                             "Percentile\" limits. Not a probability.") };
}

} // namespace NeutralRows
