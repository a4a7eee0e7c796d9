// A whole watchlist search as the search results screen runs it: twenty companies, all sixteen kinds,
// against the demo server in this process (on a thread of its own, as a real server is elsewhere). Reports
// the time per company and the longest stall of the calling (UI) thread, seen by a 1 ms timer.
#include "app/core/clock.h"
#include "app/features/options/services/search_results_service.h"
#include "bench/bench_watchlist.h"
#include "bench/demo_server_thread.h"
#include "bench/demo_sign_in.h"
#include "bench/stall_probe.h"
#include "support/await_task.h"
#include "support/memory_secure_store.h"
#include "support/scoped_environment_variable.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace
{

// Searches each watchlist company in turn, waiting for one to finish before starting the next, so
// each printed line holds one company's time and stall.
void watchlistSearch(benchmark::State &state)
{
    TestEnvironment environment;
    DemoServerThread server;
    ScopedEnvironmentVariable baseUrl("ORVANTIS_API_BASE_URL", server.baseUrl());
    // Without a signed-in demo user the search has nothing to run against, so the benchmark is
    // skipped before any company is searched.
    if (!signInDemoUser()) {
        state.SkipWithError("the demo server refused the sign-in");
        return;
    }

    // Every kind's id is passed, so each company is searched for all kinds.
    QStringList kinds;
    for (const StrategyCalculator::Kind &kind : StrategyCalculator::kinds())
        kinds.append(QString::fromLatin1(kind.id));
    SearchResultsService &search = SearchResultsService::instance();
    // The filter options are read once, outside the timed loop, so no company's time includes
    // reading them.
    const auto filters = awaitTask(search.getStrategyFilterOptions());

    for (auto _ : state) {
        std::vector<double> companyMs;
        size_t trades = 0, failures = 0;
        double longestStall = 0, longestBusy = 0;
        QElapsedTimer total;
        total.start();
        for (const QString &ticker : benchWatchlist) {
            // A new probe per company: its longest stall and busy figures cover that company
            // alone, and the maxima over companies are kept below.
            const StallProbe probe;
            QElapsedTimer one;
            one.start();
            const Company company(ticker, Clock::now(), Clock::now(), ticker, ticker);
            // Waits up to 60 seconds per company; an error result adds one failure, but its trades
            // still count toward the total.
            const SearchResult result
                = awaitTask(search.searchTradesForCompany(company, {}, kinds, filters), std::chrono::seconds(60));
            companyMs.push_back(double(one.nsecsElapsed()) / 1e6);
            trades += result.trades.size();
            failures += result.error ? 1 : 0;
            longestStall = std::max(longestStall, probe.longestMs());
            longestBusy = std::max(longestBusy, probe.longestBusyMs());
            std::printf("%-6s %7.2f ms  %2zu trades  stall %5.2f ms (busy %5.2f ms)%s\n",
                qPrintable(ticker),
                companyMs.back(),
                result.trades.size(),
                probe.longestMs(),
                probe.longestBusyMs(),
                result.error ? qPrintable(QStringLiteral("  (") + *result.error + QStringLiteral(")")) : "");
        }
        state.counters["companies"] = double(companyMs.size());
        // The mean divides the whole pass's time, printing included, by the company count, while
        // the maximum comes from the per-company timings alone.
        state.counters["per_company_ms_mean"] = double(total.nsecsElapsed()) / 1e6 / double(companyMs.size());
        state.counters["per_company_ms_max"] = *std::max_element(companyMs.begin(), companyMs.end());
        state.counters["longest_ui_stall_ms"] = longestStall;
        state.counters["longest_ui_busy_ms"] = longestBusy;
        state.counters["trades"] = double(trades);
        state.counters["failed_companies"] = double(failures);
    }
}
// One iteration means one pass over the watchlist, and the counters hold that pass's figures.
BENCHMARK(watchlistSearch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OrvantisBench"));
    // The shared SecureStore is swapped for a MemorySecureStore before any benchmark runs, so the
    // demo sign-in stores what it keeps there.
    SecureStore::replaceInstance(std::make_unique<MemorySecureStore>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
