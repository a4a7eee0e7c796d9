// The home screen's first paint: the screen in an offscreen window against the demo server (on a thread of
// its own), from its load until every section has answered and every row's mini graph is filled. The
// figures are the longest gap between two turns of the UI thread's event loop (a 1 ms timer), the time to
// the full paint, and the candle requests made (one per distinct ticker is the goal). The first run
// starts with an empty candle cache; the second finds the rows' candles kept, as a later visit does.
// Run it where a window can show (xvfb-run, or QT_QPA_PLATFORM=offscreen).
#include "app/features/home/blocs/home_cubit.h"
#include "app/features/home/blocs/list_tile_graph_cubit.h"
#include "app/main/sliced_incubation_controller.h"
#include "app/widgets/theme/app_fonts.h"
#include "bench/demo_server_thread.h"
#include "bench/demo_sign_in.h"
#include "bench/stall_probe.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/memory_secure_store.h"
#include "support/scoped_environment_variable.h"
#include "support/test_environment.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

// The mini graphs of the rows shown: each row item holds its own as "graph".
QList<const ListTileGraphCubit *> rowGraphs(const QQuickItem &item)
{
    QList<const ListTileGraphCubit *> graphs;
    for (const QQuickItem *child : item.childItems()) {
        if (const auto *graph = child->property("graph").value<ListTileGraphCubit *>())
            graphs.append(graph);
        graphs.append(rowGraphs(*child));
    }
    return graphs;
}

// Rows are made between frames: each row's slot holds it once made.
bool allRowsMade(const QQuickItem &item)
{
    const auto children = item.childItems();
    return std::all_of(children.begin(), children.end(), [](const QQuickItem *child) {
        if (child->objectName() == QLatin1String("rowSlot") && !child->property("item").value<QObject *>())
            return false;
        return allRowsMade(*child);
    });
}

// Every section answered, and every row's graph loaded or failed.
bool filled(const QQuickItem &screen, const HomeCubit &cubit)
{
    static const QStringList sections { "indices", "SPY", "QQQ", "IWM", "movers", "sectors", "indicators", "breadth" };
    for (const QString &section : sections) {
        if (!cubit.state().sectionStatus.contains(section)
            || cubit.state().statusOf(section).kind == HomeSectionStatus::Kind::Loading)
            return false;
    }
    const auto graphs = rowGraphs(screen);
    return !graphs.isEmpty() && allRowsMade(screen)
        && std::all_of(graphs.begin(), graphs.end(), [](const ListTileGraphCubit *graph) {
               return graph->state().isLoaded() || graph->state().isError();
           });
}

void homeFirstPaint(benchmark::State &state, int width, int height)
{
    TestEnvironment environment;
    DemoServerThread server;
    ScopedEnvironmentVariable baseUrl("ORVANTIS_API_BASE_URL", server.baseUrl());
    if (!signInDemoUser()) {
        state.SkipWithError("the demo server refused the sign-in");
        return;
    }
    AppFonts::load();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ORVANTIS_DATA_DIR));

    for (auto _ : state) {
        ConsoleCapture console;
        QQuickWindow window;
        window.resize(width, height);
        // As the app does: asynchronous parts are made in short slices between other work.
        SlicedIncubationController incubation;
        engine.setIncubationController(&incubation);
        QQmlComponent component(&engine);
        component.setData("import Orvantis\nHomeScreen {}\n", QUrl());
        std::unique_ptr<QObject> created(component.create(engine.rootContext()));
        auto *screen = qobject_cast<QQuickItem *>(created.get());
        if (!screen) {
            state.SkipWithError(qPrintable(component.errorString()));
            return;
        }
        screen->setParentItem(window.contentItem());
        screen->setSize(QSizeF(width, height));
        auto *cubit = screen->property("cubit").value<HomeCubit *>();
        window.show();
        // The screen loads 100 ms after its first frame; the clock starts with the load.
        awaitCondition([&] { return cubit->state().isLoading; });
        QElapsedTimer run;
        run.start();
        const StallProbe probe;
        awaitCondition([&] { return filled(*screen, *cubit); }, std::chrono::minutes(2));
        const double paintMs = double(run.nsecsElapsed()) / 1e6;

        static const QRegularExpression candleRequest(QStringLiteral("^GET .*/market/([^/]+)/candles"));
        int requests = 0;
        QSet<QString> tickers;
        for (const QString &line : console.lines()) {
            const auto match = candleRequest.match(line);
            if (match.hasMatch()) {
                ++requests;
                tickers.insert(match.captured(1));
            }
        }
        const auto rows = rowGraphs(*screen).size();
        std::printf("%dx%d: filled in %.0f ms; longest UI-thread gap %.1f ms (its own work %.1f ms); "
                    "%d candle requests for %lld tickers; %lld rows\n",
            width,
            height,
            paintMs,
            probe.longestMs(),
            probe.longestBusyMs(),
            requests,
            static_cast<long long>(tickers.size()),
            static_cast<long long>(rows));
        state.counters["paint_ms"] = paintMs;
        state.counters["longest_ui_gap_ms"] = probe.longestMs();
        state.counters["longest_ui_busy_ms"] = probe.longestBusyMs();
        state.counters["candle_requests"] = requests;
        state.counters["candle_tickers"] = double(tickers.size());
    }
}
BENCHMARK_CAPTURE(homeFirstPaint, wide, 1440, 900)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(homeFirstPaint, narrow, 800, 900)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OrvantisBench"));
    SecureStore::replaceInstance(std::make_unique<MemorySecureStore>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
