#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// A put spread and a call spread around the price: SHORT_IRON_CONDOR and LONG_IRON_CONDOR.
class IronCondorStrategy : public Strategy
{
public:
    explicit IronCondorStrategy(StrategySettings settings);

    std::vector<DisplayRow> tradeStats(const Trade &trade) const override;
    std::vector<DisplayRow> tradeDescription(
        const Trade &trade, const StrategyFilterOption &filterOptions) const override;
    QString getReadableName() const override;

protected:
    void generateCandidates(
        const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const override;
};
