/*
 * Describes a recorded stock trade: settings pass through KindSettings::stockTrade before reaching
 * the base, and its statistics are one entry row, coloured red when short and green when long.
 */
#include "app/strategies/stocks/strock_trade_strategy.h"

#include "app/strategies/shared/kind_settings.h"

StrockTradeStrategy::StrockTradeStrategy(const StrategySettings &settings)
    : Strategy(KindSettings::stockTrade(settings))
{
}

std::vector<DisplayRow> StrockTradeStrategy::tradeStats(const Trade &trade) const
{
    return { { isShort() ? QStringLiteral("Short at") : QStringLiteral("Long at"),
        dollars(trade.entryPrice),
        isShort() ? RowColor::Red : RowColor::Green } };
}

QString StrockTradeStrategy::getReadableName() const
{
    return direction() + QStringLiteral(" Stock");
}
