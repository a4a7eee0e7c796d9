#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// A put spread and a call spread around the price: SHORT_IRON_CONDOR and LONG_IRON_CONDOR.
class IronCondorStrategy : public Strategy
{
public:
    explicit IronCondorStrategy(StrategySettings settings);

    QString getReadableName() const override;
};
