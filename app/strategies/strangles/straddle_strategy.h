#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// A put and a call at one strike near the price: SHORT_STRADDLE and LONG_STRADDLE.
class StraddleStrategy : public Strategy
{
public:
    explicit StraddleStrategy(StrategySettings settings);

    std::vector<DisplayRow> tradeStats(const Trade &trade) const override;
    std::vector<DisplayRow> tradeDescription(
        const Trade &trade, const StrategyFilterOption &filterOptions) const override;
    QString getReadableName() const override;

protected:
    void generateCandidates(
        const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const override;
};
