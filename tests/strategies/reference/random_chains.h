#pragma once

#include "app/core/date_time.h"
#include "app/models/trading/option/option_chain_model.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"

#include <QString>
#include <cstdint>
#include <random>

// Seeded option chains and filter sets for comparing the neutral kinds' engine with their literal
// transcription: small chains near a price of about 100, with quotes that make plenty of candidates, and
// the awkward cases mixed in at the rates the profile asks for.
namespace RandomChains
{

struct Profile {
    double emptySide = 0.05; // a side of an expiration without options
    double noQuotedMid = 0.08; // the company has no mid quote (a last price at most)
    double zeroDelta = 0.04; // an option without delta
    double duplicateId = 0.03; // an option that repeats an earlier option id
    double strikeOffKey = 0.03; // an option whose strike is not the key it is listed under
    double otherExpiration = 0.02; // an option that names another expiration of the chain
    double junkQuote = 0.04; // random bid and ask, the bid possibly above the ask
    double priceBetweenStrikes = 0.25; // the price exactly half-way between two strikes
    double noVolatility = 0.1; // no option of the chain has an implied volatility
    double junkVolatility = 0.05; // an option's implied volatility is 0, negative or not a number
};

// A chain with one to four expirations, 25 to 60 days after `now`, and its company.
OptionChain chain(std::mt19937_64 &random, const DateTime &now, const Profile &profile = {});

// The general defaults with about half the thresholds that the neutral kinds read drawn from tables of
// values, zero widths and open windows included.
StrategyFilterOption filter(std::mt19937_64 &random, const QString &kind, const DateTime &now);

} // namespace RandomChains
