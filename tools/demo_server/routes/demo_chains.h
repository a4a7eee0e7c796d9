#pragma once

#include "tools/option_chains/option_chain_generator.h"

#include <cstdint>
#include <optional>
#include <string>

// How the demo market's option chains are made from its price histories.
namespace DemoChains
{

// The spacing of an instrument's strikes near the given price: a listed company's grows with its share
// price, an index fund lists a strike every dollar.
double strikeStep(const std::string &ticker, double price);

// The day's chain of an instrument at its current price: its volatility, strike spacing and liquidity
// are its own, and its quotes are fixed for the day (days since 1970-01-01). Nothing for a ticker the
// demo market does not know.
std::optional<OptionChainGenerator::Settings> settings(const std::string &ticker, double price, int64_t day);

} // namespace DemoChains
