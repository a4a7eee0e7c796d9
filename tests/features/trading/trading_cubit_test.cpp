/*
 * Tests TradingCubit against a scripted test server. Each case queues replies for an endpoint,
 * calls one of the cubit's load, record, close or open methods, and waits with awaitIdle. It then
 * checks the published states, the request bodies and the row lists the view reads. The fixture
 * copies every state published through StateHolder::stateChanged, so kinds() gives the ordered
 * transitions. The trade log and the journal's trades publish through that same signal but are
 * read separately, through state() and journalTrades(). Several cases rely on this to show that
 * one failing leaves the other as it was.
 */
#include "app/features/trading/blocs/trading_cubit.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/journal_replies.h"
#include "support/poisoned_box.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;
using TradingKind = TradingStateV2::Kind;

namespace
{
using JournalReplies::logJson;
using JournalReplies::nested;
using JournalReplies::tradeJson;

// Builds entries that differ only by ticker: the same "buy" value, the same numbers (1825.0 is 10
// × 182.5), both optional fields empty and a fixed UTC date.
NewTradeLogEntry buy(const char *ticker)
{
    return NewTradeLogEntry { ticker, "buy", 10, 182.5, 1825.0, std::nullopt, std::nullopt, DateTime::utc(2024, 3, 1) };
}

class TradingCubitTest : public testing::Test
{
protected:
    // Declared before the cubit, so the server and its environment are built first and destroyed
    // last, around every request the cubit makes.
    ApiTestContext api;
    TradingCubit cubit;
    // Every published state in order, including those fired by journal-trade changes, which repeat
    // the log's current state.
    std::vector<TradingStateV2> states;

    TradingCubitTest()
    {
        // Copies the state on each signal rather than keeping a reference, so later changes never
        // rewrite earlier entries.
        QObject::connect(&cubit, &StateHolder::stateChanged, [this] { states.push_back(cubit.state()); });
    }

    // Reduces the recorded states to their kinds, so a whole transition sequence can be compared
    // in one expectation.
    std::vector<TradingKind> kinds() const
    {
        std::vector<TradingKind> result;
        for (const TradingStateV2 &state : states)
            result.push_back(state.kind);
        return result;
    }
};
} // namespace

TEST_F(TradingCubitTest, ARefusedCloseEndsInTheErrorStateAndTheNextCloseStillRuns)
{
    // The replies are consumed in order, one per request: first a 400 refusal, then a closed
    // trade.
    api.server.on("POST",
        "/trades/t1/close",
        { Reply::error(400, "TRADE_CLOSED", "Trade is already closed"), nested(tradeJson("t1", "CLOSED")) });
    // This call passes the reason as an enum value and no notes; the second call passes notes in a
    // QVariant and the reason as a string.
    cubit.closeTrade(QStringLiteral("t1"), 2.1, 0.65, std::nullopt, TradeCloseReason::PROFIT_TARGET);
    awaitIdle(cubit);
    EXPECT_EQ(kinds(), (std::vector { TradingKind::Loading, TradingKind::Error }));
    // The message joins the exception name, the server's code and text, and the HTTP status, here
    // TRADE_CLOSED, the text and 400.
    EXPECT_EQ(cubit.state().message, "ApiException: [TRADE_CLOSED] Trade is already closed (HTTP 400)");

    // From QML: the reason by name, notes given.
    cubit.closeTrade(QStringLiteral("t1"), 2.1, 0.65, QVariant(QStringLiteral("done")), QStringLiteral("ROLLED"));
    awaitIdle(cubit);
    // Kinds accumulate across both calls, so the Error is followed by a fresh Loading: the refused
    // close did not stop the next one from running.
    EXPECT_EQ(kinds(),
        (std::vector { TradingKind::Loading, TradingKind::Error, TradingKind::Loading, TradingKind::TradeClosed }));
    ASSERT_TRUE(cubit.state().trade);
    EXPECT_EQ(cubit.state().trade->status, TradeStatus::CLOSED);
    // last() reads the second request's body; the notes arrive unwrapped from the QVariant and
    // exitFees is sent as 0.0.
    const Json body = api.server.requests("POST", "/trades/t1/close").last().json();
    EXPECT_EQ(body["closeReason"], "ROLLED");
    EXPECT_EQ(body["exitNotes"], "done");
    EXPECT_EQ(body["exitFees"], 0.0);
}

TEST_F(TradingCubitTest, EachRecordPublishesLoadingAndItsOwnResult)
{
    Json second = logJson("b");
    // Two replies for two records, each awaited before the next, so each Loading pairs with its
    // own result.
    api.server.on("POST", "/trading/trade-log", { nested(logJson("a")), nested(second) });
    cubit.addTradeLogEntry(buy("AAPL"));
    awaitIdle(cubit);
    cubit.addTradeLogEntry(buy("MSFT"));
    awaitIdle(cubit);
    EXPECT_EQ(kinds(),
        (std::vector { TradingKind::Loading,
            TradingKind::TradeLogEntryCreated,
            TradingKind::Loading,
            TradingKind::TradeLogEntryCreated }));
    // Indices 1 and 3 are the two TradeLogEntryCreated states; their ids show each took the reply
    // queued for its own request.
    EXPECT_EQ(states[1].entry->id, "a");
    EXPECT_EQ(states[3].entry->id, "b");
}

TEST_F(TradingCubitTest, TheLogThenItsStatistics)
{
    const Json stats = { { "totalTrades", 2 }, { "winRate", 0.5 } };
    api.server.on("GET", "/trading/trade-log", nested(Json::array({ logJson("a"), logJson("b") })));
    api.server.on("GET", "/trading/trade-log/stats", nested(stats));
    // One load makes two requests, the log and then its statistics, and publishes a single
    // TradeLogLoaded holding both.
    cubit.loadTradeLog();
    awaitIdle(cubit);
    EXPECT_EQ(kinds(), (std::vector { TradingKind::Loading, TradingKind::TradeLogLoaded }));
    ASSERT_EQ(cubit.state().entries.size(), 2u);
    EXPECT_EQ(cubit.state().entries[1].id, "b");
    EXPECT_EQ(cubit.state().stats, stats);
    // The order is checked too: the statistics read follows the log read.
    ASSERT_EQ(api.server.requests().size(), 2);
    EXPECT_EQ(api.server.requests()[0].path, "/trading/trade-log");
    EXPECT_EQ(api.server.requests()[1].path, "/trading/trade-log/stats");
    // logRowList mirrors the loaded entries for the view, in the same order.
    ASSERT_EQ(cubit.logRowList().size(), 2);
    EXPECT_EQ(cubit.logRowList()[1].id, "b");

    // An empty log is a loaded one without entries.
    api.server.on("GET", "/trading/trade-log", nested(Json::array()));
    // Re-registering the log route replaces its reply while the statistics reply stays; an empty
    // array still ends in TradeLogLoaded.
    cubit.loadTradeLog();
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().kind, TradingKind::TradeLogLoaded);
    EXPECT_TRUE(cubit.state().entries.empty());
    EXPECT_TRUE(cubit.logRowList().isEmpty());
}

TEST_F(TradingCubitTest, TheJournalsTradesEachOpeningItsEntryPage)
{
    Json closed = tradeJson("t2", "CLOSED");
    // Only the closed trade gets an exit date and a realized P&L, so only its row shows a signed
    // amount.
    closed["exitDate"] = "2024-03-05T12:00:00.000Z";
    closed["realizedPnl"] = 42.0;
    api.server.on("GET", "/trades", nested(Json::array({ tradeJson("t1"), closed })));
    std::vector<JournalTradesState> journal;
    // A second listener records journalTrades() on the same signal, giving Loading and then Loaded
    // with a count of 2.
    QObject::connect(&cubit, &StateHolder::stateChanged, [&] { journal.push_back(cubit.journalTrades()); });
    cubit.loadJournalTrades();
    awaitIdle(cubit);
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_TRUE(journal[0].isLoading());
    EXPECT_EQ(journal[1], JournalTradesState::of(JournalTradesState::Kind::Loaded, 2));
    EXPECT_TRUE(states.back().isInitial()); // the log's own state is untouched
    ASSERT_EQ(cubit.tradeRowList().size(), 2);
    EXPECT_EQ(cubit.tradeRowList()[0].status, "OPEN");
    EXPECT_EQ(cubit.tradeRowList()[1].status, "CLOSED");
    // 42.0 is shown with a plus sign, a dollar sign and two decimals.
    EXPECT_EQ(cubit.tradeRowList()[1].pnl, "+$42.00");

    // A card opens its trade's entry page; a row that is not there opens nothing.
    QSignalSpy opened(&cubit, &TradingCubit::tradeOpened);
    // openTrade takes a row index: 1 is the closed trade t2, and 2 is past the two rows and emits
    // nothing.
    cubit.openTrade(1);
    cubit.openTrade(2);
    ASSERT_EQ(opened.count(), 1);
    // The signal's first argument is a map whose "trade" value holds a Trade by value.
    const QVariant trade = opened.first().first().toMap().value(QStringLiteral("trade"));
    ASSERT_EQ(trade.metaType(), QMetaType::fromType<Trade>());
    EXPECT_EQ(static_cast<const Trade *>(trade.constData())->id, "t2");

    // A second read makes the first one stale: only the later answer counts.
    api.server.on("GET",
        "/trades",
        { nested(Json::array({ tradeJson("old") })).after(std::chrono::milliseconds(150)), nested(Json::array()) });
    // The first reply is delayed 150 ms, so the empty list answers first; the late one-trade
    // answer must then be dropped.
    cubit.loadJournalTrades();
    cubit.loadJournalTrades();
    awaitIdle(cubit);
    // Loaded with 0 trades shows that the stale answer, which arrived last, was ignored.
    EXPECT_EQ(cubit.journalTrades(), JournalTradesState::of(JournalTradesState::Kind::Loaded, 0));
    EXPECT_TRUE(cubit.tradeRowList().isEmpty());
}

TEST_F(TradingCubitTest, ALogThatCannotBeReadIsAnErrorNotAnEmptyOne)
{
    struct Case {
        Reply log;
        Reply stats;
        const char *message;
    };
    // Cases: the log read fails; the log is an object instead of a list, giving a parse error; the
    // log is fine but its statistics read fails, which still ends in Error.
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
        // Cleared for each case so kinds() sees only this load; the cubit is reused, so each load
        // starts from the previous case's Error.
        states.clear();
        api.server.on("GET", "/trading/trade-log", c.log);
        api.server.on("GET", "/trading/trade-log/stats", c.stats);
        cubit.loadTradeLog();
        awaitIdle(cubit);
        EXPECT_EQ(kinds(), (std::vector { TradingKind::Loading, TradingKind::Error }));
        EXPECT_EQ(cubit.state().message, c.message);
    }
}

// One section failing leaves the other whole: the log's entries whatever "/trades" answers, the trades
// whatever the log does, each failure in its own state.
TEST_F(TradingCubitTest, TheLogAndTheJournalsTradesFailApart)
{
    // An unknown status makes this trade unreadable; the second case shows one such trade fails
    // the whole list.
    Json unreadable = tradeJson("t9");
    unreadable["status"] = "HALF_OPEN";
    struct Case {
        Reply log;
        Reply trades;
        TradingKind logKind;
        JournalTradesState::Kind tradesKind;
        const char *tradesMessage;
    };
    // Each case pairs a log reply with a trades reply and the kind each section should end in.
    const Case cases[] = {
        { nested(Json::array({ logJson("a") })),
            Reply::error(500, "INTERNAL", "down"),
            TradingKind::TradeLogLoaded,
            JournalTradesState::Kind::Error,
            "ApiException: [INTERNAL] down (HTTP 500)" },
        { nested(Json::array({ logJson("a") })),
            nested(Json::array({ tradeJson("t1"), unreadable })),
            TradingKind::TradeLogLoaded,
            JournalTradesState::Kind::Error,
            "" },
        { Reply::error(500, "INTERNAL", "down"),
            nested(Json::array({ tradeJson("t1") })),
            TradingKind::Error,
            JournalTradesState::Kind::Loaded,
            "" },
    };
    // The statistics always succeed, so the log's outcome depends only on its own reply.
    api.server.on("GET", "/trading/trade-log/stats", nested(Json::object()));
    for (const Case &c : cases) {
        api.server.on("GET", "/trading/trade-log", c.log);
        api.server.on("GET", "/trades", c.trades);
        // Both loads are started without awaiting between them, so both are in flight together.
        cubit.loadTradeLog();
        cubit.loadJournalTrades();
        awaitIdle(cubit);
        EXPECT_EQ(cubit.state().kind, c.logKind);
        // A loaded log holds its single entry; a log in Error holds none.
        EXPECT_EQ(cubit.state().entryCount(), c.logKind == TradingKind::TradeLogLoaded ? 1 : 0);
        EXPECT_EQ(cubit.journalTrades().kind, c.tradesKind);
        // An empty expected message means the wording is not compared.
        if (*c.tradesMessage) {
            EXPECT_EQ(cubit.journalTrades().message, c.tradesMessage);
        }
        // The unreadable trade's own failure, whatever its words.
        EXPECT_EQ(cubit.journalTrades().message.isEmpty(), c.tradesKind != JournalTradesState::Kind::Error);
    }
}

// Both reads are delayed 200 ms and the cubit is destroyed while they wait.
TEST(TradingCubitLifetime, DestroyedMidRequestPublishesNothingMore)
{
    ApiTestContext api;
    api.server.on(
        "GET", "/trading/trade-log", nested(Json::array({ logJson("a") })).after(std::chrono::milliseconds(200)));
    api.server.on("GET", "/trades", nested(Json::array({ tradeJson("t1") })).after(std::chrono::milliseconds(200)));
    PoisonedBox<TradingCubit> box;
    TradingCubit *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->loadTradeLog();
    cubit->loadJournalTrades();
    // Destroyed after both Loading states went out and long before either reply.
    box.destroy();
    awaitRequestsEnded(); // the answers arrive with nobody to tell
    EXPECT_EQ(published, 2); // the log's Loading and the trades' only
}
