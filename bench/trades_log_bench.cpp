// The Trades Log opened with long journals: the screen is made in a window (as the app shows it over
// another page), and for each length it prints the UI thread's longest stretch (the longest gap between two
// ticks of a 1 ms timer; on a loaded machine it also holds waits for a processor) and the longest single
// event's own work on it with what received it, while opening and while scrolling to the end, the time from
// opening to the first
// card painted, and the process's memory before opening, once open, after scrolling to the end and after
// closing. Two journals: "demo", buys and sells recorded through the demo server's API (on a thread of its
// own) beside the demo journal's trades, and "scripted", a server's scripted answers of as many journal
// trades as buys and sells. Each length is opened --runs times (3 by default); min, median and max follow.
// Before the figures the screen is opened and closed once with the demo journal, as a user who has seen
// it before (that first opening's figures are printed too). Run it where a window can show (xvfb-run, or
// QT_QPA_PLATFORM=offscreen): trades_log_bench [--runs=N] [--benchmark_filter=demo]
#include "app/blocs/state_holder.h"
#include "app/core/clock.h"
#include "app/core/process_heap.h"
#include "app/main/sliced_incubation_controller.h"
#include "app/services/api/request_activity.h"
#include "app/services/trading/trading_service.h"
#include "app/widgets/theme/app_fonts.h"
#include "bench/demo_server_thread.h"
#include "bench/demo_sign_in.h"
#include "bench/event_work_probe.h"
#include "bench/process_memory.h"
#include "bench/stall_probe.h"
#include "bench/test_server_thread.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/memory_secure_store.h"
#include "support/scoped_environment_variable.h"
#include "support/test_environment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
using BenchApplication = EventWorkProbe<QGuiApplication>;

int runs = 3;
constexpr int logLengths[] = { 100, 1000, 5000 };

// One opening of the screen.
struct Opening {
    double openStretchMs = 0; // the longest UI-thread gap from making the screen until it settled
    double openBusyMs = 0; // the UI thread's own work within that gap
    double openEventMs = 0; // the longest single event's own work while opening
    std::string openEventWhat; // what received it
    double firstCardMs = 0; // from making the screen to the frame that first showed a card
    double settledMs = 0; // until every read answered and the view came to rest
    double scrollStretchMs = 0; // the longest gap while scrolling to the end, a page a frame
    ProcessMemory before, open, scrolled, closed;
};

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("?");
}

// Lets deferred deletions, the scene graph's clean-up and the release of freed memory run.
void settle(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        processEvents(std::chrono::milliseconds(100));
    }
}

// The first shown card of the log (a journal trade or a buy or sell) inside the window, or null.
const QQuickItem *shownCard(const QQuickItem &item, const QQuickWindow &window)
{
    for (const QQuickItem *child : item.childItems()) {
        if (!child->isVisible())
            continue;
        const QString name = child->objectName();
        if ((name == QLatin1String("journalTradeCard") || name == QLatin1String("tradeEntryCell"))
            && child->width() > 0) {
            const QRectF box = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
            if (box.intersects(QRectF(0, 0, window.width(), window.height())))
                return child;
        }
        if (const QQuickItem *found = shownCard(*child, window))
            return found;
    }
    return nullptr;
}

QQuickItem *findNamed(QQuickItem &item, const QString &name)
{
    for (QQuickItem *child : item.childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findNamed(*child, name))
            return found;
    }
    return nullptr;
}

class TradesLogWindow
{
public:
    TradesLogWindow()
    {
        m_engine.addImportPath(QStringLiteral(ORVANTIS_DATA_DIR));
        m_engine.setIncubationController(&m_incubation);
        m_window.resize(1440, 900);
        // The page the log opens over, drawn first so that the renderer's first-use costs are paid.
        m_home = make("import QtQuick\nimport Orvantis\nRectangle { color: Theme.scaffoldBackground\n"
                      "Text { anchors.centerIn: parent; text: \"Home\"; color: Theme.colorScheme.onSurface } }\n");
        m_window.show();
        settle();
    }

    Opening open()
    {
        Opening opening;
        settle();
        opening.before = ProcessMemory::now();
        std::atomic<bool> swapped = false;
        const QMetaObject::Connection frames = QObject::connect(
            &m_window, &QQuickWindow::frameSwapped, &m_window, [&] { swapped = true; }, Qt::DirectConnection);
        auto *application = static_cast<BenchApplication *>(QCoreApplication::instance());
        QElapsedTimer clock;
        clock.start();
        application->startRecording();
        std::unique_ptr<StallProbe> probe = std::make_unique<StallProbe>();
        std::unique_ptr<QObject> screen = make("import Orvantis\nTradeLogScreen {}\n");
        auto *item = qobject_cast<QQuickItem *>(screen.get());
        auto *cubit = item ? item->property("cubit").value<StateHolder *>() : nullptr;
        if (!cubit) {
            std::fprintf(stderr, "the Trades Log was not made\n");
            std::exit(1);
        }
        awaitCondition([&] { return shownCard(*item, m_window) != nullptr; }, std::chrono::minutes(3));
        swapped = false;
        awaitCondition([&] { return swapped.load(); }, std::chrono::minutes(1));
        opening.firstCardMs = double(clock.nsecsElapsed()) / 1e6;
        awaitCondition([&] { return !cubit->isBusy() && RequestActivity::pending() == 0; }, std::chrono::minutes(3));
        opening.settledMs = double(clock.nsecsElapsed()) / 1e6;
        // Whatever the view still makes between frames.
        processEvents(std::chrono::milliseconds(500));
        opening.openStretchMs = probe->longestMs();
        opening.openBusyMs = probe->longestBusyMs();
        application->stopRecording();
        opening.openEventMs = application->longestMs();
        opening.openEventWhat = application->longestWhat();
        QObject::disconnect(frames);
        opening.open = ProcessMemory::now();

        probe = std::make_unique<StallProbe>();
        if (QQuickItem *view = findNamed(*item, QStringLiteral("tradesLog"))) {
            for (int page = 0; page < 100000 && !view->property("atYEnd").toBool(); ++page) {
                view->setProperty("contentY", view->property("contentY").toReal() + view->height());
                processEvents(std::chrono::milliseconds(16));
            }
        }
        processEvents(std::chrono::milliseconds(200));
        opening.scrollStretchMs = probe->longestMs();
        probe.reset();
        opening.scrolled = ProcessMemory::now();

        screen.reset();
        settle(20);
        opening.closed = ProcessMemory::now();
        return opening;
    }

private:
    std::unique_ptr<QObject> make(const QByteArray &source)
    {
        QQmlComponent component(&m_engine);
        component.setData(source, QUrl());
        // Made inside the window, as the app's pages are made inside theirs: a binding that reaches for the
        // window (a snack bar in the window's overlay) finds it from the start.
        std::unique_ptr<QObject> created(component.createWithInitialProperties(
            { { QStringLiteral("parent"), QVariant::fromValue(m_window.contentItem()) } }, m_engine.rootContext()));
        auto *item = qobject_cast<QQuickItem *>(created.get());
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        item->setSize(m_window.size());
        return created;
    }

    QQmlEngine m_engine;
    SlicedIncubationController m_incubation;
    QQuickWindow m_window;
    std::unique_ptr<QObject> m_home;
};

void printOpening(const char *journal, int length, const char *what, const Opening &o)
{
    std::printf("%-8s %5d %-6s: longest UI stretch %7.1f ms (own work %7.1f; longest event %6.1f ms, %s), first "
                "card painted %7.0f ms, settled %7.0f ms, scrolling %6.1f ms; resident MB before %6.1f, open %6.1f, "
                "scrolled %6.1f, closed %6.1f (anonymous %6.1f / %6.1f / %6.1f / %6.1f)\n",
        journal,
        length,
        what,
        o.openStretchMs,
        o.openBusyMs,
        o.openEventMs,
        o.openEventWhat.c_str(),
        o.firstCardMs,
        o.settledMs,
        o.scrollStretchMs,
        o.before.residentMb,
        o.open.residentMb,
        o.scrolled.residentMb,
        o.closed.residentMb,
        o.before.anonymousMb,
        o.open.anonymousMb,
        o.scrolled.anonymousMb,
        o.closed.anonymousMb);
    std::fflush(stdout);
}

// min / median / max of one figure over the runs.
std::string spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.1f / %.1f / %.1f", values.front(), values[values.size() / 2], values.back());
    return text;
}

template <typename Figure> std::string spreadOf(const std::vector<Opening> &openings, Figure figure)
{
    std::vector<double> values;
    for (const Opening &opening : openings)
        values.push_back(figure(opening));
    return spread(std::move(values));
}

// Opens the log `runs` times and prints each opening and the spread of its figures; `grow(length)` makes
// the journal that long first.
template <typename Grow> void measureLengths(benchmark::State &state, const char *journal, Grow grow)
{
    TradesLogWindow window;
    printOpening(journal, 0, "first", window.open());
    for (auto _ : state) {
        for (const int length : logLengths) {
            grow(length);
            std::vector<Opening> openings;
            for (int run = 1; run <= runs; ++run) {
                openings.push_back(window.open());
                printOpening(journal, length, ("run " + std::to_string(run)).c_str(), openings.back());
            }
            std::printf("%-8s %5d (min / median / max of %d; load %s)\n"
                        "    longest UI stretch opening %s ms (longest event's own work %s ms), scrolling %s ms; "
                        "first card painted %s ms\n"
                        "    resident MB before %s, open %s, closed %s; open - before %s, closed - before %s\n",
                journal,
                length,
                runs,
                qPrintable(loadAverage()),
                spreadOf(openings, [](const Opening &o) { return o.openStretchMs; }).c_str(),
                spreadOf(openings, [](const Opening &o) { return o.openEventMs; }).c_str(),
                spreadOf(openings, [](const Opening &o) { return o.scrollStretchMs; }).c_str(),
                spreadOf(openings, [](const Opening &o) { return o.firstCardMs; }).c_str(),
                spreadOf(openings, [](const Opening &o) { return o.before.residentMb; }).c_str(),
                spreadOf(openings, [](const Opening &o) { return o.open.residentMb; }).c_str(),
                spreadOf(openings, [](const Opening &o) { return o.closed.residentMb; }).c_str(),
                spreadOf(openings, [](const Opening &o) { return o.open.residentMb - o.before.residentMb; }).c_str(),
                spreadOf(openings, [](const Opening &o) { return o.closed.residentMb - o.before.residentMb; }).c_str());
            std::fflush(stdout);
            const std::string prefix = std::to_string(length) + "_";
            state.counters[prefix + "stretch_ms"] = openings.back().openStretchMs;
            state.counters[prefix + "open_mb"] = openings.back().open.residentMb;
        }
    }
}

// Buys and sells recorded through the demo server's API, as a user records them.
void demoJournal(benchmark::State &state)
{
    TestEnvironment environment;
    DemoServerThread server;
    ScopedEnvironmentVariable baseUrl("ORVANTIS_API_BASE_URL", server.baseUrl());
    if (!signInDemoUser()) {
        state.SkipWithError("the demo server refused the sign-in");
        return;
    }
    AppFonts::load();
    TradingService trading;
    const int seeded = int(awaitTask(trading.readTradeLog()).size());
    int recorded = 0;
    measureLengths(state, "demo", [&](int length) {
        const ConsoleCapture quiet; // the request lines of thousands of records
        const QString actions[] = { QStringLiteral("buy"), QStringLiteral("sell"), QStringLiteral("sell_to_close") };
        const QString tickers[] = { QStringLiteral("AAPL"), QStringLiteral("MSFT"), QStringLiteral("SPY") };
        for (; seeded + recorded < length; ++recorded) {
            const int i = recorded;
            NewTradeLogEntry entry { tickers[i % 3],
                actions[i % 3],
                10 + i % 90,
                100.0 + i % 50,
                (10 + i % 90) * (100.0 + i % 50),
                i % 2 ? std::optional(0.65) : std::nullopt,
                i % 5 ? std::nullopt : std::optional(QStringLiteral("Rolled after earnings, kept half")),
                Clock::now().addDays(-(i % 365)) };
            awaitTask(trading.addTradeLogEntry(std::move(entry)), std::chrono::seconds(30));
        }
    });
}
BENCHMARK(demoJournal)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A scripted server's journal of `length` trades (open short puts and closed condors) and as many buys
// and sells.
void scriptJournal(TestServerThread &server, int length)
{
    const DateTime now = Clock::now();
    const auto day = [&](int offset) { return now.addDays(offset).toUtc().toIso8601String(); };
    Json trades = Json::array();
    Json log = Json::array();
    for (int i = 0; i < length; ++i) {
        const std::string id = std::to_string(i);
        Json legs = Json::array();
        const bool open = i % 2 == 0;
        const int strikes = open ? 1 : 4;
        for (int leg = 0; leg < strikes; ++leg)
            legs.push_back({ { "id", "l" + id + "-" + std::to_string(leg) },
                { "action", leg == 1 || leg == 2 || open ? "SELL" : "BUY" },
                { "quantity", 1 },
                { "optionType", leg < 2 ? "PUT" : "CALL" },
                { "strike", 480.0 + 10 * leg },
                { "premium", 1.1 + 0.3 * leg },
                { "expiration", day(30 - i % 60) } });
        Json trade = { { "id", "t-" + id },
            { "createdAt", day(-i % 365) },
            { "updatedAt", day(-i % 365) },
            { "userId", "u1" },
            { "ticker", i % 3 ? "AAPL" : "SPY" },
            { "type", open ? "OPTION" : "MULTI_LEG" },
            { "status", open ? "OPEN" : "CLOSED" },
            { "privacy", "PRIVATE" },
            { "legs", std::move(legs) },
            { "entryDate", day(-i % 365) },
            { "entryPrice", 2.35 },
            { "strategyType", open ? "SHORT_PUT" : "SHORT_IRON_CONDOR" } };
        if (open) {
            trade["unrealizedPnl"] = 84.0;
        } else {
            trade["exitDate"] = day(-i % 300);
            trade["exitPrice"] = 1.2;
            trade["realizedPnl"] = -35.5;
        }
        trades.push_back(std::move(trade));
        Json entry = { { "id", "e-" + id },
            { "userId", "u1" },
            { "ticker", i % 3 ? "MSFT" : "AAPL" },
            { "action", i % 2 ? "sell" : "buy" },
            { "quantity", 10 + i % 90 },
            { "price", 182.5 },
            { "totalValue", 1825.0 },
            { "executedAt", day(-i % 365) } };
        if (i % 2)
            entry["commission"] = 1.5;
        if (i % 5 == 0)
            entry["notes"] = "Added on the dip";
        log.push_back(std::move(entry));
    }
    const auto nested = [](Json payload) { return TestServer::Reply::data(Json { { "data", std::move(payload) } }); };
    server.on("GET", QStringLiteral("/trading/trade-log"), nested(std::move(log)));
    server.on("GET", QStringLiteral("/trading/trade-log/stats"), nested(Json { { "totalTrades", length } }));
    server.on("GET", QStringLiteral("/trades"), nested(std::move(trades)));
}

void scriptedJournal(benchmark::State &state)
{
    TestEnvironment environment;
    TestServerThread server;
    ScopedEnvironmentVariable baseUrl("ORVANTIS_API_BASE_URL", server.baseUrl().toUtf8());
    AppFonts::load();
    scriptJournal(server, 5);
    measureLengths(state, "scripted", [&](int length) { scriptJournal(server, length); });
}
BENCHMARK(scriptedJournal)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--runs="))
            runs = std::max(1, argument.mid(7).toInt());
    }
    ProcessHeap::configure(); // as the app does at start-up
    BenchApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OrvantisBench"));
    SecureStore::replaceInstance(std::make_unique<MemorySecureStore>());
    std::printf("machine load (1, 5, 15 min): %s\n", qPrintable(loadAverage()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("machine load (1, 5, 15 min): %s\n", qPrintable(loadAverage()));
    return 0;
}
