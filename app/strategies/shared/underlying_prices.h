#pragma once

#include <cstdint>
#include <optional>
#include <span>

struct Company;
struct Option;
struct Trade;

// The two underlying prices that the generators read from the chain's company.
struct UnderlyingPrices {
    // The mid quote, 0 when the company has none; the checks against the price use it.
    double quotedMid = 0.0;
    // The mid quote, else the last price, else 0; the expected range and the technical indicators use it.
    double reference = 0.0;

    static UnderlyingPrices of(const Company &company);
};

// The range the underlying is expected to trade in.
struct PriceRange {
    double down = 0.0;
    double up = 0.0;
};

// The implied volatility of a candidate's legs: the mean of the legs' iv that are above 0 and finite, in
// the order given. None when no leg has one.
std::optional<double> legsVolatility(std::span<const Option *const> legs);
// The same of the options that a trade's legs carry.
std::optional<double> legsVolatility(const Trade &trade);

// The filter's maxPriceMovePercentile as the range's percentile: truncated to a whole number and held
// within 1 to 99.
int rangePercentile(double maxPriceMovePercentile);
// The two-sided standard-normal quantile of the percentile: the z for which a normal variable lies within
// ±z with that chance (80 -> 1.2816).
double twoSidedNormalQuantile(int percentile);

// Every kind's expected range, centred on the quoted mid. With the legs' volatility σ the half-width is the
// market's own expected move over the days left at the filter's percentile N: reference × σ × √(days / 365)
// × z(N). Without one it falls back to a fixed share of the price: reference × 1.5 % × N / 100 (1.2 % at
// the default 80).
PriceRange expectedPriceRange(
    const UnderlyingPrices &prices, double maxPriceMovePercentile, std::optional<double> volatility, int64_t daysLeft);
