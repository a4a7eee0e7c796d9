// The whole app driven as a user drives it, against the demo server (on a thread of its own): start-up
// to the sign-in page, typing the phone number key by key, asking for the code, typing the code and
// signing in, onboarding to Home, the Options tab, a search of the twenty-company watchlist with every
// kind, and a found trade's details. For each step it prints the longest stretch of the UI thread seen by
// a 1 ms timer and that thread's own work within one stretch (on a loaded machine a stretch also holds
// the time the thread waited for a processor), and the process's resident and anonymous memory at the
// step's end; after the details it goes back to the Options tab, closing the results. Run it where a
// window can show (xvfb-run, or QT_QPA_PLATFORM=offscreen).
#include "app/features/options/blocs/search_results_cubit.h"
#include "app/router/app_router.h"
#include "app/services/api/request_activity.h"
#include "bench/demo_server_thread.h"
#include "bench/demo_sign_in.h"
#include "bench/process_memory.h"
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

#include <cstdio>
#include <functional>
#include <optional>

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
            } },
        { "search of twenty companies",
            [&] {
                QQuickItem *start = awaitItem(*window, QStringLiteral("startButton"));
                if (start->isEnabled())
                    QMetaObject::invokeMethod(start, "clicked");
                else
                    AppRouter::instance().push(QStringLiteral("/search-results"));
                QPointer<SearchResultsCubit> results;
                awaitCondition([&] { return (results = searchResults(*window)) != nullptr; }, 30s);
                awaitCondition(
                    [&] { return results->state().searchProgressMessage == QLatin1String("Search complete"); }, 5min);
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
            step.run();
            const double longest = probe->longestMs(), busy = probe->longestBusyMs();
            probe.reset();
            const ProcessMemory memory = ProcessMemory::now();
            std::printf("%-28s longest UI-thread stretch %6.1f ms (own work %6.1f ms) in %6.0f ms; "
                        "resident %6.1f MB, anonymous %6.1f MB\n",
                step.name,
                longest,
                busy,
                double(clock.nsecsElapsed()) / 1e6,
                memory.residentMb,
                memory.anonymousMb);
            std::fflush(stdout);
            state.counters[step.name] = longest;
        }
    }
}
BENCHMARK(drivenRun)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OrvantisBench"));
    SecureStore::replaceInstance(std::make_unique<MemorySecureStore>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
