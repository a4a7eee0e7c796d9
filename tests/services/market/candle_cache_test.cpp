/*
 * Tests for CandleCache: concurrent asks for one ticker share a single server request, a kept
 * entry is served while it is younger than the age asked, and failed fetches reach every waiting
 * asker but are not kept. Past its capacity the cache drops the oldest entry, and an answer
 * arriving after the cache is destroyed still reaches its task. Each test scripts the test
 * server's replies, pins the clock where age matters, and counts the recorded requests to see
 * which asks reached the network.
 */
#include "app/services/market/candle_cache.h"

#include "app/services/api/api_exception.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/market_replies.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// Every ask uses this same range, so only the ticker differs between keys. Where the clock is
// pinned, `to` is also the current time, so a fresh entry's fetchedAt equals it.
const DateTime from = DateTime::utc(2026, 2, 1);
const DateTime to = DateTime::utc(2026, 3, 3, 12);

// The default age of 6 minutes is the limit that the freshness test probes on both sides.
QCoro::Task<CandleCache::Entry> ask(CandleCache &cache, const char *ticker, std::chrono::milliseconds maxAge = 6min)
{
    return cache.get(QString::fromLatin1(ticker), from, to, maxAge);
}
} // namespace

TEST(CandleCache, AskersOfOneKeyShareOneRequest)
{
    ApiTestContext api;
    PinnedClock clock(to);
    // The 50ms delay keeps the first request in flight while the other four asks are made, so they
    // can only be answered by joining it.
    api.server.on("GET",
        "/market/AAPL/candles",
        Reply::data(Json::array({ candleJson("AAPL", "2026-03-02"), candleJson("AAPL", "2026-03-03") })).after(50ms));
    CandleCache cache;

    std::vector<QCoro::Task<CandleCache::Entry>> asks;
    // All five tasks are created before any is awaited, so every one of them starts while the
    // fetch is still pending.
    for (int i = 0; i < 5; ++i)
        asks.push_back(ask(cache, "AAPL"));
    for (auto &task : asks) {
        const CandleCache::Entry entry = awaitTask(std::move(task));
        EXPECT_EQ(entry.candles.size(), 2u);
        EXPECT_EQ(entry.fetchedAt, to);
    }
    const auto requests = api.server.requests("GET", "/market/AAPL/candles");
    ASSERT_EQ(requests.size(), 1);
    // `to` is 12:00 on 2026-03-03, but the query carries only the calendar day; the time of day is
    // dropped.
    EXPECT_EQ(requests[0].query, "startDate=2026-02-01&endDate=2026-03-03");
}

TEST(CandleCache, KeptCopiesServeWhileYoungerThanTheAgeAsked)
{
    ApiTestContext api;
    PinnedClock clock(to);
    // The replies are served in order, close 11 and then close 12, so seeing 12 proves the cache
    // went back to the server.
    api.server.on("GET",
        "/market/AAPL/candles",
        { Reply::data(Json::array({ candleJson("AAPL", "2026-03-02", 11) })),
            Reply::data(Json::array({ candleJson("AAPL", "2026-03-03", 12) })) });
    CandleCache cache;

    awaitTask(ask(cache, "AAPL"));
    // At 5min59s the entry is one second short of the 6min limit, so the kept copy with close 11
    // is served.
    clock.set(to.addMicroseconds(std::chrono::microseconds(5min + 59s).count()));
    EXPECT_EQ(awaitTask(ask(cache, "AAPL")).candles[0].close, 11);
    EXPECT_EQ(api.server.requests("GET", "/market/AAPL/candles").size(), 1);

    // At exactly 6min the entry counts as too old: an age equal to the limit is not younger than
    // it, so the cache refetches.
    clock.set(to.addMicroseconds(std::chrono::microseconds(6min).count()));
    const CandleCache::Entry fresh = awaitTask(ask(cache, "AAPL"));
    EXPECT_EQ(fresh.candles[0].close, 12);
    EXPECT_EQ(fresh.fetchedAt, clock.now());
    EXPECT_EQ(api.server.requests("GET", "/market/AAPL/candles").size(), 2);
}

TEST(CandleCache, FailuresReachEveryAskerAndAreNotKept)
{
    ApiTestContext api;
    // The 404 arrives after 30ms, so both asks below wait on the same failed request; the second
    // reply is only reached by a later, separate fetch.
    api.server.on("GET",
        "/market/AAPL/candles",
        { Reply::error(404, "NOT_FOUND", "No such ticker").after(30ms),
            Reply::data(Json::array({ candleJson("AAPL", "2026-03-03") })) });
    CandleCache cache;

    auto first = ask(cache, "AAPL");
    auto second = ask(cache, "AAPL");
    EXPECT_THROW(awaitTask(std::move(first)), ApiException);
    EXPECT_THROW(awaitTask(std::move(second)), ApiException);
    // A failed fetch leaves no entry behind, so the next ask goes back to the server.
    EXPECT_EQ(cache.size(), 0u);

    EXPECT_EQ(awaitTask(ask(cache, "AAPL")).candles.size(), 1u);
    EXPECT_EQ(api.server.requests("GET", "/market/AAPL/candles").size(), 2);
}

TEST(CandleCache, PastItsCapacityTheOldestCopyGoes)
{
    ApiTestContext api;
    PinnedClock clock(to);
    for (const char *ticker : { "AAPL", "MSFT", "NVDA" })
        api.server.on("GET",
            QStringLiteral("/market/%1/candles").arg(QLatin1String(ticker)),
            Reply::data(Json::array({ candleJson(ticker, "2026-03-03") })));
    // Capacity 2: the third ticker must push out one of the first two.
    CandleCache cache(2);

    // The clock advances one second between fetches so each entry gets a distinct fetch time; the
    // 1h age keeps every entry fresh, so only eviction can force a refetch.
    awaitTask(ask(cache, "AAPL", 1h));
    clock.set(to.addMicroseconds(std::chrono::microseconds(1s).count()));
    awaitTask(ask(cache, "MSFT", 1h));
    clock.set(to.addMicroseconds(std::chrono::microseconds(2s).count()));
    awaitTask(ask(cache, "NVDA", 1h));
    EXPECT_EQ(cache.size(), 2u);

    // MSFT is still kept (one request in total), while AAPL, the oldest, was dropped and costs a
    // second request.
    awaitTask(ask(cache, "MSFT", 1h));
    awaitTask(ask(cache, "AAPL", 1h));
    EXPECT_EQ(api.server.requests("GET", "/market/MSFT/candles").size(), 1);
    EXPECT_EQ(api.server.requests("GET", "/market/AAPL/candles").size(), 2);
}

TEST(CandleCache, AnAnswerArrivingAfterTheCacheIsGoneIsStillDelivered)
{
    ApiTestContext api;
    api.server.on(
        "GET", "/market/AAPL/candles", Reply::data(Json::array({ candleJson("AAPL", "2026-03-03") })).after(50ms));
    // The cache is on the heap so it can be destroyed while its 50ms request is still pending.
    auto cache = std::make_unique<CandleCache>();
    auto task = ask(*cache, "AAPL");
    // The cache is destroyed before the task is awaited; the task must still complete with the
    // server's candle.
    cache.reset();
    EXPECT_EQ(awaitTask(std::move(task)).candles.size(), 1u);
}
