#pragma once

#include "app/models/trading/option/option_chain_side.h"

#include <algorithm>
#include <span>

// The distance between the two strikes of a vertical spread.
inline double spreadWidth(double strike, double otherStrike)
{
    return std::max(strike, otherStrike) - std::min(strike, otherStrike);
}

// The strikes that can pair with an anchor strike in a vertical spread: those a spread's width further
// out, above the anchor for calls and below it for puts.
struct SpreadWidthRange {
    double anchorStrike = 0.0;
    bool above = true; // further out means a higher strike
    double minSpread = 0.0; // inclusive
    double maxSpread = 0.0; // inclusive

    // The strike lies on the far side of the anchor, at a distance within [minSpread, maxSpread].
    bool contains(double strike) const;
};

// The stretch of the side's options, in the chain's order, outside which no option's strike lies in the
// range: found by binary search while the side's strikes ascend, else the whole side. Callers still test
// each option with `contains`, so walking it visits exactly the options a full walk would accept, in the
// same order.
std::span<const Option> spreadPartnerWindow(const OptionChainSide &side, const SpreadWidthRange &range);

// Visits, in the chain's order, each option of the side whose strike lies in the range.
template <typename Visit>
void forEachSpreadPartner(const OptionChainSide &side, const SpreadWidthRange &range, Visit &&visit)
{
    for (const Option &option : spreadPartnerWindow(side, range)) {
        if (range.contains(option.strike))
            visit(option);
    }
}
