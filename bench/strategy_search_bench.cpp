// The strategy search on a chain of the size an index or a large company has: 20 expirations from 7 to
// 400 days, 200 strikes per side around an underlying of 500 (8,000 options). Each kind is built as the
// search worker builds it and runs under its default filter ("default") and under a loose one that
// switches the price, delta, credit and return checks off and allows widths from 1 to 50 ("loose"),
// which shows the cost of the candidates themselves. One more runs a whole company: all sixteen kinds in
// the search's order under their defaults.
#include "app/core/clock.h"
#include "app/models/trading/option/option_chain_model.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"
#include "app/models/trading/strategy/strategy_model.h"
#include "tools/option_chains/option_chain_generator.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

struct Kind {
    const char *id;
    const char *side;
    bool isShort;
    int minDte;
    int maxDte;
};

// In the search's order, with the windows of days that it searches.
const Kind kinds[] = {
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

const OptionChain &benchmarkChain()
{
    static const OptionChain chain = [] {
        OptionChainGenerator::Settings settings;
        settings.ticker = "BENCH";
        settings.underlyingPrice = 500.0;
        settings.nowSeconds = Clock::now().millisecondsSinceEpoch() / 1000;
        OptionChain result = OptionChain::fromJson(OptionChainGenerator::generate(settings));
        Company company(
            QStringLiteral("BENCH"), Clock::now(), Clock::now(), QStringLiteral("BENCH"), QStringLiteral("Bench"));
        company.currentMid = 500.0;
        company.currentPrice = 500.0;
        company.beta = 1.1;
        company.fiftyTwoWeekLow = 410.0;
        company.fiftyTwoWeekHigh = 575.0;
        result.company = std::move(company);
        return result;
    }();
    return chain;
}

std::unique_ptr<Strategy> searchInstance(const Kind &kind)
{
    const QString id = QString::fromLatin1(kind.id);
    StrategySettings settings;
    settings.id = id;
    settings.isShort = kind.isShort;
    settings.sideToCheck = QString::fromLatin1(kind.side);
    settings.minDte = kind.minDte;
    settings.maxDte = kind.maxDte;
    settings.optionChain = benchmarkChain();
    return Strategy::create(id, std::move(settings));
}

StrategyFilterOption looseFilter(const Kind &kind)
{
    StrategyFilterOption filter = StrategyFilterOption::withDefaults(QString::fromLatin1(kind.id));
    filter.checkByDelta = false;
    filter.checkByPrice = false;
    filter.minSpread = 1;
    filter.maxSpread = 50;
    filter.minSafetyPercentage = 0;
    filter.minPriceDiff = 0;
    filter.minDelta = 1; // a short option's delta limit
    filter.maxDelta = 1;
    filter.minNetCredit = 0;
    filter.minMarginToReturnPercentage = 0;
    filter.maxMargin = 1e9;
    filter.maxNetDebit = 1e9;
    return filter;
}

void findTrades(benchmark::State &state, const Kind &kind, bool loose)
{
    const auto strategy = searchInstance(kind);
    const StrategyFilterOption filter
        = loose ? looseFilter(kind) : StrategyFilterOption::withDefaults(QString::fromLatin1(kind.id));
    size_t found = 0;
    for (auto _ : state) {
        const auto trades = strategy->findTrades(filter);
        found = trades.size();
        benchmark::DoNotOptimize(trades.data());
    }
    state.counters["trades"] = double(found);
}

void wholeCompany(benchmark::State &state)
{
    std::vector<std::pair<std::unique_ptr<Strategy>, StrategyFilterOption>> searches;
    for (const Kind &kind : kinds)
        searches.emplace_back(searchInstance(kind), StrategyFilterOption::withDefaults(QString::fromLatin1(kind.id)));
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
        for (const Kind &kind : kinds) {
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
