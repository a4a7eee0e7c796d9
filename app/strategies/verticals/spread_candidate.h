#pragma once

#include "app/models/trading/strategy/strategy_model.h"
#include "app/strategies/shared/candidate_assembly.h"
#include "app/strategies/shared/underlying_prices.h"

#include <array>
#include <cstdint>
#include <optional>

class CandidateCollector;

// The options that a vertical trade was made from: those of its first sold and first bought leg of the side.
struct SpreadOptions {
    const Option &sold;
    const Option &bought;

    // Nothing when either leg or its option is missing.
    static std::optional<SpreadOptions> of(const Trade &trade, bool isCall);
};

// A vertical spread before it is built: its two legs in the trade's order and its figures.
struct SpreadCandidate {
    std::array<CandidateLeg, 2> legs;
    bool isCall = false;
    double entryPrice = 0.0;
    double probabilityOfProfit = 0.0;
    double maxProfit = 0.0;
    double maxLoss = 0.0;
    double breakEven = 0.0;
    int64_t daysLeft = 0;
    bool isOk = false;
    PriceRange expected;
    double marginRequirement = 0.0;
    double marginToPremiumRatio = 0.0;
    double profitToDebitRatio = 0.0;
    double premiumToUnderlyingRatio = 0.0;
};

// Rates the spread from its figures, with the chance in percent of the price moving to its breakeven in
// the days left (up for a call spread, down for a put spread), and offers it to the collector. Only a
// candidate that is among the five when the search ends is built, with its identity, its sold leg named
// "short" and its bought leg "long".
void offerSpread(const Strategy &strategy, const SpreadCandidate &spread, CandidateCollector &collector);
