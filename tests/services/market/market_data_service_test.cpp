/*
 * Tests for MarketDataService: dateText renders a DateTime's own calendar day, and candle queries
 * carry only the dates that were given. The service logs debug lines while fetching and parsing.
 * Its failures reach the caller as FormatError, TypeError or ApiException, depending on whether
 * the problem is a field's kind, an element's kind or the server's answer. The helpers vary a
 * single field (volume, fiscalYear) so a test can pick an accepted or a rejected kind.
 */
#include "app/services/market/market_data_service.h"

#include "app/core/errors.h"
#include "app/services/api/api_exception.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
// The volume may be given as an integer (1200) or as a string ("1300"), and both read as BigInt; a
// float such as 1200.0 makes getCandles throw FormatError.
Json candleJson(const Json &volume)
{
    return Json { { "id", "c-1" },
        { "ticker", "AAPL" },
        { "open", 1 },
        { "high", 2 },
        { "low", 0.5 },
        { "close", 1.5 },
        { "volume", volume } };
}

// The string "2024" reads; a list that also holds the number 2024 makes getEarnings throw
// TypeError. actualRevenue is text that reads as a double.
Json earningsJson(const Json &fiscalYear)
{
    return Json { { "id", "r-1" },
        { "companyId", "c-1" },
        { "ticker", "AAPL" },
        { "period", "Q1" },
        { "fiscalYear", fiscalYear },
        { "actualRevenue", "119575000000" } };
}
} // namespace

TEST(MarketDataService, DateTextIsTheDateTimesOwnCalendarDay)
{
    // 23:59 UTC is still the 5th, and 00:01 local is still the 31st: the day is taken in the
    // DateTime's own zone, with no conversion.
    EXPECT_EQ(MarketDataService::dateText(DateTime::utc(2024, 3, 5, 23, 59)), "2024-03-05");
    EXPECT_EQ(MarketDataService::dateText(DateTime::local(2024, 12, 31, 0, 1)), "2024-12-31");
    // The year is not padded to four digits: 987 stays "987".
    EXPECT_EQ(MarketDataService::dateText(DateTime::utc(987, 1, 9)), "987-01-09");
}

TEST(MarketDataService, CandleQueriesCarryOnlyTheDatesGiven)
{
    ApiTestContext api;
    api.server.on("GET", "/market/AAPL/candles", Reply::data(Json::array({ candleJson(1200), candleJson("1300") })));
    MarketDataService service;
    const QString ticker = QStringLiteral("AAPL");
    // start is local and end is UTC at 20:00; each still becomes just its own date in the query.
    const DateTime start = DateTime::local(2023, 3, 5), end = DateTime::utc(2024, 3, 5, 20);

    ConsoleCapture console;
    const auto candles = awaitTask(service.getCandles(ticker, start, end));
    ASSERT_EQ(candles.size(), 2u);
    EXPECT_EQ(candles[1].volume, BigInt(1300));
    // With no start, the startDate parameter is left out entirely. With neither date given, the
    // query is the empty string.
    awaitTask(service.getCandles(ticker, std::nullopt, end));
    awaitTask(service.getCandles(ticker, start));
    awaitTask(service.getCandles(ticker));
    QStringList queries;
    for (const auto &request : api.server.requests("GET", "/market/AAPL/candles"))
        queries.append(request.query);
    EXPECT_EQ(queries,
        QStringList({ "startDate=2023-03-05&endDate=2024-03-05", "endDate=2024-03-05", "startDate=2023-03-05", "" }));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] MarketDataServiceV2: Fetching candles for AAPL")));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] MarketDataServiceV2: Received 2 candles for AAPL")));
    EXPECT_TRUE(
        console.lines().contains(QStringLiteral("[D] MarketDataServiceV2: Parsed 2 CandleV2 objects for AAPL")));
}

TEST(MarketDataService, FailuresReachTheCaller)
{
    ApiTestContext api;
    // The second candle's volume, 1200.0, is a float, which makes the whole call fail with
    // FormatError.
    api.server.on("GET", "/market/AAPL/candles", Reply::data(Json::array({ candleJson(1200), candleJson(1200.0) })));
    // An element that is a bare number rather than an object gives TypeError.
    api.server.on("GET", "/market/MSFT/candles", Reply::data(Json::array({ 5 })));
    api.server.on("GET", "/market/GONE/candles", Reply::error(404, "NOT_FOUND", "Unknown ticker"));
    api.server.on("GET", "/market/ODD/candles", Reply::data(Json { { "candles", Json::array() } }));
    api.server.on("GET", "/market/BAD/candles", Reply::text(500, "<html>", "text/html"));
    api.server.on(
        "GET", "/market/AAPL/earnings", Reply::data(Json::array({ earningsJson("2024"), earningsJson(2024) })));
    api.server.on("GET", "/market/MSFT/earnings", Reply::data(Json::array({ earningsJson("2024") })));
    MarketDataService service;
    ConsoleCapture console;

    EXPECT_THROW(awaitTask(service.getCandles(QStringLiteral("AAPL"))), FormatError);
    EXPECT_THROW(awaitTask(service.getCandles(QStringLiteral("MSFT"))), TypeError);
    // Returns the status code of the ApiException thrown, or nullopt if the call succeeds.
    const auto statusOf = [&](const char *ticker) -> std::optional<int> {
        try {
            awaitTask(service.getCandles(QString::fromLatin1(ticker)));
        } catch (const ApiException &error) {
            return error.statusCode();
        }
        return std::nullopt;
    };
    EXPECT_EQ(statusOf("GONE"), 404);
    EXPECT_EQ(statusOf("ODD"), 200); // not a list: the client's parse failure
    // An HTML body with status 500 still comes back as an ApiException carrying 500.
    EXPECT_EQ(statusOf("BAD"), 500);

    EXPECT_THROW(awaitTask(service.getEarnings(QStringLiteral("AAPL"))), TypeError);
    const auto earnings = awaitTask(service.getEarnings(QStringLiteral("MSFT")));
    ASSERT_EQ(earnings.size(), 1u);
    EXPECT_EQ(earnings[0].actualRevenue, 119575000000.0);
}
