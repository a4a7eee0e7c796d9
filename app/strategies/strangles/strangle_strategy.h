#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// A put and a call beyond the price on either side: SHORT_STRANGLE and LONG_STRANGLE.
class StrangleStrategy : public Strategy
{
public:
    explicit StrangleStrategy(StrategySettings settings);

    QString getReadableName() const override;
};
