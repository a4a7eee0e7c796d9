#pragma once

#include "app/models/trading/strategy/strategy_model.h"

// The checks of one option for buying it.
struct LongOptionChecks {
    bool allOk = false;
    bool priceAndDeltaOk = false; // the delta window and the strike's distance from the price
    bool canEarnMore = false; // the expected gain exceeds the premium paid
    bool marginToReturnOk = false; // the expected gain in percent of the premium exceeds the minimum
    bool maxDebitOk = false; // the premium is below the filter's share of the underlying price
    double breakevenBottom = 0.0;
    double breakevenTop = 0.0;
    bool expectedPriceAboveBreakeven = false; // the expected range passes the breakeven of the side
    double expectedMoveDown = 0.0;
    double expectedMoveUp = 0.0;
};

// Buys one option: LONG_CALL and LONG_PUT. Every option handed in becomes one unrated candidate whose
// checks decide only whether it is OK.
class LongNakedOptionStrategy : public Strategy
{
public:
    // Never neutral.
    explicit LongNakedOptionStrategy(StrategySettings settings);

    LongOptionChecks getMainValues(const Option &option, const StrategyFilterOption &filterOptions) const;

    std::vector<DisplayRow> tradeStats(const Trade &trade) const override;
    std::vector<DisplayRow> tradeDescription(
        const Trade &trade, const StrategyFilterOption &filterOptions) const override;
    QString getReadableName() const override;

protected:
    void generateCandidates(
        const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const override;
};
