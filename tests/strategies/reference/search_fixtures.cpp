/*
 * Builds what the strategy tests share with a real search: a fixed table of kinds, strategies made
 * from those rows through the catalogue, a generated benchmark chain with a company set by hand, a
 * filter with its thresholds opened, and a scan that drives a strategy's own generator. A test
 * takes a row from kinds(), builds one shared chain, passes both to searchInstance, and then calls
 * anyCandidate with looseFilter's result for the same id. The table is read twice: by kinds() for
 * the loop and by looseFilter to tell sold kinds from bought ones.
 */
#include "strategies/reference/search_fixtures.h"

#include "app/core/clock.h"
#include "app/strategies/shared/strategy_catalogue.h"
#include "tools/option_chains/option_chain_generator.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace SearchFixtures
{
namespace
{

// Each row holds id, side, short flag and the inclusive days window; the bought butterfly, condor,
// strangle and straddle search 40 to 100 days, all others 30 to 55.
const Kind searchKinds[] = {
    { "SHORT_PUT", "put", true, 30, 55 },
    { "SHORT_CALL", "call", true, 30, 55 },
    { "CREDIT_PUT_SPREAD", "put", true, 30, 55 },
    { "CREDIT_CALL_SPREAD", "call", true, 30, 55 },
    { "DEBIT_PUT_SPREAD", "put", false, 30, 55 },
    { "DEBIT_CALL_SPREAD", "call", false, 30, 55 },
    { "LONG_BUTTERFLY", "put", false, 40, 100 },
    { "SHORT_IRON_CONDOR", "put", true, 30, 55 },
    { "LONG_IRON_CONDOR", "put", false, 40, 100 },
    { "LONG_CALL", "call", false, 30, 55 },
    { "LONG_PUT", "put", false, 30, 55 },
    { "SHORT_BUTTERFLY", "put", true, 30, 55 },
    { "SHORT_STRANGLE", "put", true, 30, 55 },
    { "LONG_STRANGLE", "put", false, 40, 100 },
    { "SHORT_STRADDLE", "put", true, 30, 55 },
    { "LONG_STRADDLE", "put", false, 40, 100 },
};

} // namespace

std::span<const Kind> kinds()
{
    // The span views an array with static storage, so it stays valid for the whole run; its length
    // comes from the array, sixteen rows.
    return searchKinds;
}

std::unique_ptr<Strategy> searchInstance(const Kind &kind, std::shared_ptr<const OptionChain> chain)
{
    const QString id = QString::fromLatin1(kind.id);
    StrategySettings settings;
    settings.id = id;
    settings.isShort = kind.isShort;
    settings.sideToCheck = QString::fromLatin1(kind.side);
    settings.minDte = kind.minDte;
    settings.maxDte = kind.maxDte;
    settings.optionChain = std::move(chain);
    // The chain arrives as a shared pointer, so every instance made for one company reads the same
    // chain object.
    return StrategyCatalogue::create(id, std::move(settings));
}

OptionChain benchmarkChain(int64_t nowSeconds)
{
    OptionChainGenerator::Settings settings;
    settings.ticker = "BENCH";
    settings.underlyingPrice = 500.0;
    settings.nowSeconds = nowSeconds;
    OptionChain chain = OptionChain::fromJson(OptionChainGenerator::generate(settings));
    // The company's two date arguments take the clock's current time rather than nowSeconds.
    const DateTime now = Clock::now();
    Company company(QStringLiteral("BENCH"), now, now, QStringLiteral("BENCH"), QStringLiteral("Bench"));
    company.currentMid = 500.0;
    company.currentPrice = 500.0;
    company.beta = 1.1;
    company.fiftyTwoWeekLow = 410.0;
    company.fiftyTwoWeekHigh = 700.0;
    // This overwrites whatever company fromJson read from the generated JSON.
    chain.company = std::move(company);
    return chain;
}

StrategyFilterOption looseFilter(const QString &kind)
{
    StrategyFilterOption filter = StrategyFilterOption::withDefaults(kind);
    const bool butterfly = kind.endsWith(QLatin1String("_BUTTERFLY"));
    filter.checkByDelta = false;
    filter.checkByPrice = false;
    filter.minSpread = 1;
    filter.maxSpread = 50;
    filter.minSafetyPercentage = butterfly ? 0.05 : 0.0;
    filter.minPriceDiff = 0;
    // A short option reads minDelta as its upper delta limit, a long one as its lower bound.
    filter.minDelta = kind.startsWith(QLatin1String("SHORT_")) ? 1 : 0;
    filter.maxDelta = 1;
    filter.minDeltaPut = 0;
    filter.minDeltaCall = 0;
    filter.maxDeltaPut = 1;
    filter.maxDeltaCall = 1;
    filter.minNetCredit = 0;
    filter.minMarginToReturnPercentage = 0;
    filter.maxMargin = 1e9;
    filter.maxNetDebit = 1e9;
    filter.maxNetDebitPercentage = 1;
    filter.minSpreadToPriceRatio = 1;
    filter.maxMarginMultiplier = 1e9;
    // The expected range bounds what a bought structure may need and what a sold one may risk: the widest
    // range is loosest for the first, the narrowest for the second.
    const bool sold = std::any_of(std::begin(searchKinds), std::end(searchKinds), [&kind](const Kind &each) {
        return each.isShort && kind == QLatin1String(each.id);
    });
    filter.maxPriceMovePercentile = sold ? 1 : 100;
    filter.safePriceMoveMargin = 1;
    return filter;
}

bool anyCandidate(const Strategy &strategy,
    const StrategyFilterOption &filterOptions,
    const std::function<bool(const Trade &)> &predicate)
{
    // A strategy without an id is checked as the empty string.
    const bool neutral = Strategy::isNeutralKind(strategy.id().value_or(QString()));
    const auto found = [&](const Option &option) {
        const std::vector<Trade> batch = strategy.generateTradeIfAny(option, filterOptions);
        return std::any_of(batch.begin(), batch.end(), predicate);
    };
    for (const OptionChainExpiration &expiration : strategy.optionChain().expirations()) {
        const int64_t days = OptionChain::daysToExpiration(expiration.expiration);
        const OptionChainSide *side = expiration.side(strategy.sideToCheck());
        // Both bounds are inclusive: with 30 to 55, day 30 and day 55 are searched and day 56 is
        // not. A missing or empty side is skipped, so front() below never reads an empty list.
        if (days > strategy.maxDte() || days < strategy.minDte() || !side || side->options().empty())
            continue;
        if (neutral) {
            // A neutral kind gets one generator call per expiration, with the side's first option.
            if (found(side->options().front()))
                return true;
            continue;
        }
        for (const Option &option : side->options()) {
            // The band is the strategy's own minDelta and maxDelta, not the filter's; the absolute
            // value lets a put's delta of -0.30 pass as 0.30.
            const double delta = std::abs(option.delta);
            if (delta <= strategy.maxDelta() && delta >= strategy.minDelta() && found(option))
                return true;
        }
    }
    // Reached when no expiration lies in the window or no generated trade met the predicate.
    return false;
}

} // namespace SearchFixtures
