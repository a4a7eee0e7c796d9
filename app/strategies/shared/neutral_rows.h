#pragma once

#include "app/models/trading/strategy/display_row.h"
#include "app/models/trading/trade/trade.h"

#include <vector>

// Statistics rows that the condors, butterflies, strangles and straddles show alike.
namespace NeutralRows
{

// "💰 Breakevens (Lower - Upper)": "$lower - $upper".
DisplayRow breakEvens(const Trade &trade);
// The expected range, titled "💰 Possible price range" for a short structure and "💰 Expected price range"
// for a long one (each end 0 when unset).
DisplayRow priceRange(bool isShort, const Trade &trade);
// The target percentiles of the two breakevens, lower breakeven first, two decimals each: "2.94% - 2.78%".
// They are the beta-based move percentile of each breakeven within the days left (100 less that for a long
// structure), the figure that the filter's "Max Average Move Percentile" limits; the row names them so rather
// than calling them the probability of staying between the breakevens, which they are not.
DisplayRow percentileRange(bool isShort, const Trade &trade);

} // namespace NeutralRows
