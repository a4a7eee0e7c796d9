#pragma once

#include "app/models/trading/strategy/strategy_model.h"

#include <optional>

// The figures of one sold and one bought option as a credit spread. Only pairs whose credit and return
// on margin pass the filter have them; the rest are skipped.
struct CreditSpreadChecks {
    double premium = 0.0; // the mid net price per share, negative for a credit
    bool allOk = false;
    double marginRequirement = 0.0; // per contract: the width × 100
    double marginToReturn = 0.0; // the net credit in percent of the margin requirement
    double spreadWidth = 0.0;
    bool netCreditOk = false;
    bool marginRequirementOk = false; // not above the filter's maximum
    bool marginToReturnOk = false;
};

// Sells one option beyond the price and buys one of the same expiration a spread's width further out:
// CREDIT_PUT_SPREAD and CREDIT_CALL_SPREAD. Its candidates are rated.
class CreditVerticalStrategy : public Strategy
{
public:
    // Always 30 to 55 days and the delta bound 0.5.
    explicit CreditVerticalStrategy(StrategySettings settings);

    // Nothing when the bought option's quotes would not leave a credit on both sides of the market, or when
    // the credit or the return on margin falls short.
    static std::optional<CreditSpreadChecks> getMainValues(
        const Option &shortOption, const Option &longOption, const StrategyFilterOption &filterOptions);

    std::vector<DisplayRow> tradeStats(const Trade &trade) const override;
    std::vector<DisplayRow> tradeDescription(
        const Trade &trade, const StrategyFilterOption &filterOptions) const override;
    QString getReadableName() const override;

protected:
    // The option handed in is the one to sell; it is paired with each option a spread's width further out.
    void generateCandidates(const Option &shortOption,
        const StrategyFilterOption &filterOptions,
        CandidateCollector &collector) const override;
    bool ratesCandidates() const override { return true; }

private:
    // The sold strike lies beyond the price by the filter's safety share, and its delta is within bounds.
    bool isSellable(const Option &shortOption, double quotedMid, const StrategyFilterOption &filterOptions) const;
};
