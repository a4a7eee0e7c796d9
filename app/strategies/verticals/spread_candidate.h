#pragma once

#include "app/models/trading/strategy/strategy_model.h"

#include <optional>

class CandidateCollector;

// The options that a vertical trade was made from: those of its first sold and first bought leg of the side.
struct SpreadOptions {
    const Option &sold;
    const Option &bought;

    // Nothing when either leg or its option is missing.
    static std::optional<SpreadOptions> of(const Trade &trade, bool isCall);
};

// Sets the draft's one breakeven and the chance, in percent, of the price moving to it in the days left:
// up for a call spread and down for a put spread, the other direction 0.
void setBreakEven(Trade &draft, double breakEven, bool isCall, const Company &company, int64_t daysLeft);

// Rates the draft of a vertical spread with its rating points and offers it to the collector; a candidate
// that the collector keeps gets its identity, its sold leg named "short" and its bought leg "long".
void offerSpread(const Strategy &strategy, Trade draft, CandidateCollector &collector);
