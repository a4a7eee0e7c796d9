#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// Sells one option beyond the price and buys one further out: CREDIT_PUT_SPREAD and CREDIT_CALL_SPREAD.
// Its candidates are rated.
class CreditVerticalStrategy : public Strategy
{
public:
    explicit CreditVerticalStrategy(StrategySettings settings);

    QString getReadableName() const override;

protected:
    bool ratesCandidates() const override { return true; }
};
