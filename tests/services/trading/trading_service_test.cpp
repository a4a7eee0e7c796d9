/*
 * Drives TradingService against a local test server: each test registers canned replies per method
 * and path, calls the service, awaits the task, then reads back what the server received. The
 * checks cover query strings, path encoding, JSON body key order, and how each malformed reply
 * fails (TypeError, StateError or an ApiException). They also cover which figures are refused
 * before any request goes out. Trade-log reads differ: every failure there turns into an empty
 * list or object instead of an exception.
 */
#include "app/services/trading/trading_service.h"

#include "app/core/errors.h"
#include "app/services/api/api_exception.h"
#include "app/utils/crash_reporter.h"
#include "support/api_test_context.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/journal_replies.h"
#include "support/json_keys.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using Reply = TestServer::Reply;

namespace
{
using JournalReplies::logJson;
using JournalReplies::nested;
using JournalReplies::tradeJson;

// Keeps the trades' ids in reply order, so one comparison checks both which trades were read and
// their order.
std::vector<QString> idsOf(const std::vector<Trade> &trades)
{
    std::vector<QString> ids;
    for (const Trade &trade : trades)
        ids.push_back(trade.id);
    return ids;
}
} // namespace

// The status parameter comes first and limit comes last, whatever order the arguments take; a
// filter left unset adds nothing to the query.
TEST(TradingService, TradeQueriesCarryOnlyTheGivenFiltersInTheirOrder)
{
    ApiTestContext api;
    api.server.on("GET", "/trades", nested(Json::array({ tradeJson("t2"), tradeJson("t1", "CLOSED") })));
    TradingService trading;

    // The arguments run limit, status, ticker and strategy type; the ticker is left unset here.
    const auto trades = awaitTask(trading.getUserTrades(100, QStringLiteral("closed"), std::nullopt, "SHORT_PUT"));
    EXPECT_EQ(idsOf(trades), (std::vector<QString> { "t2", "t1" }));
    EXPECT_EQ(trades[1].status, TradeStatus::CLOSED);
    awaitTask(trading.getTrades(QStringLiteral("BRK.B")));
    awaitTask(trading.getUserTrades());
    // The "&" inside the ticker is sent as %26, so it cannot start a parameter of its own, while
    // the "." in BRK.B goes out unescaped.
    awaitTask(trading.getUserTrades(std::nullopt, QStringLiteral("all"), QStringLiteral("A&B")));

    const auto requests = api.server.requests("GET", "/trades");
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[0].query, "status=closed&strategyType=SHORT_PUT&limit=100");
    EXPECT_EQ(requests[1].query, "ticker=BRK.B");
    // With every filter unset, the query string is empty.
    EXPECT_EQ(requests[2].query, "");
    EXPECT_EQ(requests[3].query, "status=all&ticker=A%26B");
}

// A list reply must have the exact nested shape, and one bad part fails the whole read instead of
// being skipped.
TEST(TradingService, TradeListsFailOnAnyMalformedPart)
{
    ApiTestContext api;
    TradingService trading;
    api.server.on("GET", "/trades", nested(Json::array()));
    EXPECT_TRUE(awaitTask(trading.getUserTrades()).empty());

    // A data object that holds the trades array directly is not the shape nested() builds, so
    // reading it fails with TypeError.
    api.server.on("GET", "/trades", Reply::data(Json { { "trades", Json::array() } }));
    EXPECT_THROW(awaitTask(trading.getUserTrades()), TypeError);
    // A status written "open" rather than in capitals fails with StateError, even though the first
    // trade is well formed.
    api.server.on("GET", "/trades", nested(Json::array({ tradeJson("t1"), tradeJson("t2", "open") })));
    EXPECT_THROW(awaitTask(trading.getUserTrades()), StateError);
    // A bare number in place of a trade object fails the whole read with TypeError.
    api.server.on("GET", "/trades", nested(Json::array({ tradeJson("t1"), 5 })));
    EXPECT_THROW(awaitTask(trading.getUserTrades()), TypeError);

    // An envelope whose data is not an object is a malformed answer.
    api.server.on("GET", "/trades", Reply::data(Json::array()));
    // This failure comes as an ApiException with code PARSE_ERROR, not as the TypeError raised for
    // a bad trade.
    const ApiException error = awaitApiException(trading.getUserTrades());
    EXPECT_EQ(error.code(), "PARSE_ERROR");
    api.server.on("GET", "/trades", Reply::error(401, "UNAUTHORIZED", "Sign in again"));
    // An error reply surfaces as an ApiException that carries the server's own message, for
    // getTrades as well.
    EXPECT_EQ(awaitApiException(trading.getTrades(QStringLiteral("AAPL"))).message(), "Sign in again");
}

// Any success reply counts, whatever its body holds: a bare success flag or a data array.
TEST(TradingService, DeletingAcceptsAnySuccessAnswer)
{
    ApiTestContext api;
    TradingService trading;
    api.server.on("DELETE", "/trades/t1", Reply::json(Json { { "success", true } }));
    EXPECT_NO_THROW(awaitTask(trading.deleteTrade(QStringLiteral("t1"))));
    api.server.on("DELETE", "/trades/t2", Reply::data(Json::array({ 1 })));
    EXPECT_NO_THROW(awaitTask(trading.deleteTrade(QStringLiteral("t2"))));
    // Each delete sends a single request; the t1 route saw one DELETE.
    EXPECT_EQ(api.server.requests("DELETE", "/trades/t1").size(), 1);

    api.server.on("DELETE", "/trades/t3", Reply::error(404, "NOT_FOUND", "Trade not found"));
    const ApiException error = awaitApiException(trading.deleteTrade(QStringLiteral("t3")));
    EXPECT_EQ(error.statusCode(), 404);
    // An id cannot reach another path.
    api.server.on("DELETE", "/trades/..%2Fusers", Reply::json(Json { { "success", true } }));
    // The slash in the id is percent-encoded to %2F, so "../users" stays one path segment under
    // /trades.
    EXPECT_NO_THROW(awaitTask(trading.deleteTrade(QStringLiteral("../users"))));
    EXPECT_EQ(api.server.requests("DELETE", "/trades/..%2Fusers").size(), 1);
}

TEST(TradingService, ClosingSendsTheExitFiguresAndReadsTheClosedTrade)
{
    ApiTestContext api;
    Json closed = tradeJson("t1", "CLOSED");
    closed["closeReason"] = "MANUAL";
    api.server.on("POST", "/trades/t1/close", nested(closed));
    TradingService trading;

    // After the reason, the arguments run notes, commission, exit price and an optional exit date;
    // here the commission is 1.3 and the exit price 0.45.
    const Trade trade
        = awaitTask(trading.closeTrade(QStringLiteral("t1"), TradeCloseReason::MANUAL, std::nullopt, 1.3, 0.45));
    EXPECT_EQ(trade.status, TradeStatus::CLOSED);
    EXPECT_EQ(trade.closeReason, TradeCloseReason::MANUAL);
    awaitTask(trading.closeTrade(QStringLiteral("t1"), TradeCloseReason::STOP_LOSS, QStringLiteral("cut it"), 0, 2));
    awaitTask(trading.closeTrade(
        QStringLiteral("t1"), TradeCloseReason::EXPIRATION, std::nullopt, 0, 0.05, DateTime::utc(2024, 3, 15, 20)));

    const auto requests = api.server.requests("POST", "/trades/t1/close");
    ASSERT_EQ(requests.size(), 3);
    // exitFees is sent as 0.0, though none of the arguments given is a fee.
    EXPECT_EQ(requests[0].json(), Json::parse(R"({"exitPrice": 0.45, "exitCommission": 1.3, "exitFees": 0.0,
        "closeReason": "MANUAL"})"));
    EXPECT_EQ(jsonKeys(requests[0].json()),
        (std::vector<std::string> { "exitPrice", "exitCommission", "exitFees", "closeReason" }));
    // Comparing the dumped text also pins the number format: the whole figures 0 and 2 go out as
    // 0.0 and 2.0, and exitNotes sits between exitFees and closeReason.
    EXPECT_EQ(requests[1].json().dump(),
        R"({"exitPrice":2.0,"exitCommission":0.0,"exitFees":0.0,"exitNotes":"cut it","closeReason":"STOP_LOSS"})");
    // An exit date is sent as UTC ISO 8601 text with milliseconds and a Z suffix.
    EXPECT_EQ(requests[2].json()["exitDate"], "2024-03-15T20:00:00.000Z");

    api.server.on("POST", "/trades/t2/close", Reply::data(Json::object()));
    // A close reply whose data is an empty object, with no trade in it, fails with TypeError.
    EXPECT_THROW(
        awaitTask(trading.closeTrade(QStringLiteral("t2"), TradeCloseReason::OTHER, std::nullopt, 0, 0)), TypeError);
}

TEST(TradingService, LoggingATradeSendsTheEntryInKeyOrder)
{
    ApiTestContext api;
    api.server.on("POST", "/trading/trade-log", nested(logJson("log1")));
    TradingService trading;

    NewTradeLogEntry entry;
    entry.ticker = QStringLiteral("AAPL");
    entry.action = QStringLiteral("buy");
    entry.quantity = 10;
    entry.price = 182.5;
    entry.totalValue = 1825;
    entry.executedAt = DateTime::utc(2024, 3, 1, 14, 30);
    // Commission and notes stay unset on this first entry and are left out of the body.
    EXPECT_EQ(awaitTask(trading.addTradeLogEntry(entry)).id, "log1");
    entry.commission = 1.5;
    entry.notes = QStringLiteral("starter");
    awaitTask(trading.addTradeLogEntry(entry));

    const auto requests = api.server.requests("POST", "/trading/trade-log");
    ASSERT_EQ(requests.size(), 2);
    // Quantity is sent as an integer and totalValue as a double, so 1825 dumps as 1825.0;
    // executedAt is UTC with milliseconds.
    EXPECT_EQ(requests[0].json().dump(),
        R"({"ticker":"AAPL","action":"buy","quantity":10,"price":182.5,"totalValue":1825.0,)"
        R"("executedAt":"2024-03-01T14:30:00.000Z"})");
    // Once set, commission and notes sit between totalValue and executedAt.
    EXPECT_EQ(jsonKeys(requests[1].json()),
        (std::vector<std::string> {
            "ticker", "action", "quantity", "price", "totalValue", "commission", "notes", "executedAt" }));
}

// An entry no real order can be is refused before anything is sent: a ticker outside the watchlist's
// rules, a quantity or a price beyond any order's.
TEST(TradingService, ATradeLogEntryNoOrderCanBeIsNotSent)
{
    ApiTestContext api;
    TradingService trading;
    api.server.on("POST", "/trading/trade-log", nested(logJson("log1")));
    // Builds a buy entry whose totalValue is quantity × price, so only the figure under test is
    // out of range; for example, 10 × 5 = 50.
    const auto entryOf = [](QString ticker, int64_t quantity, double price, std::optional<double> commission = {}) {
        NewTradeLogEntry entry;
        entry.ticker = std::move(ticker);
        entry.action = QStringLiteral("buy");
        entry.quantity = quantity;
        entry.price = price;
        entry.totalValue = double(quantity) * price;
        entry.commission = commission;
        entry.executedAt = DateTime::utc(2024, 3, 1, 14, 30);
        return entry;
    };
    // Each case has one bad figure. The 16-character path fails on its length and the 13-character
    // one on its characters, so length is checked first. A NaN price gets the upper-bound message,
    // and $10,000,000.01 is refused while $10,000,000 passes below.
    const struct {
        const char *name;
        NewTradeLogEntry entry;
        const char *problem;
    } cases[] = {
        { "blank", entryOf(QString(), 10, 5), "A ticker cannot be blank" },
        { "100,000 characters", entryOf(QString(100000, u'A'), 10, 5), "A ticker has at most 15 characters" },
        { "a path", entryOf(QStringLiteral("../../etc/passwd"), 10, 5), "A ticker has at most 15 characters" },
        { "a shorter path",
            entryOf(QStringLiteral("../etc/passwd"), 10, 5),
            "A ticker holds only letters, digits, \".\", \"-\" and \"^\"" },
        { "2^63-1 shares",
            entryOf(QStringLiteral("AAPL"), std::numeric_limits<int64_t>::max(), 5),
            "Quantity can be at most 1,000,000,000 shares" },
        { "no shares", entryOf(QStringLiteral("AAPL"), 0, 5), "Quantity must be at least 1 share" },
        { "1e308 dollars",
            entryOf(QStringLiteral("AAPL"), 10, 1e308),
            "Price per share can be at most $10,000,000.00" },
        { "not a number",
            entryOf(QStringLiteral("AAPL"), 10, std::nan("")),
            "Price per share can be at most $10,000,000.00" },
        { "below 0", entryOf(QStringLiteral("AAPL"), 10, -1), "Price per share cannot be negative" },
        { "a commission of 300 nines",
            entryOf(QStringLiteral("AAPL"), 10, 5, std::stod(std::string(300, '9'))),
            "Commission can be at most $10,000,000.00" },
        { "a commission of a cent more",
            entryOf(QStringLiteral("AAPL"), 10, 5, 10'000'000.01),
            "Commission can be at most $10,000,000.00" },
        { "an infinite commission",
            entryOf(QStringLiteral("AAPL"), 10, 5, std::numeric_limits<double>::infinity()),
            "Commission can be at most $10,000,000.00" },
        { "a commission below 0", entryOf(QStringLiteral("AAPL"), 10, 5, -0.01), "Commission cannot be negative" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Refusals come as a PlainException whose text is compared exactly; a call that returns
        // instead counts as a failure.
        try {
            awaitTask(trading.addTradeLogEntry(c.entry));
            ADD_FAILURE() << "sent";
        } catch (const PlainException &refused) {
            EXPECT_STREQ(refused.what(), c.problem);
        }
    }
    // No refused case reached the server, on any route.
    EXPECT_TRUE(api.server.requests().isEmpty());

    // The largest order there can be goes out.
    awaitTask(trading.addTradeLogEntry(entryOf(QStringLiteral("BRK.A"), 1'000'000'000, 10'000'000, 10'000'000)));
    const auto sent = api.server.requests("POST", "/trading/trade-log");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].json()["commission"], 10'000'000.0);
}

// A close whose exit price or commission no real order can have is refused before anything is sent; an
// exit price of 0 (an option that expired worthless) and the largest figures go out.
TEST(TradingService, ACloseNoOrderCanBeIsNotSent)
{
    ApiTestContext api;
    TradingService trading;
    api.server.on("POST", "/trades/t1/close", nested(tradeJson("t1", "CLOSED")));
    // Three hundred nines parse to about 1e300, a finite double far past the limit.
    const double nines = std::stod(std::string(300, '9'));
    const double infinite = std::numeric_limits<double>::infinity();
    // Exit price is checked before commission, as the last case shows, and NaN fails with the
    // upper-bound message for either figure.
    const struct {
        const char *name;
        double exitPrice, commission;
        const char *problem;
    } cases[] = {
        { "an exit price of 300 nines", nines, 0.65, "Exit price can be at most $10,000,000.00" },
        { "a ten-billion exit price", 10'000'000'000.0, 0.65, "Exit price can be at most $10,000,000.00" },
        { "an infinite exit price", infinite, 0.65, "Exit price can be at most $10,000,000.00" },
        { "an exit price not a number", std::nan(""), 0.65, "Exit price can be at most $10,000,000.00" },
        { "an exit price below 0", -0.01, 0.65, "Exit price cannot be negative" },
        { "a commission of 300 nines", 2.5, nines, "Commission can be at most $10,000,000.00" },
        { "a ten-billion commission", 2.5, 10'000'000'000.0, "Commission can be at most $10,000,000.00" },
        { "a commission not a number", 2.5, std::nan(""), "Commission can be at most $10,000,000.00" },
        { "a commission below 0", 2.5, -1, "Commission cannot be negative" },
        { "both, the price first", nines, nines, "Exit price can be at most $10,000,000.00" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // closeTrade takes the commission before the exit price, the opposite of the order of
            // the case columns.
            awaitTask(trading.closeTrade(
                QStringLiteral("t1"), TradeCloseReason::MANUAL, std::nullopt, c.commission, c.exitPrice));
            ADD_FAILURE() << "sent";
        } catch (const PlainException &refused) {
            EXPECT_STREQ(refused.what(), c.problem);
        }
    }
    EXPECT_TRUE(api.server.requests().isEmpty());

    awaitTask(trading.closeTrade(QStringLiteral("t1"), TradeCloseReason::EXPIRATION, std::nullopt, 0, 0));
    awaitTask(trading.closeTrade(QStringLiteral("t1"), TradeCloseReason::MANUAL, std::nullopt, 10'000'000, 10'000'000));
    const auto sent = api.server.requests("POST", "/trades/t1/close");
    ASSERT_EQ(sent.size(), 2);
    // The limit itself, $10,000,000, passes for both figures, so both bounds are inclusive.
    EXPECT_EQ(sent[1].json()["exitPrice"], 10'000'000.0);
    EXPECT_EQ(sent[1].json()["exitCommission"], 10'000'000.0);
}

TEST(TradingService, TradeLogReadsAsEmptyOnAnyFailure)
{
    ApiTestContext api;
    TradingService trading;
    // Reports left by earlier tests are cleared, so the check at the end sees only this test's
    // reports.
    CrashReporter::instance().clearReports();
    api.server.on("GET", "/trading/trade-log", nested(Json::array({ logJson("a"), logJson("b") })));
    const auto entries = awaitTask(trading.getTradeLog());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].id, "b");
    // getTradeLog sends no query parameters.
    EXPECT_TRUE(api.server.requests("GET", "/trading/trade-log").last().query.isEmpty());

    Json badEntry = logJson("c");
    // A quantity written as 10.0 instead of as an integer makes the entry unreadable.
    badEntry["quantity"] = 10.0;
    // Each failure, from a wrong shape to a server error or a dropped connection, yields an empty
    // list; a single bad entry empties the whole list rather than being skipped.
    const QList<Reply> failures = {
        nested(Json::object()),
        nested(nullptr),
        Reply::data(Json::object()),
        nested(Json::array({ logJson("a"), badEntry })),
        Reply::data(Json::array()),
        Reply::error(500, "SERVER_ERROR", "down"),
        Reply::dropped(),
    };
    for (const Reply &failure : failures) {
        api.server.on("GET", "/trading/trade-log", failure);
        EXPECT_TRUE(awaitTask(trading.getTradeLog()).empty()) << failure.body.toStdString();
    }
    // These failures are swallowed without filing any crash report.
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}

TEST(TradingService, TradeLogStatsPassThroughOrReadAsEmpty)
{
    ApiTestContext api;
    TradingService trading;
    const Json stats = Json::parse(R"({"totalTrades": 12, "winRate": 0.58, "byTicker": {"AAPL": 3}})");
    api.server.on("GET", "/trading/trade-log/stats", nested(stats));
    // The stats object comes back unchanged, key order included.
    EXPECT_EQ(awaitTask(trading.getTradeLogStats()), stats);
    EXPECT_EQ(jsonKeys(awaitTask(trading.getTradeLogStats())), jsonKeys(stats));

    // An array, a null, the object outside the nested shape or a dropped connection each read as
    // an empty object.
    for (const Reply &failure :
        { nested(Json::array()), nested(nullptr), Reply::data(Json::object()), Reply::dropped() }) {
        api.server.on("GET", "/trading/trade-log/stats", failure);
        EXPECT_EQ(awaitTask(trading.getTradeLogStats()), Json::object());
    }
}

TEST(TradingService, SharedTradeByItsIdentifier)
{
    ApiTestContext api;
    const Json shared = Json::parse(R"({"id": "abc", "userId": "u2", "ticker": "SPY", "strategy": "iron_condor",
        "tradeData": {"price": 1.2}, "isPublic": true})");
    api.server.on("GET", "/trading/shared-trades/abc", nested(shared));
    TradingService trading;
    const SharedTrade trade = awaitTask(trading.getSharedTrade(QStringLiteral("abc")));
    // The snake_case strategy name reads as title-cased words.
    EXPECT_EQ(trade.strategyDisplayName(), "Iron Condor");
    EXPECT_EQ(trade.tradeData["price"], 1.2);

    api.server.on("GET", "/trading/shared-trades/gone", nested(nullptr));
    // A null in place of the shared trade fails with TypeError rather than giving an empty result.
    EXPECT_THROW(awaitTask(trading.getSharedTrade(QStringLiteral("gone"))), TypeError);
}

TEST(TradingService, StrategyFiltersAreTheEnvelopesOwnList)
{
    ApiTestContext api;
    const Json filters = Json::parse(R"([{"id": "f1", "userId": "u1", "strategyType": "SHORT_PUT"},
        {"id": "f2", "userId": "u1", "strategyType": "LONG_CALL", "enabled": false}])");
    // Unlike trades, the filters are the data array itself, not wrapped by nested().
    api.server.on("GET", "/trading/strategy-filters", Reply::data(filters));
    TradingService trading;
    const auto read = awaitTask(trading.getStrategyFilters());
    ASSERT_EQ(read.size(), 2u);
    // A filter with no enabled field reads as enabled.
    EXPECT_TRUE(read[0].enabled);
    EXPECT_EQ(read[1].strategyType, "LONG_CALL");
    EXPECT_FALSE(read[1].enabled);
    EXPECT_EQ(awaitTask(trading.getUserStrategyFilters()).size(), 2u);
    // getUserStrategyFilters reads the same route, with one request per call.
    EXPECT_EQ(api.server.requests("GET", "/trading/strategy-filters").size(), 2);

    api.server.on("GET", "/trading/strategy-filters", Reply::data(Json { { "data", filters } }));
    // Wrapping the list in a further data object is a parse error.
    EXPECT_EQ(awaitApiException(trading.getStrategyFilters()).code(), "PARSE_ERROR");
}
