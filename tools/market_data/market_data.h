#pragma once

#include "app/core/json.h"

#include <cstdint>
#include <optional>
#include <string>

// The data parts of the demo server's company and market answers, generated from the demo market's
// listings and price histories. "now" is given in whole seconds since the epoch (UTC); the latest bar is
// the trading day at that moment. Calls about an unknown ticker give nothing.
namespace MarketData
{

// Company records in the server's form ("image", "ipoDate", "currentEmployeeCount", quote figures): the
// companies, then the index funds and the other instruments quoted (records without business figures).
Json companyList(int64_t nowSeconds, size_t limit);
// Companies (then index funds) whose ticker starts with, or whose name contains, the query (any case).
Json searchCompanies(const std::string &query, int64_t nowSeconds);
// A listed company, or an index fund (or index) as a record of the same form without business figures.
std::optional<Json> company(const std::string &ticker, int64_t nowSeconds);
// Tickers of the other companies of the sector.
std::optional<Json> peers(const std::string &ticker);
// The other companies of the sector first, then of other sectors, largest first.
std::optional<Json> competitors(const std::string &ticker, size_t limit, int64_t nowSeconds);
// Officers with their latest compensation (one object carries both).
std::optional<Json> executives(const std::string &ticker, int64_t nowSeconds);
// Yearly head counts, newest first.
std::optional<Json> employeeCounts(const std::string &ticker, int64_t nowSeconds);
// Quarterly reports, the next one first (without actual figures), then the last eight.
std::optional<Json> earnings(const std::string &ticker, int64_t nowSeconds);

// "price", "change", "changePercent", "volume" and the day's other figures.
std::optional<Json> quote(const std::string &ticker, int64_t nowSeconds);
// Daily candles from fromDay to toDay (days since 1970-01-01, both included), oldest first.
std::optional<Json> candles(const std::string &ticker, int64_t fromDay, int64_t toDay);
// Total returns in percent over 1M, 3M, 6M, YTD, 1Y, 3Y and 5Y of the company and of the market.
std::optional<Json> shareholderReturns(const std::string &ticker, int64_t nowSeconds);
Json indices(int64_t nowSeconds);
Json breadth(int64_t nowSeconds);
// Every company by sector with its market value and its day's change, as a percent ("changePercent") and as
// the fraction that the sector map reads ("secondary_value"); each sector's value-weighted change in percent.
Json sectors(int64_t nowSeconds);
Json movers(int64_t nowSeconds, size_t limit);
Json technicalIndicators(int64_t nowSeconds, size_t limit);
// Regular session 09:30 to 16:00 on New York's clock (daylight saving included), Monday to Friday.
Json marketStatus(int64_t nowSeconds);

} // namespace MarketData
