// The strategy search on a chain of the size an index or a large company has: 20 expirations from 7 to
// 400 days, 200 strikes per side around an underlying of 500 (8,000 options). Each kind is built as the
// search worker builds it and runs under its default filter ("default") and under a loose one that opens
// every check a kind can open ("loose"), which shows the cost of the candidates themselves. One more runs a
// whole company as the search runs it once the chain is read: the chain shared by the sixteen kinds, each
// kind built as the search builds it and searched in the search's order under its defaults, the trades
// gathered. COPY_CHAIN is what one copy of the chain costs, which sharing it saves for every kind. Each run
// reports the allocations of one search ("allocs"): they follow the trades kept, not the pairs weighed.
#include "allocation_count.h"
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

const std::shared_ptr<const OptionChain> &benchmarkChain()
{
    static const auto chain = std::make_shared<const OptionChain>(
        SearchFixtures::benchmarkChain(Clock::now().millisecondsSinceEpoch() / 1000));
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
    const uint64_t allocationsBefore = allocations.load();
    for (auto _ : state) {
        const auto trades = strategy->findTrades(filter);
        found = trades.size();
        best = size_t(
            std::count_if(trades.begin(), trades.end(), [](const Trade &t) { return t.isOK.value_or(false); }));
        benchmark::DoNotOptimize(trades.data());
    }
    state.counters["trades"] = double(found);
    state.counters["best"] = double(best);
    state.counters["allocs"] = double(allocations.load() - allocationsBefore) / double(state.iterations());
}

void wholeCompany(benchmark::State &state)
{
    // The filter sets are read once for the whole search.
    std::vector<StrategyFilterOption> filters;
    for (const Kind &kind : SearchFixtures::kinds())
        filters.push_back(StrategyFilterOption::withDefaults(QString::fromLatin1(kind.id)));
    size_t found = 0;
    const uint64_t allocationsBefore = allocations.load();
    for (auto _ : state) {
        std::vector<Trade> trades;
        for (size_t i = 0; i < filters.size(); ++i) {
            const auto strategy = SearchFixtures::searchInstance(SearchFixtures::kinds()[i], benchmarkChain());
            std::vector<Trade> kindTrades = strategy->findTrades(filters[i]);
            trades.insert(
                trades.end(), std::make_move_iterator(kindTrades.begin()), std::make_move_iterator(kindTrades.end()));
        }
        found = trades.size();
        benchmark::DoNotOptimize(trades.data());
    }
    state.counters["trades"] = double(found);
    state.counters["allocs"] = double(allocations.load() - allocationsBefore) / double(state.iterations());
}

void copyChain(benchmark::State &state)
{
    for (auto _ : state) {
        OptionChain copy = *benchmarkChain();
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
