#pragma once

#include "app/models/trading/strategy/strategy_model.h"

#include <optional>

// The checks of one option for selling it.
struct ShortOptionChecks {
    bool allOk = false;
    bool marginToReturnOk = false;
    bool premiumOk = false;
    bool marginRequirementOk = false;
    double marginRequirement = 0.0; // dollars per contract
    double premium = 0.0; // dollars per contract
    double marginToReturn = 0.0; // premium in percent of the margin
};

// Sells one option: SHORT_PUT and SHORT_CALL in the search, COVERED_PUT and COVERED_CALL for display.
// A candidate must lie beyond the price by the filter's safety distance, keep within its delta limit
// and bring enough premium for the margin it ties up; it is rated.
class ShortOptionStrategy : public Strategy
{
public:
    // The window is always 30 to 55 days and the delta bound 0.5.
    explicit ShortOptionStrategy(StrategySettings settings);

    // Nothing when the option fails a gate (side of the price, safety distance, delta limit).
    std::optional<ShortOptionChecks> getMainValues(
        const Option &option, const StrategyFilterOption &filterOptions) const;

    std::vector<DisplayRow> tradeStats(const Trade &trade) const override;
    std::vector<DisplayRow> tradeDescription(
        const Trade &trade, const StrategyFilterOption &filterOptions) const override;
    QString getReadableName() const override;

protected:
    void generateCandidates(
        const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const override;
    bool ratesCandidates() const override { return true; }
};
