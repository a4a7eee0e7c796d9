#include "app/features/trading/blocs/trading_cubit.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/journal_replies.h"
#include "support/poisoned_box.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;
using Kind = TradingStateV2::Kind;

namespace
{
using JournalReplies::logJson;
using JournalReplies::nested;
using JournalReplies::tradeJson;

NewTradeLogEntry buy(const char *ticker)
{
    return NewTradeLogEntry { ticker, "buy", 10, 182.5, 1825.0, std::nullopt, std::nullopt, DateTime::utc(2024, 3, 1) };
}

class TradingCubitTest : public testing::Test
{
protected:
    ApiTestContext api;
    TradingCubit cubit;
    std::vector<TradingStateV2> states;

    TradingCubitTest()
    {
        QObject::connect(&cubit, &StateHolder::stateChanged, [this] { states.push_back(cubit.state()); });
    }

    std::vector<Kind> kinds() const
    {
        std::vector<Kind> result;
        for (const TradingStateV2 &state : states)
            result.push_back(state.kind);
        return result;
    }
};
} // namespace

TEST_F(TradingCubitTest, ARefusedCloseEndsInTheErrorStateAndTheNextCloseStillRuns)
{
    api.server.on("POST",
        "/trades/t1/close",
        { Reply::error(400, "TRADE_CLOSED", "Trade is already closed"), nested(tradeJson("t1", "CLOSED")) });
    cubit.closeTrade(QStringLiteral("t1"), 2.1, 0.65, std::nullopt, TradeCloseReason::PROFIT_TARGET);
    awaitIdle(cubit);
    EXPECT_EQ(kinds(), (std::vector { Kind::Loading, Kind::Error }));
    EXPECT_EQ(cubit.state().message, "ApiException: [TRADE_CLOSED] Trade is already closed (HTTP 400)");

    // From QML: the reason by name, notes given.
    cubit.closeTrade(QStringLiteral("t1"), 2.1, 0.65, QVariant(QStringLiteral("done")), QStringLiteral("ROLLED"));
    awaitIdle(cubit);
    EXPECT_EQ(kinds(), (std::vector { Kind::Loading, Kind::Error, Kind::Loading, Kind::TradeClosed }));
    ASSERT_TRUE(cubit.state().trade);
    EXPECT_EQ(cubit.state().trade->status, TradeStatus::CLOSED);
    const Json body = api.server.requests("POST", "/trades/t1/close").last().json();
    EXPECT_EQ(body["closeReason"], "ROLLED");
    EXPECT_EQ(body["exitNotes"], "done");
    EXPECT_EQ(body["exitFees"], 0.0);
}

TEST_F(TradingCubitTest, EachRecordPublishesLoadingAndItsOwnResult)
{
    Json second = logJson("b");
    api.server.on("POST", "/trading/trade-log", { nested(logJson("a")), nested(second) });
    cubit.addTradeLogEntry(buy("AAPL"));
    awaitIdle(cubit);
    cubit.addTradeLogEntry(buy("MSFT"));
    awaitIdle(cubit);
    EXPECT_EQ(kinds(),
        (std::vector { Kind::Loading, Kind::TradeLogEntryCreated, Kind::Loading, Kind::TradeLogEntryCreated }));
    EXPECT_EQ(states[1].entry->id, "a");
    EXPECT_EQ(states[3].entry->id, "b");
}

TEST_F(TradingCubitTest, TheLogAndThenItsStatistics)
{
    const Json stats = { { "totalTrades", 2 }, { "winRate", 0.5 } };
    api.server.on("GET", "/trading/trade-log", nested(Json::array({ logJson("a"), logJson("b") })));
    api.server.on("GET", "/trading/trade-log/stats", nested(stats));
    cubit.loadTradeLog();
    awaitIdle(cubit);
    EXPECT_EQ(kinds(), (std::vector { Kind::Loading, Kind::TradeLogLoaded }));
    ASSERT_EQ(cubit.state().entries.size(), 2u);
    EXPECT_EQ(cubit.state().entries[1].id, "b");
    EXPECT_EQ(cubit.state().stats, stats);
    ASSERT_EQ(api.server.requests().size(), 2);
    EXPECT_EQ(api.server.requests()[0].path, "/trading/trade-log");

    // An empty log is a loaded log without entries.
    api.server.on("GET", "/trading/trade-log", nested(Json::array()));
    cubit.loadTradeLog();
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().kind, Kind::TradeLogLoaded);
    EXPECT_TRUE(cubit.state().entries.empty());
}

TEST_F(TradingCubitTest, ALogThatCannotBeReadIsAnErrorNotAnEmptyLog)
{
    struct Case {
        Reply log;
        Reply stats;
        const char *message;
    };
    const Case cases[] = {
        { Reply::error(500, "SERVER_ERROR", "down"),
            nested(Json::object()),
            "ApiException: [SERVER_ERROR] down (HTTP 500)" },
        { nested(Json::object()), nested(Json::object()), "ApiException: [PARSE_ERROR] The trade log is not a list" },
        { nested(Json::array()),
            Reply::error(503, "UNAVAILABLE", "later"),
            "ApiException: [UNAVAILABLE] later (HTTP 503)" },
    };
    for (const Case &c : cases) {
        states.clear();
        api.server.on("GET", "/trading/trade-log", c.log);
        api.server.on("GET", "/trading/trade-log/stats", c.stats);
        cubit.loadTradeLog();
        awaitIdle(cubit);
        EXPECT_EQ(kinds(), (std::vector { Kind::Loading, Kind::Error }));
        EXPECT_EQ(cubit.state().message, c.message);
    }
}

TEST(TradingCubitLifetime, DestroyedMidRequestPublishesNothingMore)
{
    ApiTestContext api;
    api.server.on(
        "GET", "/trading/trade-log", nested(Json::array({ logJson("a") })).after(std::chrono::milliseconds(200)));
    PoisonedBox<TradingCubit> box;
    TradingCubit *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->loadTradeLog();
    box.destroy();
    processEvents(std::chrono::milliseconds(400));
    EXPECT_EQ(published, 1); // Loading only
}
