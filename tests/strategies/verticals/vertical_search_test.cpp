// The engine's vertical spreads against the literal reference, on seeded random and realistic chains: every
// generator call and every search must give exactly the reference's trades.
#include "app/strategies/verticals/credit_vertical_strategy.h"
#include "app/strategies/verticals/debit_vertical_strategy.h"
#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"
#include "tools/option_chains/option_chain_generator.h"
#include "vertical_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

using namespace StrategyFixtures;

namespace
{

// One spread flavour under test: id serves as both strategy id and filter name, side is the side
// to check, and credit picks the strategy class and reference generator.
struct Kind {
    const char *id;
    const char *side;
    bool credit;
};

const Kind kinds[] = {
    { "CREDIT_PUT_SPREAD", "put", true },
    { "CREDIT_CALL_SPREAD", "call", true },
    { "DEBIT_PUT_SPREAD", "put", false },
    { "DEBIT_CALL_SPREAD", "call", false },
};

// Naming is optional so that the strategyName part of the fingerprint is compared both set and
// unset; the chain is moved into a shared constant copy.
std::unique_ptr<Strategy> strategyOf(const Kind &kind, OptionChain chain, bool named = false)
{
    StrategySettings settings;
    settings.id = QString::fromLatin1(kind.id);
    settings.isShort = kind.credit;
    settings.sideToCheck = QString::fromLatin1(kind.side);
    settings.optionChain = std::make_shared<const OptionChain>(std::move(chain));
    if (named)
        settings.name = QStringLiteral("Named spread");
    if (kind.credit)
        return std::make_unique<CreditVerticalStrategy>(std::move(settings));
    return std::make_unique<DebitVerticalStrategy>(std::move(settings));
}

VerticalReference::Generator referenceOf(const Kind &kind)
{
    return kind.credit ? VerticalReference::creditCandidates : VerticalReference::debitCandidates;
}

// Rounds to whole cents, e.g. 123.456 becomes 123.46.
double verticalSearchCents(double value)
{
    return std::round(value * 100) / 100;
}

// A small chain with rough prices and deliberately untidy quotes: crossed and one-sided markets, equal
// quotes at neighbouring strikes, two options under one strike (some of them identical), strike steps from
// 50 cents to $5, expirations on both sides of the search window, and implied volatilities missing or
// unusable on some options and on every fifth chain.
OptionChain randomChain(uint64_t seed)
{
    // A seeded generator makes each seed rebuild the same chain every run, so a failure names a
    // reproducible case.
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double price = verticalSearchCents(80 + 40 * unit(random));
    Company underlying = seed % 7 == 0 ? company(std::nullopt, price) : company(price);
    // Only every third seed sets a beta on the underlying.
    if (seed % 3 == 0)
        underlying.beta = 0.5 + 1.5 * unit(random);

    std::vector<Option> options;
    const double steps[] = { 0.5, 1.0, 2.5, 5.0 };
    // Five expirations: 28, 30 to 34, 41, 55 and 57 days. Each draws its own strike step, shared
    // by puts and calls.
    for (const int days : { 28, 30 + int(random() % 5), 41, 55, 57 }) {
        const int64_t expiration = expirationIn(days);
        const double step = steps[random() % std::size(steps)];
        for (const char *side : { "put", "call" }) {
            const bool isCall = std::string_view(side) == "call";
            // Strikes run from price − 30, snapped to the step, up to price + 30. With price 97.3
            // and step 2.5 they go from 67.5 to 125.
            for (double strike = std::round((price - 30) / step) * step; strike <= price + 30; strike += step) {
                if (random() % 12 == 0)
                    continue; // a missing strike
                const double moneyness = (strike - price) / (5 + days / 10.0);
                const double callDelta = 1 / (1 + std::exp(moneyness));
                // A logistic delta rounded to hundredths, with the put's one lower: at the money
                // both give 0.5 and −0.5.
                const double delta = std::round((isCall ? callDelta : callDelta - 1) * 100) / 100;
                const double intrinsic = std::max(0.0, isCall ? price - strike : strike - price);
                const double value = intrinsic + 4 * std::exp(-moneyness * moneyness / 2) * std::sqrt(days / 40.0);
                const double halfSpread = 0.02 + 0.2 * unit(random);
                double bid = std::max(0.0, verticalSearchCents(value - halfSpread));
                double ask = verticalSearchCents(value + halfSpread);
                if (random() % 15 == 0)
                    std::swap(bid, ask); // crossed
                if (random() % 20 == 0)
                    bid = 0; // one-sided
                // The mid is half the bid plus ask, with the sum rounded to cents first, so 1.00
                // and 1.05 give 1.025.
                const Quote quote { side, strike, bid, ask, delta, std::round((bid + ask) * 100) / 200 };
                options.push_back(option(quote, expiration, price));
                // Every fifth chain has no implied volatility; elsewhere a few options lack it or carry junk.
                // (Not NaN: the searches are compared as JSON, where a NaN never equals itself.)
                const double volatilities[] = { 0.0, std::numeric_limits<double>::infinity(), -0.3 };
                // Every fifth seed has zero volatility throughout; elsewhere about one option in
                // twelve gets 0, infinity or −0.3, and the rest get 0.15 to 0.65.
                options.back().iv = seed % 5 == 0 ? 0.0
                    : random() % 12 == 0          ? volatilities[random() % 3]
                                                  : 0.15 + 0.5 * unit(random);
                // About one option in ten gets a twin at the same strike, either identical or with
                // its ask 5 cents higher.
                if (random() % 10 == 0) {
                    Option twin = options.back();
                    if (random() % 2 == 0)
                        twin.ask = verticalSearchCents(twin.ask + 0.05);
                    options.push_back(twin);
                }
            }
        }
    }
    return chain(underlying, options);
}

// The default filter of the kind and two looser or tighter variations of it.
std::vector<StrategyFilterOption> filtersFor(const Kind &kind, uint64_t seed)
{
    // A stream separate from the chain's, so the filters drawn for a seed do not shift when chain
    // drawing changes.
    std::mt19937_64 random(seed * 7919);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<StrategyFilterOption> filters { filter(QString::fromLatin1(kind.id)) };
    for (int i = 0; i < 2; ++i) {
        StrategyFilterOption varied = filters.front();
        // maxSpread never falls below minSpread, and can equal it.
        varied.minSpread = double(1 + random() % 5);
        varied.maxSpread = varied.minSpread + double(random() % 8);
        varied.maxMargin = 300 + 100 * double(random() % 8);
        varied.minNetCredit = 5 + 40 * unit(random);
        varied.maxNetDebit = 50 + 400 * unit(random);
        // The minimum return can be negative, which lets losing debit estimates through.
        varied.minMarginToReturnPercentage = -60 + 100 * unit(random);
        varied.minSafetyPercentage = 0.08 * unit(random);
        varied.maxDeltaPut = 0.2 + 0.4 * unit(random);
        varied.maxDeltaCall = 0.2 + 0.4 * unit(random);
        // Values above 99 reach the clamp in the expected-range rule.
        varied.maxPriceMovePercentile = 40 + 200 * unit(random);
        filters.push_back(varied);
    }
    return filters;
}

class VerticalSearchTest : public testing::Test
{
protected:
    // Each test runs under a clock pinned to now(), which the chains' expirations and the
    // generated chains' time also use, so both searches stamp and count days alike.
    PinnedClock clock { now() };
};

} // namespace

TEST_F(VerticalSearchTest, EveryGeneratorCallMatchesTheReferenceOnRandomChains)
{
    // Candidates are counted so the test fails if the comparisons turn out nearly empty.
    size_t candidates = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        const OptionChain chain = randomChain(seed);
        for (const Kind &kind : kinds) {
            const auto strategy = strategyOf(kind, chain, seed % 2 == 0);
            for (const StrategyFilterOption &filterOptions : filtersFor(kind, seed)) {
                for (const OptionChainExpiration &expiration : chain.expirations()) {
                    const OptionChainSide *side = expiration.side(strategy->sideToCheck());
                    // A missing side contributes no options rather than being skipped with a
                    // branch.
                    for (const Option &option : side ? side->options() : std::span<const Option>()) {
                        const auto trades = strategy->generateTradeIfAny(option, filterOptions);
                        candidates += trades.size();
                        // The first mismatch stops the test, with kind, seed and strike in the
                        // message.
                        ASSERT_EQ(VerticalReference::fingerprint(trades),
                            VerticalReference::fingerprint(referenceOf(kind)(*strategy, option, filterOptions)))
                            << kind.id << " seed " << seed << " strike " << option.strike;
                    }
                }
            }
        }
    }
    EXPECT_GT(candidates, 10000u) << candidates; // the chains are rich enough to compare something
}

TEST_F(VerticalSearchTest, EverySearchMatchesTheReferenceOnRandomChains)
{
    size_t found = 0;
    // Thirty seeds, four kinds and three filters each: every full search must equal the reference
    // once ids are stripped.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        const OptionChain chain = randomChain(seed);
        for (const Kind &kind : kinds) {
            const auto strategy = strategyOf(kind, chain);
            for (const StrategyFilterOption &filterOptions : filtersFor(kind, seed)) {
                const auto trades = strategy->findTrades(filterOptions);
                found += trades.size();
                ASSERT_EQ(VerticalReference::comparable(trades),
                    VerticalReference::comparable(
                        VerticalReference::findTrades(*strategy, filterOptions, referenceOf(kind))))
                    << kind.id << " seed " << seed;
            }
        }
    }
    EXPECT_GT(found, 1000u) << found;
}

TEST_F(VerticalSearchTest, SearchesOnRealisticChainsMatchTheReference)
{
    // Three generated chains at very different prices; each chain's company is replaced with the
    // fixture company at the same price.
    for (const auto &[seed, price] : { std::pair<uint64_t, double> { 1, 500.0 }, { 2, 120.0 }, { 3, 37.5 } }) {
        OptionChain chain = OptionChain::fromJson(OptionChainGenerator::generate(
            { .underlyingPrice = price, .nowSeconds = now().millisecondsSinceEpoch() / 1000, .seed = seed }));
        chain.company = company(price);
        for (const Kind &kind : kinds) {
            const auto strategy = strategyOf(kind, chain);
            // The loose filter differs from the default only in its return and safety minimums.
            StrategyFilterOption loose = filter(QString::fromLatin1(kind.id));
            loose.minMarginToReturnPercentage = 5;
            loose.minSafetyPercentage = 0.02;
            for (const StrategyFilterOption &filterOptions : { filter(QString::fromLatin1(kind.id)), loose }) {
                const auto trades = strategy->findTrades(filterOptions);
                ASSERT_EQ(VerticalReference::comparable(trades),
                    VerticalReference::comparable(
                        VerticalReference::findTrades(*strategy, filterOptions, referenceOf(kind))))
                    << kind.id << " price " << price;
            }
        }
    }
}
