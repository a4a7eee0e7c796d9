/*
 * Gathers what the neutral generators read per expiration: days left, underlying prices, each
 * side's at-the-money strike and its options. At-the-money strikes come from a binary search when
 * a side's strikes ascend, else from the linear nearestStrike scan. ExpirationFacts caches the
 * call-side facts of each expiration that pair checks ask for. PairContext bundles that cache with
 * the company, filter and prices the checks share.
 */
#include "app/strategies/shared/neutral_expiration.h"

#include "app/models/trading/strategy/strategy_filter_option_model.h"

#include <algorithm>
#include <cmath>

std::optional<double> nearestStrike(std::span<const double> strikes, double price)
{
    if (strikes.empty())
        return std::nullopt;
    double held = strikes.front();
    for (const double next : strikes.subspan(1)) {
        // Not-less-than hands the held strike to the later one on a tie or a NaN distance. With
        // strikes 95 and 105 and price 100, the result is 105.
        if (!(std::abs(held - price) < std::abs(next - price)))
            held = next;
    }
    return held;
}

namespace
{

// nearestStrike of the side's strikes, by binary search while its options ascend by strike.
std::optional<double> atTheMoneyStrike(const OptionChain &chain, int64_t expiration, QStringView side, double price)
{
    const OptionChainSide *found = chain.findSide(expiration, side);
    if (!found)
        return std::nullopt;
    // Unordered strikes or a non-finite price fall back to the linear scan.
    if (!found->optionsAscendByStrike() || !std::isfinite(price))
        return nearestStrike(found->optionStrikes(), price);
    // The later of two equally near strikes is the higher one here, as closestToPrice takes it.
    const Option *closest = found->closestToPrice(price);
    return closest ? std::optional<double>(closest->strike) : std::nullopt;
}

} // namespace

std::optional<NeutralExpiration> NeutralExpiration::of(const OptionChain &chain, int64_t expiration)
{
    NeutralExpiration facts;
    facts.expiration = expiration;
    facts.daysLeft = OptionChain::daysToExpiration(expiration);
    facts.prices = UnderlyingPrices::of(chain.company);
    const double price = facts.prices.quotedMid;
    const auto putAtTheMoney = atTheMoneyStrike(chain, expiration, u"put", price);
    const auto callAtTheMoney = atTheMoneyStrike(chain, expiration, u"call", price);
    // Both sides need an at-the-money strike; otherwise the option lists are never read.
    if (!putAtTheMoney || !callAtTheMoney)
        return std::nullopt;
    facts.putAtTheMoney = *putAtTheMoney;
    facts.callAtTheMoney = *callAtTheMoney;
    facts.puts = chain.optionsForExpirationAndSide(expiration, u"put");
    facts.calls = chain.optionsForExpirationAndSide(expiration, u"call");
    return facts;
}

ExpirationFacts::ExpirationFacts(const OptionChain &chain, double price)
    : m_chain(chain)
    , m_price(price)
{
}

const ExpirationFacts::Facts &ExpirationFacts::of(int64_t expiration)
{
    // A linear scan of the entries cached so far.
    for (const Facts &known : m_known) {
        if (known.expiration == expiration)
            return known;
    }
    Facts facts;
    facts.expiration = expiration;
    facts.daysLeft = OptionChain::daysToExpiration(expiration);
    facts.callAtTheMoney = atTheMoneyStrike(m_chain, expiration, u"call", m_price);
    // Only the call side is worked out, and the entry is cached even when it has no at-the-money
    // strike, so the scan is not repeated.
    m_known.push_back(facts);
    return m_known.back();
}

// Members initialise in declaration order, so prices exists before facts reads its quoted mid.
PairContext::PairContext(const OptionChain &chain, const Strategy &strategy, const StrategyFilterOption &filterOptions)
    : company(chain.company)
    , filter(filterOptions)
    , isShort(strategy.isShort())
    , prices(UnderlyingPrices::of(chain.company))
    , facts(chain, prices.quotedMid)
{
}

PriceRange PairContext::expectedRange(std::span<const Option *const> legs, int64_t daysLeft) const
{
    return expectedPriceRange(prices, filter.maxPriceMovePercentile, legsVolatility(legs), daysLeft);
}

std::vector<const Option *> bandOptions(
    std::span<const Option> options, bool puts, const CandidateBand &band, const StrategyFilterOption &filterOptions)
{
    const bool byDelta = filterOptions.checkByDelta;
    // The strike limit is dropped only when delta checks are on and price checks off.
    const bool byLimit = !byDelta || filterOptions.checkByPrice;
    const double minDelta = puts ? filterOptions.minDeltaPut : filterOptions.minDeltaCall;
    const double maxDelta = puts ? filterOptions.maxDeltaPut : filterOptions.maxDeltaCall;
    std::vector<const Option *> kept;
    for (const Option &option : options) {
        const double strike = option.strike;
        const bool inBand = puts ? strike <= band.putReference && (!byLimit || strike <= band.putLimit)
                                 : strike >= band.callReference && (!byLimit || strike >= band.callLimit);
        // Deltas are compared as magnitudes, so negative put deltas test against the positive
        // bounds.
        const double delta = std::abs(option.delta);
        if (inBand && (!byDelta || (minDelta <= delta && delta <= maxDelta)))
            kept.push_back(&option);
    }
    return kept;
}
