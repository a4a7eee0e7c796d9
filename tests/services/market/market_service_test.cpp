/*
 * Tests for MarketService, which calls the market endpoints and turns every failure into a fixed
 * empty result instead of throwing. The tests check the queries sent, that quote, indices,
 * breadth, indicator and mover objects are returned unchanged, how sector lists and the
 * market-open flag are read, and that one unreadable candle empties the whole list. The last test
 * runs every call against every kind of failure and requires no crash report and no log lines
 * beyond the request traces.
 */
#include "app/services/market/market_service.h"

#include "app/utils/crash_reporter.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <functional>

using Reply = TestServer::Reply;

namespace
{
// The id joins ticker and date, e.g. "AAPL-2024-03-04". The volume kind decides whether the candle
// can be read.
Json marketCandleJson(const char *ticker, const char *date, const Json &volume)
{
    return Json { { "id", std::string(ticker) + "-" + date },
        { "ticker", ticker },
        { "date", date },
        { "open", 10 },
        { "high", 11.5 },
        { "low", 9.5 },
        { "close", 11 },
        { "volume", volume } };
}

// Walks the object's keys in iteration order against the listed order, so the key set and the
// order must both match and every value must be an empty array; an object with fewer or more keys
// fails the size check at once.
bool isEmptyObjectOfLists(const Json &value, const std::vector<std::string> &keys)
{
    if (!value.is_object() || value.size() != keys.size())
        return false;
    size_t i = 0;
    for (const auto &[key, list] : value.items())
        if (key != keys[i++] || list != Json::array())
            return false;
    return true;
}
} // namespace

// getCandles and getMarketCandles both ask for a year of daily candles, and getMarketCandles
// fetches the SPY ticker.
TEST(MarketService, CandlesAskForOneYearOfDays)
{
    ApiTestContext api;
    api.server.on("GET",
        "/market/AAPL/candles",
        Reply::data(Json::array(
            { marketCandleJson("AAPL", "2024-03-04", 1200), marketCandleJson("AAPL", "2024-03-05", "1300") })));
    api.server.on(
        "GET", "/market/SPY/candles", Reply::data(Json::array({ marketCandleJson("SPY", "2024-03-05", 99) })));
    MarketService market;

    const auto candles = awaitTask(market.getCandles(QStringLiteral("AAPL")));
    ASSERT_EQ(candles.size(), 2u);
    // An integer volume and a string volume both read as BigInt.
    EXPECT_EQ(candles[0].volume, BigInt(1200));
    EXPECT_EQ(candles[1].volume, BigInt(1300));
    EXPECT_EQ(api.server.requests("GET", "/market/AAPL/candles").last().query, "period=1y&interval=1d");
    const auto spy = awaitTask(market.getMarketCandles());
    ASSERT_EQ(spy.size(), 1u);
    EXPECT_EQ(spy[0].ticker, "SPY");
    EXPECT_EQ(api.server.requests("GET", "/market/SPY/candles").last().query, "period=1y&interval=1d");
}

// The second candle's float volume makes the entire list come back empty, not just that candle
// dropped.
TEST(MarketService, OneUnreadableCandleEmptiesTheList)
{
    ApiTestContext api;
    api.server.on("GET",
        "/market/AAPL/candles",
        Reply::data(Json::array(
            { marketCandleJson("AAPL", "2024-03-04", 1200), marketCandleJson("AAPL", "2024-03-05", 1200.0) })));
    CrashReporter::instance().clearReports();
    ConsoleCapture console;
    EXPECT_TRUE(awaitTask(MarketService().getCandles(QStringLiteral("AAPL"))).empty());
    // No crash report is filed, and the loop below checks that the raw value 1200 appears in no
    // log line.
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
    for (const QString &line : console.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("1200"))) << line.toStdString();
}

TEST(MarketService, ObjectsComeBackUnchangedWithTheirQueries)
{
    ApiTestContext api;
    const Json quote { { "price", 185.5 }, { "volume", 1000 }, { "changePercent", -1.2 } };
    const Json movers { { "gainers", Json::array({ Json { { "ticker", "AMD" } } }) },
        { "losers", Json::array() },
        { "mostActive", Json::array() } };
    const Json breadth { { "advances", 300 }, { "declines", 200 }, { "unchanged", 3 }, { "ratio", 1.5 } };
    api.server.on("GET", "/market/AAPL/quote", Reply::data(quote));
    // The indices request sends no query, while indicators and movers each send a fixed one.
    api.server.on("GET", "/market/indices", Reply::data(Json { { "SPY", Json { { "price", 510 } } } }));
    api.server.on("GET", "/market/breadth", Reply::data(breadth));
    api.server.on("GET", "/market/indicators", Reply::data(Json { { "overbought", Json::array() } }));
    api.server.on("GET", "/market/movers", Reply::data(movers));
    MarketService market;

    EXPECT_EQ(awaitTask(market.getQuote(QStringLiteral("AAPL"))), quote);
    EXPECT_EQ(awaitTask(market.getMarketIndices())["SPY"]["price"], 510);
    EXPECT_EQ(awaitTask(market.getMarketBreadth()), breadth);
    EXPECT_EQ(awaitTask(market.getTechnicalIndicators()), Json({ { "overbought", Json::array() } }));
    EXPECT_EQ(api.server.requests("GET", "/market/indicators").last().query, "limit=20");
    EXPECT_EQ(awaitTask(market.getMarketMovers()), movers);
    EXPECT_EQ(api.server.requests("GET", "/market/movers").last().query, "type=all&limit=20");
    EXPECT_EQ(api.server.requests("GET", "/market/indices").last().query, "");
}

TEST(MarketService, SectorPerformance)
{
    ApiTestContext api;
    const Json sector { { "name", "Technology" },
        { "companies", Json::array({ Json { { "name", "AAPL" }, { "value", 3e12 } } }) } };
    // Three replies in turn: a list with one sector, null data, and a list whose only element is a
    // number. The last two both give an empty vector.
    api.server.on("GET",
        "/market/sectors",
        { Reply::data(Json::array({ sector })), Reply::data(nullptr), Reply::data(Json::array({ 1 })) });
    MarketService market;
    EXPECT_EQ(awaitTask(market.getSectorPerformance()), std::vector<Json> { sector });
    EXPECT_TRUE(awaitTask(market.getSectorPerformance()).empty());
    EXPECT_TRUE(awaitTask(market.getSectorPerformance()).empty());
}

TEST(MarketService, MarketIsOpenOnlyForTheBooleanTrue)
{
    // Only the JSON boolean true counts as open: the string "true", null, a missing key, null data
    // and a 503 error all give false.
    const std::vector<std::pair<Reply, bool>> cases {
        { Reply::data(Json { { "isOpen", true } }), true },
        { Reply::data(Json { { "isOpen", false } }), false },
        { Reply::data(Json { { "isOpen", "true" } }), false },
        { Reply::data(Json { { "isOpen", nullptr } }), false },
        { Reply::data(Json { { "session", "regular" } }), false },
        { Reply::data(nullptr), false },
        { Reply::error(503, "UNAVAILABLE", "maintenance"), false },
    };
    for (const auto &[reply, open] : cases) {
        // A fresh context per case, so each reply is the only route for /market/status.
        ApiTestContext api;
        api.server.on("GET", "/market/status", reply);
        EXPECT_EQ(awaitTask(MarketService().isMarketOpen()), open) << reply.body.toStdString();
    }
}

// Every call gives its fixed empty result on a 404, a 500, a malformed body or data of the wrong
// kind, and neither logs nor reports it.
TEST(MarketService, FailuresGiveFixedEmptyResultsSilently)
{
    using Check = std::function<bool(MarketService &)>;
    // Each entry pairs the path that will be made to fail with a check that the matching call
    // returned its empty result.
    const std::vector<std::pair<QString, Check>> calls {
        { "/market/AAPL/quote", [](MarketService &m) { return !awaitTask(m.getQuote(QStringLiteral("AAPL"))); } },
        { "/market/AAPL/candles",
            [](MarketService &m) { return awaitTask(m.getCandles(QStringLiteral("AAPL"))).empty(); } },
        { "/market/SPY/candles", [](MarketService &m) { return awaitTask(m.getMarketCandles()).empty(); } },
        { "/market/indices", [](MarketService &m) { return awaitTask(m.getMarketIndices()) == Json::object(); } },
        { "/market/breadth",
            [](MarketService &m) {
                const Json breadth = awaitTask(m.getMarketBreadth());
                // The dumped text is compared exactly, so the three counts must be the integer 0
                // and the ratio the float 0.0, in this key order.
                return breadth.dump() == R"({"advances":0,"declines":0,"unchanged":0,"ratio":0.0})";
            } },
        { "/market/indicators",
            [](MarketService &m) {
                // On failure, indicators give ten empty lists under these keys, in this order.
                return isEmptyObjectOfLists(awaitTask(m.getTechnicalIndicators()),
                    { "overbought",
                        "oversold",
                        "nearSMA50Above",
                        "nearSMA50Below",
                        "nearSMA200Above",
                        "nearSMA200Below",
                        "newHighs",
                        "newLows",
                        "volumeSpikes",
                        "lowVolume" });
            } },
        { "/market/sectors", [](MarketService &m) { return awaitTask(m.getSectorPerformance()).empty(); } },
        { "/market/movers",
            [](MarketService &m) {
                return isEmptyObjectOfLists(awaitTask(m.getMarketMovers()), { "gainers", "losers", "mostActive" });
            } },
        { "/market/status", [](MarketService &m) { return !awaitTask(m.isMarketOpen()); } },
    };
    // A 404 error envelope, an HTML 500, a 200 whose body does not parse, and an array where
    // another kind is expected.
    const std::vector<std::pair<const char *, Reply>> failures {
        { "404", Reply::error(404, "NOT_FOUND", "Unknown") },
        { "500", Reply::text(500, "<html>oops</html>", "text/html") },
        { "malformed", Reply::text(200, "{not json", "application/json") },
        { "wrong kind", Reply::data(Json::array({ 1, 2 })) },
    };
    // Every failure is run against every call, 4 × 9 = 36 runs, each with a fresh server, crash
    // reporter, console capture and service.
    for (const auto &[failure, reply] : failures) {
        for (const auto &[path, check] : calls) {
            ApiTestContext api;
            api.server.on("GET", path, reply);
            CrashReporter::instance().clearReports();
            ConsoleCapture console;
            MarketService market;
            EXPECT_TRUE(check(market)) << failure << " " << path.toStdString();
            EXPECT_TRUE(CrashReporter::instance().reports().empty()) << failure << " " << path.toStdString();
            // Only the request-trace lines, recognised by these prefixes, may appear; any other
            // line counts as logging the failure.
            for (const QString &line : console.lines())
                EXPECT_TRUE(line.startsWith(QStringLiteral("GET ")) || line.startsWith(QStringLiteral("API Response"))
                    || line.startsWith(QStringLiteral("Request headers"))
                    || line.startsWith(QStringLiteral("Token from")))
                    << line.toStdString();
        }
    }
}
