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
// The two target percentiles, smaller first, in full: "12.5% - 40.0", with a closing "%" when asked.
DisplayRow percentileRange(bool isShort, const Trade &trade, bool closingPercent);

} // namespace NeutralRows
