// The neutral kinds (iron condors, iron butterflies, strangles, straddles) on the benchmark chain (an
// underlying at 500, 20 expirations, 200 strikes a side): the engine's search under each kind's default
// filters, and the engine against the literal transcription of the kinds' loops kept with the tests
// (tests/strategies/reference) under loose filters (no delta or price checks, widths 1 to 50), both for
// the search (which stops once five candidates are kept), for all candidates of one expiration (as the
// engine's candidate list, whose trades are built when asked for, and with every trade built), and for a
// search in which the last hard check rejects every pair (so that both walk every pair).
//
// Condors and butterflies also run a minimal hand-written kernel over the same pairs (the options of the
// band, the call spreads in the side's loops, their put spreads looked up in a sorted array, the net price
// of each pair and nothing else); their engine runs report the ratio to it ("x_kernel") and the memory
// allocations they make ("allocs", and "allocs_per_trade" where they build candidates).
#include "allocation_count.h"
#include "app/core/clock.h"
#include "app/models/trading/strategy/strategy_model.h"
#include "app/strategies/shared/strategy_catalogue.h"
#include "strategies/reference/literal_neutral_strategies.h"
#include "tools/option_chains/option_chain_generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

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

const std::shared_ptr<const OptionChain> &benchmarkChain()
{
    static const auto chain = [] {
        OptionChain read = OptionChain::fromJson(OptionChainGenerator::generate({ .nowSeconds = nowSeconds }));
        const DateTime now = Clock::now();
        Company company(QStringLiteral("BENCH"), now, now, QStringLiteral("BENCH"), QStringLiteral("Benchmark"));
        company.currentMid = 500.0;
        company.currentPrice = 500.0;
        read.company = company;
        return std::make_shared<const OptionChain>(std::move(read));
    }();
    return chain;
}

std::unique_ptr<Strategy> strategyFor(const char *kind)
{
    auto strategy = StrategyCatalogue::withId(QString::fromLatin1(kind));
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

bool inWindow(const Strategy &strategy, const OptionChainExpiration &expiration)
{
    const int64_t days = OptionChain::daysToExpiration(expiration.expiration);
    const OptionChainSide *puts = expiration.side(u"put");
    return days >= strategy.minDte() && days <= strategy.maxDte() && puts && !puts->options().empty();
}

// The first put of the first expiration inside the strategy's window of days.
const Option &firstOptionInWindow(const Strategy &strategy)
{
    for (const OptionChainExpiration &expiration : strategy.optionChain().expirations()) {
        if (inWindow(strategy, expiration))
            return expiration.side(u"put")->options().front();
    }
    throw std::runtime_error("no expiration inside the window");
}

// ---- The minimal kernel of condors and butterflies ----

struct KernelSpread {
    const Option *inner;
    const Option *outer;
    double width;
    double innerStrike; // 0 for a condor: any inner strike pairs
};

bool keyBefore(const KernelSpread &a, const KernelSpread &b)
{
    return a.width < b.width || (a.width == b.width && a.innerStrike < b.innerStrike);
}

double nearest(std::span<const double> strikes, double price)
{
    double held = strikes.front();
    for (const double strike : strikes.subspan(1)) {
        if (!(std::abs(held - price) < std::abs(strike - price)))
            held = strike;
    }
    return held;
}

struct KernelResult {
    size_t pairs = 0;
    double sum = 0.0;
};

// The pairs of one expiration under a filter without delta or price bands (the loose and rejecting ones):
// puts at or below the lower limit and the put at-the-money strike, calls at or above the upper limit and
// the call at-the-money strike (a butterfly: both sides within the limits). The chain's strikes ascend.
void kernelExpiration(const OptionChain &chain,
    int64_t expiration,
    bool butterfly,
    bool isShort,
    const StrategyFilterOption &filter,
    std::vector<const Option *> &puts,
    std::vector<const Option *> &calls,
    std::vector<KernelSpread> &putSpreads,
    KernelResult &result)
{
    const double price = *chain.company.currentMid;
    const double lower = price - price * filter.minSafetyPercentage;
    const double upper = price + price * filter.minSafetyPercentage;
    const double putAtm = nearest(chain.strikesForExpirationAndSide(expiration, u"put"), price);
    const double callAtm = nearest(chain.strikesForExpirationAndSide(expiration, u"call"), price);
    puts.clear();
    calls.clear();
    for (const Option &o : chain.optionsForExpirationAndSide(expiration, u"put")) {
        if (butterfly ? lower <= o.strike && o.strike <= upper : o.strike <= lower && o.strike <= putAtm)
            puts.push_back(&o);
    }
    for (const Option &o : chain.optionsForExpirationAndSide(expiration, u"call")) {
        if (butterfly ? lower <= o.strike && o.strike <= upper : o.strike >= upper && o.strike >= callAtm)
            calls.push_back(&o);
    }
    const bool near = isShort || butterfly;
    // Put spreads: the outer put below the inner one, the width read off by index arithmetic.
    putSpreads.clear();
    for (size_t i = 0; i < puts.size(); ++i) {
        for (size_t j = i; j-- > 0;) {
            const double width = puts[i]->strike - puts[j]->strike;
            if (width > filter.maxSpread)
                break;
            const bool side = near ? puts[j]->strike < price : puts[i]->strike <= price;
            if (width > 0 && width >= filter.minSpread && side)
                putSpreads.push_back({ puts[i], puts[j], width, butterfly ? puts[i]->strike : 0.0 });
        }
    }
    std::stable_sort(putSpreads.begin(), putSpreads.end(), keyBefore);
    for (size_t i = 0; i < calls.size(); ++i) {
        for (size_t j = i + 1; j < calls.size(); ++j) {
            const double width = calls[j]->strike - calls[i]->strike;
            if (width > filter.maxSpread)
                break;
            const bool side = near ? calls[j]->strike > price : calls[i]->strike >= price;
            if (!(width > 0 && width >= filter.minSpread && side))
                continue;
            const KernelSpread key { calls[i], calls[j], width, butterfly ? calls[i]->strike : 0.0 };
            const auto [first, last] = std::equal_range(putSpreads.begin(), putSpreads.end(), key, keyBefore);
            for (auto put = first; put != last; ++put) {
                const double bids = (put->outer->bid - put->inner->ask) + (calls[j]->bid - calls[i]->ask);
                const double asks = (put->outer->ask - put->inner->bid) + (calls[j]->ask - calls[i]->bid);
                result.sum += (bids + asks) / 2.0;
                ++result.pairs;
            }
        }
    }
}

// Over every expiration of the search (or only that of `option`).
KernelResult kernel(const Strategy &strategy, const StrategyFilterOption &filter, const Option *option = nullptr)
{
    const QString id = strategy.id().value_or(QString());
    const bool butterfly = id.endsWith(QLatin1String("BUTTERFLY"));
    std::vector<const Option *> puts, calls;
    std::vector<KernelSpread> putSpreads;
    KernelResult result;
    for (const OptionChainExpiration &expiration : strategy.optionChain().expirations()) {
        if ((option && expiration.expiration == option->expiration) || (!option && inWindow(strategy, expiration)))
            kernelExpiration(strategy.optionChain(),
                expiration.expiration,
                butterfly,
                strategy.isShort(),
                filter,
                puts,
                calls,
                putSpreads,
                result);
    }
    return result;
}

// Seconds per run of the kernel, over at least a tenth of a second.
double kernelSeconds(const Strategy &strategy, const StrategyFilterOption &filter, const Option *option)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    size_t runs = 0;
    while (Clock::now() - start < std::chrono::milliseconds(100) || runs < 3) {
        benchmark::DoNotOptimize(kernel(strategy, filter, option).sum);
        ++runs;
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / double(runs);
}

bool hasKernel(const char *kind)
{
    return !std::string(kind).ends_with("STRANGLE") && !std::string(kind).ends_with("STRADDLE");
}

// ---- Runs ----

void searchWithDefaults(benchmark::State &state, const char *kind)
{
    const auto strategy = strategyFor(kind);
    const StrategyFilterOption filter = StrategyFilterOption::withDefaults(QString::fromLatin1(kind));
    size_t found = 0;
    for (auto _ : state)
        found = strategy->findTrades(filter).size();
    state.counters["trades"] = double(found);
}

// Runs `run` under the benchmark; with `withKernel`, also the kernel over the same pairs (the whole search,
// or only the expiration of `option`), for the ratio.
template <typename Search>
void search(benchmark::State &state,
    const char *kind,
    Search run,
    StrategyFilterOption (*filterFor)(const char *) = looseFilter,
    bool withKernel = false,
    bool oneExpiration = false)
{
    const auto strategy = strategyFor(kind);
    const StrategyFilterOption filter = filterFor(kind);
    size_t found = 0;
    const uint64_t allocationsBefore = allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        found = run(*strategy, filter).size();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double runs = double(state.iterations());
    const double allocated = double(allocations.load() - allocationsBefore) / runs;
    state.counters["trades"] = double(found);
    state.counters["allocs"] = allocated;
    if (found > 0)
        state.counters["allocs_per_trade"] = allocated / double(found);
    if (withKernel) {
        const Option *option = oneExpiration ? &firstOptionInWindow(*strategy) : nullptr;
        state.counters["pairs"] = double(kernel(*strategy, filter, option).pairs);
        state.counters["x_kernel"] = seconds / runs / kernelSeconds(*strategy, filter, option);
    }
}

void kernelRun(benchmark::State &state, const char *kind, StrategyFilterOption (*filterFor)(const char *), bool one)
{
    const auto strategy = strategyFor(kind);
    const StrategyFilterOption filter = filterFor(kind);
    const Option *option = one ? &firstOptionInWindow(*strategy) : nullptr;
    size_t pairs = 0;
    for (auto _ : state) {
        const KernelResult result = kernel(*strategy, filter, option);
        benchmark::DoNotOptimize(result.sum);
        pairs = result.pairs;
    }
    state.counters["pairs"] = double(pairs);
}

std::vector<Trade> findTrades(const Strategy &s, const StrategyFilterOption &f)
{
    return s.findTrades(f);
}

// Every candidate of one expiration, each built as a trade only when asked for (none are here).
CandidateList expirationCandidates(const Strategy &s, const StrategyFilterOption &f)
{
    return s.candidatesFor(firstOptionInWindow(s), f);
}

// The same candidates, every one built as a trade.
std::vector<Trade> expirationTrades(const Strategy &s, const StrategyFilterOption &f)
{
    return s.generateTradeIfAny(firstOptionInWindow(s), f);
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
        const bool withKernel = hasKernel(kind);
        benchmark::RegisterBenchmark(("loose/search/engine/" + name).c_str(), [kind](benchmark::State &state) {
            search(state, kind, findTrades);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("loose/search/literal/" + name).c_str(),
            [kind](benchmark::State &state) {
                search(state, kind, [](const Strategy &s, const StrategyFilterOption &f) {
                    return LiteralNeutral::findTrades(s, f);
                });
            })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
        benchmark::RegisterBenchmark(("loose/expiration/engine/" + name).c_str(),
            [kind, withKernel](
                benchmark::State &state) { search(state, kind, expirationCandidates, looseFilter, withKernel, true); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("loose/expiration/trades/" + name).c_str(),
            [kind, withKernel](
                benchmark::State &state) { search(state, kind, expirationTrades, looseFilter, withKernel, true); })
            ->Unit(benchmark::kMillisecond);
        if (withKernel) {
            benchmark::RegisterBenchmark(
                ("loose/expiration/kernel/" + name).c_str(), kernelRun, kind, looseFilter, true)
                ->Unit(benchmark::kMillisecond);
        }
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
        benchmark::RegisterBenchmark(("rejecting/search/engine/" + name).c_str(),
            [kind, withKernel](
                benchmark::State &state) { search(state, kind, findTrades, rejectingFilter, withKernel); })
            ->Unit(benchmark::kMillisecond);
        if (withKernel) {
            benchmark::RegisterBenchmark(
                ("rejecting/search/kernel/" + name).c_str(), kernelRun, kind, rejectingFilter, false)
                ->Unit(benchmark::kMillisecond);
        }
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
