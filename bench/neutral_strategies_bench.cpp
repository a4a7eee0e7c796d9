// The neutral kinds (iron condors, iron butterflies, strangles, straddles) on the benchmark chain (an
// underlying at 500, 20 expirations, 200 strikes a side): the engine's search under each kind's default
// filters, and the engine against the literal transcription of the kinds' loops kept with the tests
// (tests/strategies/reference) under loose filters (no delta or price checks, widths 1 to 50), both for
// the search (which stops once five candidates are kept), for all candidates of one expiration, and for a
// search in which the last hard check rejects every pair (so that both walk every pair).
#include "app/core/clock.h"
#include "app/models/trading/strategy/strategy_model.h"
#include "strategies/reference/literal_neutral_strategies.h"
#include "tools/option_chains/option_chain_generator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

constexpr int64_t nowSeconds = 1'700'000'000;

const char *const kinds[] = { "SHORT_IRON_CONDOR",
    "LONG_IRON_CONDOR",
    "SHORT_BUTTERFLY",
    "LONG_BUTTERFLY",
    "SHORT_STRANGLE",
    "LONG_STRANGLE",
    "SHORT_STRADDLE",
    "LONG_STRADDLE" };

const OptionChain &benchmarkChain()
{
    static const OptionChain chain = [] {
        OptionChain read = OptionChain::fromJson(OptionChainGenerator::generate({ .nowSeconds = nowSeconds }));
        const DateTime now = Clock::now();
        Company company(QStringLiteral("BENCH"), now, now, QStringLiteral("BENCH"), QStringLiteral("Benchmark"));
        company.currentMid = 500.0;
        company.currentPrice = 500.0;
        read.company = company;
        return read;
    }();
    return chain;
}

std::unique_ptr<Strategy> strategyFor(const char *kind)
{
    auto strategy = Strategy::withId(QString::fromLatin1(kind));
    strategy->setOptionChain(benchmarkChain());
    return strategy;
}

StrategyFilterOption looseFilter(const char *kind)
{
    StrategyFilterOption filter = StrategyFilterOption::withDefaults(QString::fromLatin1(kind));
    filter.checkByDelta = false;
    filter.checkByPrice = false;
    filter.minSpread = 1;
    filter.maxSpread = 50;
    return filter;
}

// Loose, and no pair passes the last of its hard checks: the credit of a short condor or butterfly, the
// debit of a long one, the delta of a long strangle or straddle (short strangles and straddles have no
// such check).
StrategyFilterOption rejectingFilter(const char *kind)
{
    StrategyFilterOption filter = looseFilter(kind);
    filter.minNetCredit = 1e9;
    filter.maxNetDebit = -1;
    filter.minDeltaPut = 2;
    return filter;
}

// The first put of the first expiration inside the strategy's window of days.
const Option &firstOptionInWindow(const Strategy &strategy)
{
    for (const OptionChainExpiration &expiration : strategy.optionChain().expirations()) {
        const int64_t days = OptionChain::daysToExpiration(expiration.expiration);
        const OptionChainSide *puts = expiration.side(u"put");
        if (days >= strategy.minDte() && days <= strategy.maxDte() && puts && !puts->options().empty())
            return puts->options().front();
    }
    throw std::runtime_error("no expiration inside the window");
}

void searchWithDefaults(benchmark::State &state, const char *kind)
{
    const auto strategy = strategyFor(kind);
    const StrategyFilterOption filter = StrategyFilterOption::withDefaults(QString::fromLatin1(kind));
    size_t found = 0;
    for (auto _ : state)
        found = strategy->findTrades(filter).size();
    state.counters["trades"] = double(found);
}

template <typename Search>
void search(benchmark::State &state,
    const char *kind,
    Search run,
    StrategyFilterOption (*filterFor)(const char *) = looseFilter)
{
    const auto strategy = strategyFor(kind);
    const StrategyFilterOption filter = filterFor(kind);
    size_t found = 0;
    for (auto _ : state)
        found = run(*strategy, filter).size();
    state.counters["trades"] = double(found);
}

void registerAll()
{
    for (const char *kind : kinds) {
        const std::string name(kind);
        benchmark::RegisterBenchmark(("defaults/engine/" + name).c_str(), searchWithDefaults, kind)
            ->Unit(benchmark::kMillisecond);
    }
    for (const char *kind : kinds) {
        const std::string name(kind);
        benchmark::RegisterBenchmark(("loose/search/engine/" + name).c_str(), [kind](benchmark::State &state) {
            search(state, kind, [](const Strategy &s, const StrategyFilterOption &f) { return s.findTrades(f); });
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("loose/search/literal/" + name).c_str(),
            [kind](benchmark::State &state) {
                search(state, kind, [](const Strategy &s, const StrategyFilterOption &f) {
                    return LiteralNeutral::findTrades(s, f);
                });
            })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
        benchmark::RegisterBenchmark(("loose/expiration/engine/" + name).c_str(), [kind](benchmark::State &state) {
            search(state, kind, [](const Strategy &s, const StrategyFilterOption &f) {
                return s.generateTradeIfAny(firstOptionInWindow(s), f);
            });
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("loose/expiration/literal/" + name).c_str(),
            [kind](benchmark::State &state) {
                search(state, kind, [](const Strategy &s, const StrategyFilterOption &f) {
                    return LiteralNeutral::generate(s, firstOptionInWindow(s), f);
                });
            })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
        if (name.starts_with("SHORT_STR"))
            continue;
        benchmark::RegisterBenchmark(("rejecting/search/engine/" + name).c_str(), [kind](benchmark::State &state) {
            search(
                state,
                kind,
                [](const Strategy &s, const StrategyFilterOption &f) { return s.findTrades(f); },
                rejectingFilter);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("rejecting/search/literal/" + name).c_str(),
            [kind](benchmark::State &state) {
                search(
                    state,
                    kind,
                    [](const Strategy &s, const StrategyFilterOption &f) { return LiteralNeutral::findTrades(s, f); },
                    rejectingFilter);
            })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The chain's expirations count from its own "now".
    Clock::setSource([] { return DateTime::fromMilliseconds(nowSeconds * 1000, false); });
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
