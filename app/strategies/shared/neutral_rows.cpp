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

DisplayRow percentileRange(const Trade &trade)
{
    return { QStringLiteral("🤞 Move percentiles of the breakevens (Lower - Upper)"),
        TradeRows::percent(trade.targetPriceMovePercentileDown.value_or(0.0)) + QStringLiteral(" - ")
            + TradeRows::percent(trade.targetPriceMovePercentileUp.value_or(0.0)),
        RowColor::Default,
        TradeRows::historicalMovesNote() };
}

} // namespace NeutralRows
