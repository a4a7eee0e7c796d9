#pragma once

#include "tools/common/split_mix.h"
#include "tools/market_data/listings.h"

#include <cstdint>
#include <string>

// Pieces that the generated company and research answers share.
namespace MarketData
{

std::string companyId(const Listing &listing);
// Deterministic variety per ticker and purpose.
SplitMix randomFor(const Listing &listing, const std::string &purpose);
// A made-up person's full name; female tells which first name was drawn.
std::string personName(SplitMix &random, bool &female);
// The calendar year at a moment given in whole seconds since the epoch (UTC).
int currentYear(int64_t nowSeconds);

} // namespace MarketData
