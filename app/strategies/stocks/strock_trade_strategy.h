#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// Describes a recorded stock trade (STOCK_TRADE_LONG, STOCK_TRADE_SHORT); it never searches.
class StrockTradeStrategy : public Strategy
{
public:
    // Only the id and the direction are taken; everything else keeps the base defaults.
    explicit StrockTradeStrategy(const StrategySettings &settings);

    std::vector<DisplayRow> tradeStats(const Trade &trade) const override;
    QString getReadableName() const override;
};
