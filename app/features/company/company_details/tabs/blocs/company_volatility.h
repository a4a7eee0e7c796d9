#pragma once

#include "app/core/date_time.h"
#include "app/models/market/candle.h"

#include <optional>
#include <vector>

// A company's historical volatility from its daily candles: per calendar month, the annualised
// volatility of the 21 daily log returns that end at the month's last candle.
namespace CompanyVolatility
{

// Trading days in a month's window and in a year.
inline constexpr int windowReturns = 21;
inline constexpr int tradingDaysPerYear = 252;
// How many months the series covers at most.
inline constexpr int months = 12;

struct Point {
    // The first day of the month, midnight UTC.
    DateTime month;
    // As a fraction: 0.25 is 25 %.
    double value = 0;

    friend bool operator==(const Point &, const Point &) = default;
};

// The sample standard deviation of the log returns of `closes` (oldest first) times the square root of
// 252; none with fewer than two returns or a close that is not above 0.
std::optional<double> annualised(const std::vector<double> &closes);

// The last twelve months of `candles` (any order), oldest first; a month whose last candle has fewer
// than 21 candles before it gives no point, so fewer than 22 candles give none.
std::vector<Point> monthly(std::vector<Candle> candles);

} // namespace CompanyVolatility
