#include "tools/demo_server/routes/demo_chains.h"

#include "tools/market_data/listings.h"
#include "tools/market_data/price_history.h"

#include <algorithm>

namespace DemoChains
{

namespace
{
constexpr int64_t secondsPerChainDay = 86'400;
// Expirations fall at 20:00 UTC (the close in New York) of whole days from the day.
constexpr int64_t chainAnchorSeconds = 14 * 3'600;
// Options trade above the shares' own volatility (premium sellers are paid for the risk they take),
// quiet shares relatively the more.
constexpr double impliedOverRealised = 1.1;
constexpr double impliedPremium = 0.02;
// The daily share volume at which an underlying's options trade as much as the generator's reference.
constexpr double referenceVolume = 20'000'000.0;
} // namespace

double strikeStep(const std::string &ticker, double price)
{
    return MarketData::findListing(ticker) ? OptionChainGenerator::strikeStepFor(price) : 1.0;
}

std::optional<OptionChainGenerator::Settings> settings(const std::string &ticker, double price, int64_t day)
{
    const auto profile = MarketData::tickerProfile(ticker);
    if (!profile)
        return std::nullopt;
    OptionChainGenerator::Settings chain;
    chain.ticker = ticker;
    chain.underlyingPrice = price;
    chain.nowSeconds = day * secondsPerChainDay + chainAnchorSeconds;
    chain.seed = uint64_t(day);
    chain.volatility = profile->volatility * impliedOverRealised + impliedPremium;
    chain.strikeStep = strikeStep(ticker, price);
    chain.liquidity = std::clamp(profile->averageVolume / referenceVolume, 0.2, 5.0);
    return chain;
}

} // namespace DemoChains
