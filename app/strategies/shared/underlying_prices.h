#pragma once

struct Company;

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

// Every kind's expected range: centred on the quoted mid, its half-width is the reference price × 1.5 %
// × N / 100, N being the filter's maxPriceMovePercentile truncated to a whole number (1.2 % of the price
// at the default 80).
PriceRange expectedPriceRange(const UnderlyingPrices &prices, double maxPriceMovePercentile);
