#pragma once

#include "app/core/json.h"

#include <cstdint>
#include <optional>
#include <string>

// The data parts of the demo server's "/financial" and "/averages" answers: ten fiscal years (ending
// 31 December, the last one completed at "now") of statements, ratios and key metrics per listed
// company, newest first, the same years of each index fund's ratios (its companies' ratios weighted by
// market capitalisation), and the market, sector and industry averages of the latest year. A fiscal year
// always has the same figures whatever "now" is. Calls about an unknown ticker give nothing.
namespace MarketData
{

constexpr size_t financialYears = 10;

// At most `limit` years.
std::optional<Json> balanceSheets(const std::string &ticker, size_t limit, int64_t nowSeconds);
std::optional<Json> incomeStatements(const std::string &ticker, size_t limit, int64_t nowSeconds);
std::optional<Json> cashFlowStatements(const std::string &ticker, size_t limit, int64_t nowSeconds);
// Also for an index fund: its holdings' ratios weighted by their market capitalisation.
std::optional<Json> financialRatios(const std::string &ticker, size_t limit, int64_t nowSeconds);
std::optional<Json> keyMetrics(const std::string &ticker, size_t limit, int64_t nowSeconds);

// {"market": {"annual": ...}, "sector": ..., "industry": ...}: every figure of the latest year's ratios
// (or key metrics) over the group's other companies (the company's peers) as {"average",
// "averageIgnoringZeroes", "count"}; a group without another listed company is null.
std::optional<Json> averageRatios(const std::string &ticker, int64_t nowSeconds);
std::optional<Json> averageMetrics(const std::string &ticker, int64_t nowSeconds);

} // namespace MarketData
