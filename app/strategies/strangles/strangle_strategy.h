#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// A put below and a call above the price: SHORT_STRANGLE and LONG_STRANGLE.
class StrangleStrategy : public Strategy
{
public:
    explicit StrangleStrategy(StrategySettings settings);

    std::vector<DisplayRow> tradeStats(const Trade &trade) const override;
    std::vector<DisplayRow> tradeDescription(
        const Trade &trade, const StrategyFilterOption &filterOptions) const override;
    QString getReadableName() const override;

protected:
    void generateCandidates(
        const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const override;
};
