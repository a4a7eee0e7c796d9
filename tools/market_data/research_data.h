#pragma once

#include "app/core/json.h"

#include <cstdint>
#include <optional>
#include <string>

// The data parts of the demo server's research answers (the "/analysis" endpoints and the analyst
// estimates), generated per ticker from the demo market's listings and prices. "now" is given in whole
// seconds since the epoch (UTC). Lists come newest first; calls about an unknown ticker give nothing.
namespace MarketData
{

// Disclosed trades of members of Congress over the last year.
std::optional<Json> congressionalTrades(const std::string &ticker, int64_t nowSeconds, size_t limit);
// Officers' and directors' transactions over the last year, priced at the day's close.
std::optional<Json> insiderTrades(const std::string &ticker, int64_t nowSeconds, size_t limit);
// Quarterly discounted-cash-flow valuations of the last two years.
std::optional<Json> dcfAnalyses(const std::string &ticker, int64_t nowSeconds);
// Ratings and price targets of the last half year.
std::optional<Json> analystCoverage(const std::string &ticker, int64_t nowSeconds, size_t limit);
// The yearly consensus of the last five fiscal years (with their reported figures) and of the coming
// ones, from the same fiscal years as the statements; the latest report date first.
std::optional<Json> analystEstimates(const std::string &ticker, int64_t nowSeconds, size_t limit);
// The largest holders at the last quarter's end.
std::optional<Json> majorShareholders(const std::string &ticker, int64_t nowSeconds);
// Positions reported by institutions for the last two quarters, the latest first.
std::optional<Json> institutionalHoldings(const std::string &ticker, int64_t nowSeconds);

} // namespace MarketData
