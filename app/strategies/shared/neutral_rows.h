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
// The target percentiles of the two breakevens, lower breakeven first, two decimals each: "2.94% - 2.78%",
// under the note of figures read from past moves. The title names them as percentiles, since they are no
// probability of staying between (or going outside) the breakevens.
DisplayRow percentileRange(const Trade &trade);

} // namespace NeutralRows
