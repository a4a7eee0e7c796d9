#pragma once

#include "app/models/trading/strategy/strategy_model.h"

#include <optional>

// The checks of one bought and one sold option as a debit spread. Only pairs that cost a debit on both
// sides of the market have them; the rest are skipped.
struct DebitSpreadChecks {
    bool allOk = false;
    double premium = 0.0; // the mid net debit per share
    bool premiumOk = false; // the debit per contract is below the filter's maximum net debit
    bool maxDebitOk = false; // the width per contract is below the filter's maximum margin
    bool marginToReturnOk = false; // the profit estimate in percent of the debit exceeds the minimum
    bool expectedPriceAboveBreakeven = false; // the expected range passes the breakeven of the side
    double expectedMoveDown = 0.0;
    double expectedMoveUp = 0.0;
    double breakEvenUp = 0.0;
    double breakEvenDown = 0.0;
};

// Buys one option at or beyond the price and sells one of the same expiration a spread's width further
// out: DEBIT_CALL_SPREAD and DEBIT_PUT_SPREAD. Its candidates are rated.
class DebitVerticalStrategy : public Strategy
{
public:
    // Never neutral.
    explicit DebitVerticalStrategy(StrategySettings settings);

    // The checks of the pair with the prices of the strategy's own chain; nothing when the pair is skipped.
    std::optional<DebitSpreadChecks> getMainValues(
        const Option &shortOption, const Option &longOption, const StrategyFilterOption &filterOptions) const;

    std::vector<DisplayRow> tradeStats(const Trade &trade) const override;
    // The rows of tradeDescriptionV2.
    std::vector<DisplayRow> tradeDescription(
        const Trade &trade, const StrategyFilterOption &filterOptions) const override;
    std::vector<DisplayRow> tradeDescriptionV2(const Trade &trade, const StrategyFilterOption &filterOptions) const;
    QString getReadableName() const override;

protected:
    // The option handed in is the one to buy; it is paired with each option a spread's width further out.
    void generateCandidates(const Option &longOption,
        const StrategyFilterOption &filterOptions,
        CandidateCollector &collector) const override;
    bool ratesCandidates() const override { return true; }

private:
    // getMainValues with the days left to the bought option's expiration already known.
    std::optional<DebitSpreadChecks> checksOf(const Option &shortOption,
        const Option &longOption,
        const StrategyFilterOption &filterOptions,
        int64_t daysLeft) const;
};
