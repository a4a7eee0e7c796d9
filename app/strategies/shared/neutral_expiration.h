#pragma once

#include "app/models/trading/option/option_chain_model.h"
#include "app/models/trading/strategy/strategy_model.h"
#include "app/strategies/shared/underlying_prices.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct StrategyFilterOption;

// Of the strikes, the one nearest to the price; of two equally near (or when a distance is not a number)
// the later one. None when there are no strikes.
std::optional<double> nearestStrike(std::span<const double> strikes, double price);

// What a generator of the neutral kinds (condors, butterflies, strangles, straddles) reads of the one
// expiration it is called for.
struct NeutralExpiration {
    int64_t expiration = 0; // seconds since the epoch
    int64_t daysLeft = 0;
    UnderlyingPrices prices;
    // The at-the-money strike of each side: its strike nearest to the quoted mid.
    double putAtTheMoney = 0.0;
    double callAtTheMoney = 0.0;
    std::span<const Option> puts;
    std::span<const Option> calls;

    // None when either side of the expiration has no strike: such an expiration has no pair to offer, and
    // the search goes on with the next one.
    static std::optional<NeutralExpiration> of(const OptionChain &chain, int64_t expiration);
};

// The call-side at-the-money strike and the days left of the expirations that the pair checks name (the
// expiration of an option of the pair), each worked out once: a generator's pairs name one expiration as
// a rule, and a pair check must not scan the strikes again.
class ExpirationFacts
{
public:
    struct Facts {
        int64_t expiration = 0;
        int64_t daysLeft = 0;
        std::optional<double> callAtTheMoney; // none when the expiration has no call strike
    };

    ExpirationFacts(const OptionChain &chain, double price);

    const Facts &of(int64_t expiration);

private:
    const OptionChain &m_chain;
    double m_price;
    std::vector<Facts> m_known;
};

// What the pair checks of one strategy, filter set and chain share: the company with its prices and the
// facts of each expiration that the pairs name.
struct PairContext {
    PairContext(const OptionChain &chain, const Strategy &strategy, const StrategyFilterOption &filterOptions);

    const Company &company;
    const StrategyFilterOption &filter;
    bool isShort;
    UnderlyingPrices prices;
    ExpirationFacts facts;

    // The expected range of a candidate with these legs over the days left.
    PriceRange expectedRange(std::span<const Option *const> legs, int64_t daysLeft) const;
};

// The strike band and reference strikes that decide which options of each side a condor or strangle may
// use: puts at or below both put bounds, calls at or above both call bounds.
struct CandidateBand {
    double putLimit = 0.0;
    double putReference = 0.0;
    double callLimit = 0.0;
    double callReference = 0.0;
};

// The options of one side inside the band, in chain order. With checkByDelta each side's delta window
// (inclusive, by absolute delta) applies too, and then the band's limit only with checkByPrice; the
// reference strike always applies.
std::vector<const Option *> bandOptions(
    std::span<const Option> options, bool puts, const CandidateBand &band, const StrategyFilterOption &filterOptions);
