// Frame times of the search results screen while a twenty-company watchlist is searched with all
// sixteen kinds against the demo server (on a thread of its own). The screen shows in a window of its
// own; the figures are the intervals between shown frames (the companies list's progress spinner keeps
// frames coming), the longest stretch of work on the UI thread seen by a 1 ms timer, and the run's time.
// Run it where a window can show (xvfb-run, or QT_QPA_PLATFORM=offscreen).
#include "app/features/options/blocs/search_results_cubit.h"
#include "app/main/sliced_incubation_controller.h"
#include "app/widgets/theme/app_fonts.h"
#include "bench/demo_server_thread.h"
#include "bench/demo_sign_in.h"
#include "bench/event_work_probe.h"
#include "bench/stall_probe.h"
#include "support/await_task.h"
#include "support/memory_secure_store.h"
#include "support/scoped_environment_variable.h"
#include "support/test_environment.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace
{

using BenchApplication = EventWorkProbe<QGuiApplication>;

// Sorts its own copy and takes the value at share × count, rounded down and held to the last
// index: with 200 intervals, 0.99 gives index 198 and 0.5 gives index 100, the upper of the two
// middle values. An empty list gives 0, so the printed figures and counters read 0 rather than
// failing.
double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// The demo server, the base URL variable and the sign-in are set up once, before any iteration; a
// refused sign-in skips the benchmark before a screen is made.
void searchResultsFrames(benchmark::State &state, int width, int height)
{
    TestEnvironment environment;
    DemoServerThread server;
    ScopedEnvironmentVariable baseUrl("ORVANTIS_API_BASE_URL", server.baseUrl());
    if (!prepareDemoSearchUser()) {
        state.SkipWithError("the demo server refused the sign-in");
        return;
    }
    AppFonts::load();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ORVANTIS_DATA_DIR));

    // Each iteration gets a fresh window and incubation controller; the registrations below run it
    // once per window size.
    for (auto _ : state) {
        QQuickWindow window;
        window.resize(width, height);
        // As the app does: asynchronous parts are made in short slices between other work.
        SlicedIncubationController incubation;
        engine.setIncubationController(&incubation);
        QQmlComponent component(&engine);
        component.setData("import Orvantis\nSearchResultsListScreen {}\n", QUrl());
        // beginCreate leaves the screen unfinished, so it can be placed in the window and the
        // frame hook connected before completeCreate starts the search.
        std::unique_ptr<QObject> created(component.beginCreate(engine.rootContext()));
        auto *screen = qobject_cast<QQuickItem *>(created.get());
        if (!screen) {
            state.SkipWithError(qPrintable(component.errorString()));
            return;
        }
        screen->setParentItem(window.contentItem());
        screen->setSize(QSizeF(width, height));
        // Per shown frame, filled on the render thread: the interval since the previous one and the UI
        // thread's processor time within it.
        struct Frames {
            std::mutex lock;
            std::vector<double> intervals;
            std::vector<double> uiWork;
            // The render thread appends while the UI thread polls this count, so every access
            // takes the lock.
            size_t count()
            {
                const std::lock_guard guard(lock);
                return intervals.size();
            }
        } frames;
        // Read here, on the UI thread, so that the render thread's handler measures the UI
        // thread's processor time rather than its own.
        const clockid_t uiClock = threadCpuClock();
        qint64 uiCpuAtFrame = 0;
        QElapsedTimer sinceFrame;
        QObject::connect(
            &window,
            &QQuickWindow::frameSwapped,
            &window,
            [&] {
                const qint64 uiCpu = cpuNs(uiClock);
                const std::lock_guard guard(frames.lock);
                // The first frame has no predecessor and only starts the timer, so N frames give N
                // − 1 intervals and N − 1 work figures.
                if (sinceFrame.isValid()) {
                    frames.intervals.push_back(double(sinceFrame.nsecsElapsed()) / 1e6);
                    frames.uiWork.push_back(double(uiCpu - uiCpuAtFrame) / 1e6);
                }
                sinceFrame.start();
                uiCpuAtFrame = uiCpu;
            },
            Qt::DirectConnection);
        window.show();
        QElapsedTimer run;
        run.start();
        component.completeCreate(); // the screen starts its search here
        // createMs is only completeCreate's own time; run keeps counting until the search
        // completes, giving runMs.
        const double createMs = double(run.nsecsElapsed()) / 1e6;
        // The search's own stalls: from the screen's first frame on.
        awaitCondition([&] { return frames.count() > 0; });
        // Started after the first frame, so the stall and event figures leave out the screen's
        // creation and first draw.
        const StallProbe probe;
        // The static cast holds because main makes the application a BenchApplication.
        auto *application = static_cast<BenchApplication *>(QCoreApplication::instance());
        application->startRecording();
        // Frames counted so far came before the search; uiWork drops them below, while intervals
        // keeps every frame.
        const size_t searchFrom = frames.count();
        auto *cubit = screen->property("cubit").value<SearchResultsCubit *>();
        awaitCondition([&] { return cubit->state().searchProgressMessage == QLatin1String("Search complete"); },
            std::chrono::minutes(5));
        const double runMs = double(run.nsecsElapsed()) / 1e6;
        application->stopRecording();
        std::vector<double> intervals;
        std::vector<double> uiWork;
        {
            // The render thread may still be adding frames, so the lists are copied under the
            // lock.
            const std::lock_guard guard(frames.lock);
            intervals = frames.intervals;
            uiWork.assign(frames.uiWork.begin() + qsizetype(searchFrom), frames.uiWork.end());
        }

        // 16.7 ms is one frame at 60 Hz; an interval above it means at least one frame was missed.
        const auto over = std::count_if(intervals.begin(), intervals.end(), [](double ms) { return ms > 16.7; });
        // UI work is counted against 16 ms instead of 16.7, a little stricter than the frame
        // budget.
        const auto workOver = std::count_if(uiWork.begin(), uiWork.end(), [](double ms) { return ms > 16; });
        const double workMax = uiWork.empty() ? 0.0 : *std::max_element(uiWork.begin(), uiWork.end());
        std::printf(
            "%dx%d: %zu frames, interval p50 %.1f ms, p99 %.1f ms, max %.1f ms, %ld over 16.7 ms; "
            "UI-thread work per frame while searching p99 %.1f ms, max %.1f ms, %ld over 16 ms; "
            "longest event on the UI thread %.1f ms (%s); "
            "longest UI-thread stretch %.1f ms (its own work %.1f ms); %zu trades in %.0f ms; screen made in %.0f ms\n",
            width,
            height,
            intervals.size(),
            percentile(intervals, 0.5),
            percentile(intervals, 0.99),
            intervals.empty() ? 0.0 : *std::max_element(intervals.begin(), intervals.end()),
            long(over),
            percentile(uiWork, 0.99),
            workMax,
            long(workOver),
            application->longestMs(),
            application->longestWhat().c_str(),
            probe.longestMs(),
            probe.longestBusyMs(),
            size_t(cubit->state().proposedTradesCount()),
            runMs,
            createMs);
        // The counters repeat the printed figures for the benchmark library's report.
        state.counters["frames"] = double(intervals.size());
        state.counters["frame_interval_p99_ms"] = percentile(intervals, 0.99);
        state.counters["frame_interval_max_ms"]
            = intervals.empty() ? 0.0 : *std::max_element(intervals.begin(), intervals.end());
        state.counters["frames_over_16_7_ms"] = double(over);
        state.counters["ui_work_per_frame_p99_ms"] = percentile(uiWork, 0.99);
        state.counters["ui_work_per_frame_max_ms"] = workMax;
        state.counters["frames_over_16_ms_of_ui_work"] = double(workOver);
        state.counters["longest_ui_event_ms"] = application->longestMs();
        state.counters["longest_ui_stretch_ms"] = probe.longestMs();
        state.counters["longest_ui_busy_ms"] = probe.longestBusyMs();
        state.counters["trades"] = double(cubit->state().proposedTradesCount());
        state.counters["run_ms"] = runMs;
        state.counters["create_ms"] = createMs;
    }
}
// One iteration each, timed in real time, at a wide and a narrow window.
BENCHMARK_CAPTURE(searchResultsFrames, wide, 1440, 900)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(searchResultsFrames, narrow, 800, 900)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    // Must be the EventWorkProbe application, since the benchmark casts the application instance
    // to it to record events.
    BenchApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OrvantisBench"));
    // The secure store is replaced with an in-memory one before any benchmark runs.
    SecureStore::replaceInstance(std::make_unique<MemorySecureStore>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
