// Memory over repeated searches: the search results screen is opened in a window over the Options tab,
// as in the app, searches the twenty-company watchlist with every kind against the demo server (on a
// thread of its own) and is closed, ten times. After each search and after each close it prints the
// process's resident and anonymous memory, and at the end how both moved from the first close (a leak
// grows with every search; an allocator that keeps freed memory grows once and then stays). The figure
// before the searches is taken with the Options tab drawn, so the renderer's first-use costs (its shader
// and glyph caches) are paid as they are in the app before a search; the figure before anything was drawn
// is printed too. Run it where a window can show (xvfb-run, or QT_QPA_PLATFORM=offscreen):
// repeated_search_probe [--searches=N]
#include "app/core/process_heap.h"
#include "app/features/options/blocs/search_results_cubit.h"
#include "app/main/sliced_incubation_controller.h"
#include "app/services/api/api_client.h"
#include "app/widgets/theme/app_fonts.h"
#include "bench/bench_watchlist.h"
#include "bench/demo_server_thread.h"
#include "bench/demo_sign_in.h"
#include "bench/process_memory.h"
#include "screen_settle.h"
#include "support/await_task.h"
#include "support/memory_secure_store.h"
#include "support/scoped_environment_variable.h"
#include "support/test_environment.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{
int searches = 10;

void print(const char *what, int search, const ProcessMemory &memory)
{
    std::printf(
        "%-22s %2d: resident %6.1f MB, anonymous %6.1f MB\n", what, search, memory.residentMb, memory.anonymousMb);
    std::fflush(stdout);
}

// The demo server keeps each chain's reply once made; a real server keeps that memory elsewhere, so the
// replies are made before the first figure.
void makeServerChains()
{
    for (const QString &ticker : benchWatchlist)
        awaitTask(ApiClient::instance().getResponseInBackground(QStringLiteral("/options/chains/") + ticker,
            [](const HttpResponse &response) { return response.body.size(); }));
}

// The screen made from `source` in the window, at its size.
std::unique_ptr<QObject> showScreen(
    QQmlEngine &engine, QQuickWindow &window, const QByteArray &source, benchmark::State &state)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> created(component.create(engine.rootContext()));
    auto *screen = qobject_cast<QQuickItem *>(created.get());
    if (!screen) {
        state.SkipWithError(qPrintable(component.errorString()));
        return nullptr;
    }
    screen->setParentItem(window.contentItem());
    screen->setSize(window.size());
    return created;
}

// Lets deferred deletions, the scene graph's clean-up and the release of freed memory run (the release
// waits a moment, and a loaded machine makes it later).
void settle(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        processEvents(std::chrono::milliseconds(100));
    }
}

void repeatedSearch(benchmark::State &state, int width, int height)
{
    TestEnvironment environment;
    DemoServerThread server;
    ScopedEnvironmentVariable baseUrl("ORVANTIS_API_BASE_URL", server.baseUrl());
    if (!prepareDemoSearchUser()) {
        state.SkipWithError("the demo server refused the sign-in");
        return;
    }
    makeServerChains();
    AppFonts::load();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ORVANTIS_DATA_DIR));
    QQuickWindow window;
    window.resize(width, height);
    SlicedIncubationController incubation;
    engine.setIncubationController(&incubation);
    window.show();
    settle();
    const ProcessMemory undrawn = ProcessMemory::now();
    print("before anything drawn", 0, undrawn);
    const std::unique_ptr<QObject> optionsTab
        = showScreen(engine, window, "import Orvantis\nOptionsScreen {}\n", state);
    if (!optionsTab)
        return;
    if (const auto reason = awaitTask(waitUntilSettled(window, std::chrono::milliseconds(500), std::chrono::minutes(1)),
            std::chrono::seconds(70)))
        std::fprintf(stderr, "the Options tab did not settle: %s\n", qPrintable(*reason));
    settle();

    for (auto _ : state) {
        const ProcessMemory before = ProcessMemory::now();
        print("before the searches", 0, before);
        ProcessMemory firstClosed, lastClosed, lastSearched;
        for (int search = 1; search <= searches; ++search) {
            std::unique_ptr<QObject> created
                = showScreen(engine, window, "import Orvantis\nSearchResultsListScreen {}\n", state);
            if (!created)
                return;
            auto *screen = qobject_cast<QQuickItem *>(created.get());
            auto *cubit = screen->property("cubit").value<SearchResultsCubit *>();
            awaitCondition([&] { return cubit->state().searchProgressMessage == QLatin1String("Search complete"); },
                std::chrono::minutes(5));
            settle();
            lastSearched = ProcessMemory::now();
            print("after search", search, lastSearched);
            created.reset();
            settle(20);
            lastClosed = ProcessMemory::now();
            if (search == 1)
                firstClosed = lastClosed;
            print("after closing results", search, lastClosed);
        }
        std::printf("%dx%d: closing the results left %+.1f MB anonymous against before the first search "
                    "(%+.1f MB against before anything was drawn); searches 2 to %d moved resident memory "
                    "%+.1f MB and anonymous %+.1f MB after closing (%+.1f MB resident from before the first "
                    "search to after the last)\n",
            width,
            height,
            firstClosed.anonymousMb - before.anonymousMb,
            firstClosed.anonymousMb - undrawn.anonymousMb,
            searches,
            lastClosed.residentMb - firstClosed.residentMb,
            lastClosed.anonymousMb - firstClosed.anonymousMb,
            lastClosed.residentMb - before.residentMb);
        state.counters["resident_before_mb"] = before.residentMb;
        state.counters["resident_searched_mb"] = lastSearched.residentMb;
        state.counters["anonymous_closed_vs_before_mb"] = firstClosed.anonymousMb - before.anonymousMb;
        state.counters["anonymous_closed_vs_undrawn_mb"] = firstClosed.anonymousMb - undrawn.anonymousMb;
        state.counters["resident_growth_mb"] = lastClosed.residentMb - firstClosed.residentMb;
    }
}
BENCHMARK_CAPTURE(repeatedSearch, wide, 1440, 900)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--searches="))
            searches = std::max(1, argument.mid(11).toInt());
    }
    ProcessHeap::configure(); // as the app does at start-up
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OrvantisBench"));
    SecureStore::replaceInstance(std::make_unique<MemorySecureStore>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
