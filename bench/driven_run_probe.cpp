// The whole app driven as a user drives it, against the demo server (on a thread of its own): start-up
// to the sign-in page, typing the phone number key by key, asking for the code, typing the code and
// signing in, onboarding to Home, the Options tab, a search of the twenty-company watchlist with every
// kind (the user's watchlist and kinds are set through the server before the tab opens), and a found
// trade's details. For each step it prints the longest stretch of the UI thread seen by a 1 ms timer and
// that thread's own work within one stretch (on a loaded machine a stretch also holds the time the
// thread waited for a processor), and the process's resident and anonymous memory at the step's end;
// after the details it goes back to the Options tab, closing the results. For the search it also prints
// when, counted from the Start press, the window first showed the first company's trades and the last
// company's result. `--runs=N` runs it N times, each a process of its own, and prints each figure's
// minimum, median and maximum. Run it where a window can show (xvfb-run, or QT_QPA_PLATFORM=offscreen).
#include "app/features/options/blocs/search_results_cubit.h"
#include "app/router/app_router.h"
#include "app/services/api/request_activity.h"
#include "bench/demo_server_thread.h"
#include "bench/demo_sign_in.h"
#include "bench/frame_shown.h"
#include "bench/process_cpu.h"
#include "bench/process_memory.h"
#include "bench/repeated_runs.h"
#include "bench/stall_probe.h"
#include "screen_settle.h"
#include "support/await_task.h"
#include "support/memory_secure_store.h"
#include "support/scoped_environment_variable.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace
{
using namespace std::chrono_literals;

// The last visible item of that name in the window, the newest page's.
QQuickItem *findItem(QQuickWindow &window, const QString &name)
{
    QQuickItem *found = nullptr;
    const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->objectName() == name)
            found = item;
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(window.contentItem());
    return found;
}

QQuickItem *awaitItem(QQuickWindow &window, const QString &name)
{
    QQuickItem *item = nullptr;
    awaitCondition([&] { return (item = findItem(window, name)) != nullptr; }, 30s);
    return item;
}

// The search results holder of the screen shown. Found by the screen's name: asking every item for a
// "cubit" property took milliseconds of the UI thread on each poll.
SearchResultsCubit *searchResults(QQuickWindow &window)
{
    QQuickItem *screen = findItem(window, QStringLiteral("searchResultsScreen"));
    return screen ? screen->property("cubit").value<SearchResultsCubit *>() : nullptr;
}

void settle(QQuickWindow &window)
{
    if (const auto reason = awaitTask(waitUntilSettled(window, 500ms, 60s), 70s))
        std::fprintf(stderr, "did not settle: %s\n", qPrintable(*reason));
}

bool at(const QString &path)
{
    return AppRouter::instance().state().matchedLocation == path;
}

// Types the text key by key at a person's pace.
void type(QQuickWindow &window, const QString &text)
{
    for (const QChar character : text) {
        QTest::keyClick(&window, character.toLatin1());
        processEvents(120ms);
    }
}

struct Step {
    const char *name;
    std::function<void()> run;
    // The probe's own preparation, before the step is measured.
    std::function<void()> prepare = {};
};

void drivenRun(benchmark::State &state)
{
    QTemporaryDir profile;
    qputenv("XDG_CONFIG_HOME", profile.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", profile.filePath(QStringLiteral("data")).toUtf8());
    DemoServerThread server;
    QUrl base(QString::fromUtf8(server.baseUrl()));
    const auto beside = [&](const char *path) {
        QUrl url = base;
        url.setPath(QLatin1String(path));
        return url.toString().toUtf8();
    };
    ScopedEnvironmentVariable api("ORVANTIS_API_BASE_URL", server.baseUrl());
    ScopedEnvironmentVariable correlation("ORVANTIS_CORRELATION_BASE_URL", beside("/correlation"));
    ScopedEnvironmentVariable chat("ORVANTIS_AI_CHAT_BASE_URL", beside("/assistant"));
    ScopedEnvironmentVariable geolocation("ORVANTIS_IP_GEOLOCATION_URL", beside("/api/v2/geolocation"));
    ScopedEnvironmentVariable marketOpen("ORVANTIS_MARKET_HOURS_EXEMPT_USER_IDS", "demo-user");

    // Frames the window has swapped (counted on the render thread from the first step's end on); declared
    // before the engine, so the window goes first.
    std::atomic<int> frames = 0;
    bool counting = false;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    const QString phone = QString::fromLatin1(DemoAccounts::demoPhone).mid(2); // without "+1"
    const QString code = QString::fromLatin1(DemoAccounts::demoCode);
    QVariant foundTrade;
    const std::vector<Step> steps = {
        { "start to the sign-in page",
            [&] {
                engine.addImportPath(QStringLiteral(ORVANTIS_DATA_DIR));
                engine.loadData("import Orvantis\nMain {}\n", QUrl());
                window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
                awaitCondition([] { return at(QStringLiteral("/login")); }, 60s);
                settle(*window);
            } },
        { "typing the phone number",
            [&] {
                awaitItem(*window, QStringLiteral("numberField"))->forceActiveFocus();
                type(*window, phone);
            } },
        { "asking for the code",
            [&] {
                QTest::keyClick(window, Qt::Key_Return);
                awaitCondition([] { return at(QStringLiteral("/login-verification")); }, 30s);
                settle(*window);
            } },
        { "typing the code",
            [&] {
                awaitItem(*window, QStringLiteral("codeField"))->forceActiveFocus();
                type(*window, code.chopped(1));
            } },
        { "signing in with the code",
            [&] {
                type(*window, code.right(1));
                QTest::keyClick(window, Qt::Key_Return);
                awaitCondition([] { return at(QStringLiteral("/onboarding")) || at(QStringLiteral("/home")); }, 30s);
                settle(*window);
            } },
        { "onboarding to Home",
            [&] {
                if (QQuickItem *skip = findItem(*window, QStringLiteral("skipButton")))
                    QMetaObject::invokeMethod(skip, "clicked");
                awaitCondition([] { return at(QStringLiteral("/home")); }, 30s);
                settle(*window);
            } },
        { "Options tab",
            [&] {
                AppRouter::instance().go(QStringLiteral("/options-tab"));
                settle(*window);
            },
            // The demo user watches four companies with three kinds; the search covers twenty with every one.
            [] { watchBenchCompaniesWithEveryKind(); } },
        { "search of twenty companies",
            [&] {
                QQuickItem *start = awaitItem(*window, QStringLiteral("startButton"));
                QPointer<SearchResultsCubit> results;
                const auto holder = [&]() -> SearchResultsCubit * {
                    if (!results)
                        results = searchResults(*window);
                    return results;
                };
                // The first company's row shows its count (its search is no longer pending); the last
                // company's result is in the state the window shows.
                const auto companyAt = [&](bool first) {
                    const QList<CompanyRef> &companies = holder()->state().companies;
                    return companies.isEmpty() ? QString() : (first ? companies.first() : companies.last())->ticker;
                };
                QElapsedTimer sinceStart;
                const FrameShown firstShown(*window, sinceStart, [&] {
                    const QString ticker = holder() ? companyAt(true) : QString();
                    QQuickItem *row
                        = ticker.isEmpty() ? nullptr : findItem(*window, QStringLiteral("companyCell_") + ticker);
                    return row && !row->property("isPending").toBool()
                        && !row->property("tradesText").toString().isEmpty();
                });
                const FrameShown lastShown(*window, sinceStart, [&] {
                    const QString ticker = holder() ? companyAt(false) : QString();
                    return !ticker.isEmpty() && holder()->state().searchFinishedForTickers.contains(ticker);
                });
                sinceStart.start();
                if (start->isEnabled())
                    QMetaObject::invokeMethod(start, "clicked");
                else
                    AppRouter::instance().push(QStringLiteral("/search-results"));
                awaitCondition([&] { return holder() != nullptr; }, 30s);
                awaitCondition(
                    [&] { return results->state().searchProgressMessage == QLatin1String("Search complete"); }, 5min);
                awaitCondition([&] { return firstShown.shownMs() && lastShown.shownMs(); }, 30s);
                RepeatedRuns::reportFigure(
                    "Start to the first company's trades shown", firstShown.shownMs().value_or(-1));
                RepeatedRuns::reportFigure("Start to the last company shown", lastShown.shownMs().value_or(-1));
                settle(*window);
            } },
        { "trade details",
            [&] {
                if (foundTrade.isNull()) {
                    std::fprintf(stderr, "the search found no trade to open\n");
                    return;
                }
                AppRouter::instance().push(QStringLiteral("/trade-details"), foundTrade);
                settle(*window);
            },
            // As a tap on a trade hands over that trade alone, not the list of every trade found.
            [&] { foundTrade = searchResults(*window)->displayedTradeValues().value(0); } },
        { "closing the results",
            [&] {
                AppRouter::instance().go(QStringLiteral("/options-tab"));
                settle(*window);
                awaitCondition([&] { return searchResults(*window) == nullptr; }, 30s);
                processEvents(1s); // the freed memory goes back a moment after the screen closes
            } },
    };

    for (auto _ : state) {
        for (const Step &step : steps) {
            if (step.prepare)
                step.prepare();
            std::optional<StallProbe> probe;
            probe.emplace();
            QElapsedTimer clock;
            clock.start();
            const int framesBefore = frames.load();
            const ProcessCpu cpuBefore = ProcessCpu::now();
            const qint64 uiCpuBefore = StallProbe::threadCpuNs();
            step.run();
            const double longest = probe->longestMs(), busy = probe->longestBusyMs();
            probe.reset();
            const ProcessCpu cpuAfter = ProcessCpu::now();
            const double uiCpu = double(StallProbe::threadCpuNs() - uiCpuBefore) / 1e9;
            if (window && !counting) {
                counting = true;
                QObject::connect(
                    window, &QQuickWindow::frameSwapped, window, [&] { ++frames; }, Qt::DirectConnection);
            }
            const ProcessMemory memory = ProcessMemory::now();
            std::printf("%-28s longest UI-thread stretch %6.1f ms (own work %6.1f ms) in %6.0f ms; "
                        "resident %6.1f MB, anonymous %6.1f MB; %d frames; processor %5.2f s, of it UI thread "
                        "%5.2f s and drawing %5.2f s\n",
                step.name,
                longest,
                busy,
                double(clock.nsecsElapsed()) / 1e6,
                memory.residentMb,
                memory.anonymousMb,
                frames.load() - framesBefore,
                cpuAfter.totalSeconds - cpuBefore.totalSeconds,
                uiCpu,
                cpuAfter.drawingSeconds - cpuBefore.drawingSeconds);
            std::fflush(stdout);
            state.counters[step.name] = longest;
            const auto figure = [&](const char *what, double value, const char *unit) {
                RepeatedRuns::reportFigure((std::string(step.name) + ": " + what).c_str(), value, unit);
            };
            figure("longest UI-thread stretch", longest, "ms");
            figure("its own work", busy, "ms");
            figure("frames", frames.load() - framesBefore, "frames");
            figure("drawing threads' processor time", cpuAfter.drawingSeconds - cpuBefore.drawingSeconds, "s");
        }
    }
}
BENCHMARK(drivenRun)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    const std::optional<int> runs = RepeatedRuns::takeRunsArgument(argc, argv);
    QApplication application(argc, argv);
    if (runs)
        return RepeatedRuns::runRepeated(*runs, QCoreApplication::arguments().mid(1));
    QCoreApplication::setApplicationName(QStringLiteral("OrvantisBench"));
    SecureStore::replaceInstance(std::make_unique<MemorySecureStore>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
