/*
 * Tests ListTileGraphService's staleness rule and ListTileGraphCubit, which loads about a month of
 * candles for one ticker through a shared CandleCache. The cubit publishes the candles as chart
 * points and, on each refresh tick, fetches again only when the data has gone stale. It also
 * tracks analytics events. The clock is pinned and the candle route answers with canned replies,
 * so each test checks the cubit's state, the server's recorded requests and the tracked events.
 * Rows of the same ticker share one request through the cache, and a row destroyed mid-request
 * must not be written to.
 */
#include "app/features/home/blocs/list_tile_graph_cubit.h"

#include "app/utils/crash_reporter.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/market_replies.h"
#include "support/pinned_clock.h"
#include "support/scoped_time_zone.h"
#include "support/tracked_events.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// A Tuesday, 14:00 in New York.
const DateTime januaryAfternoon = *DateTime::tryParse("2026-01-13T19:00:00Z");
// A Saturday.
const DateTime saturday = *DateTime::tryParse("2026-01-17T19:00:00Z");

// Moves a DateTime forward by whole seconds, converted to microseconds first: 6min becomes
// 360,000,000 µs.
DateTime later(const DateTime &start, std::chrono::seconds by)
{
    return start.addMicroseconds(std::chrono::microseconds(by).count());
}

// Two AAPL candles whose second close is lastClose, so replies queued one after another can be
// told apart by the last chart point's value.
Reply listTileGraphCandles(double lastClose)
{
    return Reply::data(
        Json::array({ candleJson("AAPL", "2026-01-12", 10), candleJson("AAPL", "2026-01-13", lastClose) }));
}
} // namespace

TEST(ListTileGraphService, StaleAfterSixMinutesOpenAndTwoHoursClosedWhateverTheHostZone)
{
    // The host zone is set to Tokyo while every case is written in UTC. The same thresholds must
    // hold, so the rule cannot depend on the machine's local time.
    const ScopedTimeZone tokyo("Asia/Tokyo");
    struct Case {
        DateTime fetchedAt;
        std::chrono::seconds age;
        bool stale;
    } cases[] = {
        { januaryAfternoon, 5min + 59s, false },
        { januaryAfternoon, 6min, true },
        { saturday, 1h + 59min, false },
        { saturday, 2h, true },
    };
    // Each case pins the clock at fetchedAt plus age. The pairs bracket each threshold: 5min59s is
    // fresh and 6min stale on the open weekday afternoon, while 1h59min is fresh and 2h stale on
    // the Saturday.
    for (const Case &c : cases) {
        PinnedClock clock(later(c.fetchedAt, c.age));
        // The age in seconds is streamed so that a failure names its case.
        EXPECT_EQ(ListTileGraphService::shouldRefreshCandles(c.fetchedAt), c.stale) << c.age.count();
    }
}

TEST(ListTileGraphCubit, LoadsTheSymbolsMonthAndRefreshesOnlyStaleData)
{
    ApiTestContext api;
    PinnedClock clock(januaryAfternoon);
    TrackedEvents tracked;
    // Replies are served in order: the first load sees a last close of 12, and the refresh sees
    // 13.
    api.server.on("GET", "/market/AAPL/candles", { listTileGraphCandles(12), listTileGraphCandles(13) });
    CandleCache cache;
    ListTileGraphCubit cubit(QStringLiteral("AAPL"), cache);

    awaitCondition([&] { return cubit.state().isLoaded(); });
    // The first request spans thirty days back from the fetch day to the fetch day itself, both
    // given as plain dates.
    EXPECT_EQ(api.server.requests("GET", "/market/AAPL/candles")[0].query, "startDate=2025-12-14&endDate=2026-01-13");
    const QVariantList points = cubit.state().chartData;
    ASSERT_EQ(points.size(), 2);
    // A point holds the candle day's UTC midnight in epoch milliseconds as "date", the fixed name
    // "Price" and the close as "value".
    EXPECT_EQ(points[1].toMap(),
        (QVariantMap { { "date", qint64(DateTime::utc(2026, 1, 13).millisecondsSinceEpoch()) },
            { "name", "Price" },
            { "value", 12.0 } }));
    EXPECT_EQ(cubit.state().fetchedAt, januaryAfternoon);
    EXPECT_TRUE(cubit.refreshTimer().isActive());
    // A tick every 300,000 ms (five minutes). Open-market data only goes stale at six minutes, so
    // whether a tick fetches depends on the time elapsed, as the next steps check.
    EXPECT_EQ(cubit.refreshTimer().interval(), 300'000);
    EXPECT_EQ(tracked.named(QStringLiteral("List Tile Candles Fetched"))[0].value(QStringLiteral("candle_count")), 2);
    EXPECT_EQ(tracked.named(QStringLiteral("List Tile Graph Displayed")).size(), 1);

    // Five minutes after the fetch the data is still inside the six-minute window, so the tick
    // sends no request and the count stays at one.
    clock.set(later(januaryAfternoon, 5min));
    cubit.onRefreshTick();
    awaitIdle(cubit);
    EXPECT_EQ(api.server.requests("GET", "/market/AAPL/candles").size(), 1);

    // At ten minutes the data is stale. The first tick starts a refresh, and the second, arriving
    // before that refresh ends, must not start another, so exactly two requests are made.
    clock.set(later(januaryAfternoon, 10min));
    cubit.onRefreshTick();
    cubit.onRefreshTick(); // a second tick while the refresh runs starts none
    awaitIdle(cubit);
    EXPECT_EQ(api.server.requests("GET", "/market/AAPL/candles").size(), 2);
    EXPECT_EQ(cubit.state().chartData[1].toMap().value("value"), 13.0);
    EXPECT_EQ(cubit.state().fetchedAt, clock.now());
    // A refresh replaces the data without tracking a second "Displayed" event.
    EXPECT_EQ(tracked.named(QStringLiteral("List Tile Graph Displayed")).size(), 1);

    // Closing stops the timer, so no tick can start a request afterwards.
    cubit.close();
    EXPECT_FALSE(cubit.refreshTimer().isActive());
}

TEST(ListTileGraphCubit, AFailedFirstLoadIsAnErrorWithoutPreviousCandles)
{
    ApiTestContext api;
    TrackedEvents tracked;
    // Starts from an empty crash report list so that reports from earlier tests cannot leak in.
    CrashReporter::instance().clearReports();
    api.server.on("GET", "/market/AAPL/candles", Reply::error(500, "SERVER_ERROR", "Down"));
    CandleCache cache;
    ListTileGraphCubit cubit(QStringLiteral("AAPL"), cache);

    awaitCondition([&] { return cubit.state().isError(); });
    // With no earlier candles to fall back on, the error state carries no previous data.
    EXPECT_EQ(cubit.state(), ListTileGraphState::error(std::nullopt));
    EXPECT_EQ(cubit.state().message, "Failed to load chart data");
    EXPECT_EQ(cubit.state().code, "CANDLE_FETCH_ERROR");
    const auto errors = tracked.named(QStringLiteral("List Tile Graph Error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].value(QStringLiteral("symbol")), "AAPL");
    // The tracked error text begins with the exception type, so the event tells which kind of
    // failure occurred.
    EXPECT_TRUE(errors[0].value(QStringLiteral("error")).toString().startsWith(QStringLiteral("ApiException: ")));
    // A failed first load leaves the timer stopped, so ticks bring no retries.
    EXPECT_FALSE(cubit.refreshTimer().isActive());
}

TEST(ListTileGraphCubit, RowsWithoutATickerAskNothingAndRowsOfOneTickerShareARequest)
{
    ApiTestContext api;
    // The reply is delayed by 30ms, so all five rows are built while the first request is still
    // pending. That is the window in which the cache lets them share it.
    api.server.on("GET", "/market/AAPL/candles", listTileGraphCandles(12).after(30ms));
    CandleCache cache;
    // A row without a ticker stays Initial and asks the server for nothing.
    ListTileGraphCubit empty(QString(), cache);
    std::vector<std::unique_ptr<ListTileGraphCubit>> rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back(std::make_unique<ListTileGraphCubit>(QStringLiteral("AAPL"), cache));

    for (const auto &row : rows)
        awaitCondition([&] { return row->state().isLoaded(); });
    // One request in all: five rows of one ticker share it and the empty row adds none.
    EXPECT_EQ(api.server.requests().size(), 1);
    EXPECT_EQ(empty.state().kind, ListTileGraphState::Kind::Initial);
}

TEST(ListTileGraphCubit, ARowGoneMidRequestPublishesNothing)
{
    ApiTestContext api;
    api.server.on("GET", "/market/AAPL/candles", listTileGraphCandles(12).after(50ms));
    CandleCache cache;
    auto cubit = std::make_unique<ListTileGraphCubit>(QStringLiteral("AAPL"), cache);
    // Waits until the request is in flight before the row goes away.
    awaitCondition([&] { return cubit->state().kind == ListTileGraphState::Kind::Loading; });
    // The row is destroyed before its 50ms reply arrives.
    cubit.reset();
    // The late reply still fills the shared cache with its one entry, and it must not touch the
    // deleted cubit.
    awaitCondition([&] { return cache.size() == 1; });
}
