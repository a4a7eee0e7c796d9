#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// A put spread and a call spread sharing their inner strike: SHORT_BUTTERFLY and LONG_BUTTERFLY.
class IronButterflyStrategy : public Strategy
{
public:
    explicit IronButterflyStrategy(StrategySettings settings);

    std::vector<DisplayRow> tradeStats(const Trade &trade) const override;
    std::vector<DisplayRow> tradeDescription(
        const Trade &trade, const StrategyFilterOption &filterOptions) const override;
    QString getReadableName() const override;

protected:
    void generateCandidates(
        const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const override;
};
