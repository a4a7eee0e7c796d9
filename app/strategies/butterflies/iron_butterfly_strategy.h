#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// A put spread and a call spread sharing their inner strike: SHORT_BUTTERFLY and LONG_BUTTERFLY.
class IronButterflyStrategy : public Strategy
{
public:
    explicit IronButterflyStrategy(StrategySettings settings);

    QString getReadableName() const override;
};
