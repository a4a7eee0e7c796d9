#include "app/strategies/shared/neutral_rows.h"

#include "app/strategies/shared/trade_rows.h"
#include "app/utils/number_format.h"

#include <algorithm>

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

DisplayRow percentileRange(bool isShort, const Trade &trade, bool closingPercent)
{
    const double down = trade.targetPriceMovePercentileDown.value_or(0.0);
    const double up = trade.targetPriceMovePercentileUp.value_or(0.0);
    QString value = NumberFormat::qShortest(std::min(down, up)) + QStringLiteral("% - ")
        + NumberFormat::qShortest(std::max(down, up));
    if (closingPercent)
        value += u'%';
    return { isShort ? QStringLiteral("🤞 Probability of price staying between breakevens")
                     : QStringLiteral("🤞 Probability of price going outside breakevens"),
        value,
        RowColor::Default,
        QStringLiteral("Based on historical price movements. Does not guarantee future results.") };
}

} // namespace NeutralRows
