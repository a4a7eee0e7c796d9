#pragma once

#include "app/core/json.h"

#include <cstdint>
#include <string>
#include <vector>

// Deterministic, realistic option chains for the demo server and the benchmarks: an underlying near
// its given price, twenty expirations from a week to about thirteen months out, some two hundred strikes
// per side ($1 apart near the money, $5 beyond), and quotes and greeks from Black-Scholes over a
// volatility smile with a term structure. The same settings always give the same chain.
namespace OptionChainGenerator
{

struct Settings {
    std::string ticker = "BENCH";
    double underlyingPrice = 500.0;
    // "Now" in whole seconds since the epoch; expirations and days to expiration count from it.
    int64_t nowSeconds = 0;
    // Varies volumes, open interest and small quote noise; the prices stay Black-Scholes values.
    uint64_t seed = 1;
    double riskFreeRate = 0.04;
};

// Days from now of the twenty expirations, ascending (7 to 400).
const std::vector<int> &expirationDays();

// The strikes of every expiration and side, ascending: $1 steps within $50 of the rounded price,
// $5 steps beyond, two hundred in all (never below $5).
std::vector<double> strikes(double underlyingPrice);

// The chain in the form of the data of the server's "/options/chains/{ticker}" reply: expiration
// (epoch seconds as text) -> "call"/"put" -> strike (text) -> list of one option object.
Json generate(const Settings &settings);

} // namespace OptionChainGenerator
