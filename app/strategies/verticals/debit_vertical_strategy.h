#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// Buys one option at or beyond the price and sells one further out: DEBIT_PUT_SPREAD and
// DEBIT_CALL_SPREAD. Its candidates are rated.
class DebitVerticalStrategy : public Strategy
{
public:
    explicit DebitVerticalStrategy(StrategySettings settings);

    QString getReadableName() const override;

protected:
    bool ratesCandidates() const override { return true; }
};
