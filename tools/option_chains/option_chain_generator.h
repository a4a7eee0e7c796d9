#pragma once

#include "app/core/json.h"

#include <cstdint>
#include <string>
#include <vector>

// Deterministic, realistic option chains for the demo server and the benchmarks: an underlying near
// its given price, twenty expirations from a week to about thirteen months out, two hundred strikes per
// side (a fine step near the money, five steps beyond), and quotes and greeks from Black-Scholes over a
// volatility smile with a term structure and a put skew, scaled to the underlying's own volatility. The
// same settings always give the same chain.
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
    // At-the-money implied volatility of the long expirations; the short end lies above it, and the skew
    // and smile grow with it.
    double volatility = 0.22;
    // Strike spacing within fifty steps of the price.
    double strikeStep = 1.0;
    // Scales volumes and open interest: the options of a much-traded underlying trade more.
    double liquidity = 1.0;
};

// Days from now of the twenty expirations, ascending (7 to 400).
const std::vector<int> &expirationDays();

// The strikes of every expiration and side, ascending: `step` apart within fifty steps of the price
// rounded to a step, five steps apart beyond, two hundred in all (never below five steps).
std::vector<double> strikes(double underlyingPrice, double step = 1.0);

// The spacing a listed underlying's strikes have near its price: finer for cheaper shares.
double strikeStepFor(double underlyingPrice);

// The chain as the JSON text of the data of the server's "/options/chains/{ticker}" reply: expiration
// (epoch seconds as text) -> "call"/"put" -> strike (text) -> list of one option object.
std::string generateText(const Settings &settings);
// The same chain as a JSON value.
Json generate(const Settings &settings);

} // namespace OptionChainGenerator
