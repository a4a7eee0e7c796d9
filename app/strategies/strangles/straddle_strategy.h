#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// A put and a call at the same strike: SHORT_STRADDLE and LONG_STRADDLE.
class StraddleStrategy : public Strategy
{
public:
    explicit StraddleStrategy(StrategySettings settings);

    QString getReadableName() const override;
};
