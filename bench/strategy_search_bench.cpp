// The strategy search on a chain of the size an index or a large company has: 20 expirations from 7 to
// 400 days, 200 strikes per side around an underlying of 500 (8,000 options). Each kind is built as the
// search worker builds it and runs under its default filter ("default") and under a loose one that opens
// every check a kind can open ("loose"), which shows the cost of the candidates themselves. One more runs a
// whole company: all sixteen kinds in the search's order under their defaults.
#include "app/core/clock.h"
#include "app/models/trading/option/option_chain_model.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"
#include "app/models/trading/strategy/strategy_model.h"
#include "strategies/reference/search_fixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

using SearchFixtures::Kind;

const OptionChain &benchmarkChain()
{
    static const OptionChain chain = SearchFixtures::benchmarkChain(Clock::now().millisecondsSinceEpoch() / 1000);
    return chain;
}

void findTrades(benchmark::State &state, const Kind &kind, bool loose)
{
    const auto strategy = SearchFixtures::searchInstance(kind, benchmarkChain());
    const QString id = QString::fromLatin1(kind.id);
    const StrategyFilterOption filter
        = loose ? SearchFixtures::looseFilter(id) : StrategyFilterOption::withDefaults(id);
    size_t found = 0;
    size_t best = 0;
    for (auto _ : state) {
        const auto trades = strategy->findTrades(filter);
        found = trades.size();
        best = size_t(
            std::count_if(trades.begin(), trades.end(), [](const Trade &t) { return t.isOK.value_or(false); }));
        benchmark::DoNotOptimize(trades.data());
    }
    state.counters["trades"] = double(found);
    state.counters["best"] = double(best);
}

void wholeCompany(benchmark::State &state)
{
    std::vector<std::pair<std::unique_ptr<Strategy>, StrategyFilterOption>> searches;
    for (const Kind &kind : SearchFixtures::kinds())
        searches.emplace_back(SearchFixtures::searchInstance(kind, benchmarkChain()),
            StrategyFilterOption::withDefaults(QString::fromLatin1(kind.id)));
    for (auto _ : state) {
        size_t found = 0;
        for (const auto &[strategy, filter] : searches)
            found += strategy->findTrades(filter).size();
        benchmark::DoNotOptimize(found);
    }
}

// The worker receives its own copy of the chain for each kind.
void copyChain(benchmark::State &state)
{
    for (auto _ : state) {
        OptionChain copy = benchmarkChain();
        benchmark::DoNotOptimize(&copy);
    }
}

const bool registered = [] {
    for (const bool loose : { false, true }) {
        for (const Kind &kind : SearchFixtures::kinds()) {
            const std::string name = std::string(kind.id) + (loose ? "/loose" : "/default");
            benchmark::RegisterBenchmark(name.c_str(), findTrades, kind, loose)->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RegisterBenchmark("ALL_SIXTEEN_KINDS", wholeCompany)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("COPY_CHAIN", copyChain)->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
