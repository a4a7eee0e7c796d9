/*
 * Checks the demo server's trading routes through the app's own TradingService and UserService,
 * and does not read raw responses. Each test builds a DemoFixture and a ConsoleCapture, then signs
 * in as the demo user before it creates the service, because the trade routes answer per signed-in
 * user. awaitTask blocks on each asynchronous call, so every expectation sees the finished result.
 * The first test only reads the seeded journal. The second changes it and then checks that the
 * changes persist for that user only. The third checks how a close's exit date is clamped and
 * validated.
 */
#include "app/core/clock.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_exception.h"
#include "app/services/common/api_data.h"
#include "app/services/trading/trading_service.h"
#include "app/services/user/user_service.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "tools/demo_fixture.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
// Returns a pointer into the caller's vector, or nullptr when no trade has that id; callers assert
// on it before dereferencing, and it stays valid only while that vector is alive and unchanged.
const Trade *findTrade(const std::vector<Trade> &trades, const char *id)
{
    const auto it = std::find_if(trades.begin(), trades.end(), [&](const Trade &t) { return t.id == id; });
    return it == trades.end() ? nullptr : &*it;
}

// ASSERT_TRUE needs a void-returning function, which is why the sign-in check sits in this helper
// and not in an expression.
void signInAsTheDemoUser()
{
    ASSERT_TRUE(
        signInToDemo(QString::fromLatin1(DemoAccounts::demoPhone), QString::fromLatin1(DemoAccounts::demoCode)));
}
} // namespace

// The app's own trading service reads every journal answer of the demo server.
TEST(DemoTradingRoutes, TheJournalReadsAsRecords)
{
    // The fixture comes first because the sign-in and every service call go to the demo server it
    // sets up; the second test later reaches into its api member.
    DemoFixture demo;
    ConsoleCapture console;
    signInAsTheDemoUser();
    TradingService trading;

    // Called with no arguments it returns the whole journal: eight seeded trades of three kinds
    // and three statuses.
    const auto all = awaitTask(trading.getUserTrades());
    ASSERT_EQ(all.size(), 8u);
    std::set<TradeType> kinds;
    std::set<TradeStatus> statuses;
    for (const Trade &trade : all) {
        kinds.insert(trade.type);
        statuses.insert(trade.status);
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(statuses, (std::set { TradeStatus::OPEN, TradeStatus::CLOSED, TradeStatus::EXPIRED }));
    // Each entry date must not be after the one before it, which holds only for a journal sorted
    // newest first.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_FALSE(all[i].entryDate.isAfter(all[i - 1].entryDate)) << "newest first";

    // Open trades expire ahead, so their figures count from today.
    const Trade *condor = findTrade(all, "t-spy-iron-condor");
    ASSERT_TRUE(condor);
    EXPECT_EQ(condor->strategyDescription(), "Short Iron Condor");
    EXPECT_EQ(condor->legs.size(), 4);
    // 31 days ahead at the close: 30 whole days once today's close has passed.
    const auto daysLeft = condor->daysToExpiration();
    // The optional is printed as -1 when empty, so a missing value fails visibly and does not pass
    // silently.
    EXPECT_TRUE(daysLeft == 31 || daysLeft == 30) << daysLeft.value_or(-1);
    // Its strikes stand where SPY stood on the entry day; the wings stay 10 wide and the break-even is
    // the short put less the credit.
    const double shortPut = condor->legs[1].strike.value();
    // legs[0] and legs[1] form the put wing and legs[2] and legs[3] the call wing; both
    // differences are exactly 10.
    EXPECT_EQ(shortPut - condor->legs[0].strike.value(), 10.0);
    EXPECT_EQ(condor->legs[3].strike.value() - condor->legs[2].strike.value(), 10.0);
    // The credit is 2.8, so a short put at 490 would give a down break-even of 487.2.
    EXPECT_NEAR(condor->getBreakEvenDown(), shortPut - 2.8, 1e-9);
    EXPECT_NEAR(shortPut / condor->underlyingPriceAtEntry.value(), 490.0 / 511.3, 0.01);
    const Trade *put = findTrade(all, "t-aapl-short-put");
    ASSERT_TRUE(put);
    EXPECT_NEAR(put->shortPutStrike() - put->breakEvenPrice.value(), 2.35, 1e-9);
    // The 2.35 premium on 100 shares plus 0.65 and 0.04 of entry costs gives 235 + 0.69 = 235.69.
    EXPECT_DOUBLE_EQ(put->getTotalCost(), 235.69);

    // The status filter "closed" together with the argument 2 yields exactly two trades, all
    // closed.
    const auto closed = awaitTask(trading.getUserTrades(2, QStringLiteral("closed")));
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_TRUE(
        std::all_of(closed.begin(), closed.end(), [](const Trade &t) { return t.status == TradeStatus::CLOSED; }));
    const auto nvda = awaitTask(trading.getTrades(QStringLiteral("NVDA")));
    EXPECT_EQ(nvda.size(), 2u);
    EXPECT_EQ(
        awaitTask(trading.getUserTrades(std::nullopt, QStringLiteral("all"), std::nullopt, "SHORT_PUT")).size(), 1u);

    const auto log = awaitTask(trading.getTradeLog());
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log.front().ticker, "KO");
    EXPECT_EQ(log.front().actionDisplay(), "Sell");
    const Json stats = awaitTask(trading.getTradeLogStats());
    EXPECT_EQ(stats["totalEntries"], 5);
    EXPECT_EQ(stats["tickersTraded"], 3);

    const SharedTrade shared = awaitTask(trading.getSharedTrade(QStringLiteral("share-spy-condor")));
    EXPECT_EQ(shared.strategyDisplayName(), "Iron Condor");
    EXPECT_TRUE(shared.tradeData.contains("probabilityOfProfit"));
    // Shared by someone whose profile opens.
    EXPECT_EQ(awaitTask(UserService::instance().getById(shared.userId)).displayName, "Elena Rossi");
    // An unknown share id surfaces as an ApiException from the task and not as an empty record.
    EXPECT_THROW(awaitTask(trading.getSharedTrade(QStringLiteral("nope"))), ApiException);

    const auto filters = awaitTask(trading.getStrategyFilters());
    EXPECT_EQ(filters.size(), 16u);
    EXPECT_EQ(filters[0].minDTE, 14);
}

TEST(DemoTradingRoutes, ChangesLastForTheRunAndStayWithTheirUser)
{
    DemoFixture demo;
    ConsoleCapture console;
    signInAsTheDemoUser();
    TradingService trading;

    // The arguments are the trade id, reason, notes, exit commission 0.65 and exit price 1.10.
    const Trade closed = awaitTask(trading.closeTrade(QStringLiteral("t-aapl-short-put"),
        TradeCloseReason::PROFIT_TARGET,
        QStringLiteral("Half the credit"),
        0.65,
        1.1));
    EXPECT_EQ(closed.status, TradeStatus::CLOSED);
    EXPECT_EQ(closed.closeReason, TradeCloseReason::PROFIT_TARGET);
    // (2.35 - 1.10) × 100 less 0.65 + 0.04 at entry and 0.65 at exit.
    EXPECT_DOUBLE_EQ(*closed.realizedPnl, 123.66);
    EXPECT_EQ(closed.exitNotes, "Half the credit");
    // After a close only the realized figure remains; the unrealized one is empty.
    EXPECT_FALSE(closed.unrealizedPnl);
    // A trade that is already closed cannot be closed again, and the server answers 400.
    const ApiException again = awaitApiException(
        trading.closeTrade(QStringLiteral("t-aapl-short-put"), TradeCloseReason::MANUAL, std::nullopt, 0, 1));
    EXPECT_EQ(again.statusCode(), 400);

    awaitTask(trading.deleteTrade(QStringLiteral("t-ko-shares")));
    // The second delete finds nothing and throws; the journal drops from eight trades to seven.
    EXPECT_THROW(awaitTask(trading.deleteTrade(QStringLiteral("t-ko-shares"))), ApiException);

    NewTradeLogEntry entry;
    entry.ticker = QStringLiteral("msft");
    entry.action = QStringLiteral("sell");
    entry.quantity = 5;
    entry.price = 412.0;
    entry.totalValue = 2060.0;
    entry.executedAt = DateTime::utc(2030, 1, 2, 15);
    const TradeLog added = awaitTask(trading.addTradeLogEntry(entry));
    // The lower-case ticker comes back upper-cased, and the commission that was left unset stays
    // empty.
    EXPECT_EQ(added.ticker, "MSFT");
    EXPECT_FALSE(added.commission);

    const auto trades = awaitTask(trading.getUserTrades());
    EXPECT_EQ(trades.size(), 7u);
    EXPECT_EQ(findTrade(trades, "t-aapl-short-put")->status, TradeStatus::CLOSED);
    const auto log = awaitTask(trading.getTradeLog());
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log.front().id, added.id);
    // The count goes from two sells to three with the added entry.
    EXPECT_EQ(awaitTask(trading.getTradeLogStats())["sellCount"], 3);

    // The user's journal outlives the session; another user's is untouched; without a session there is none.
    signInAsTheDemoUser();
    // Signing in again reads the same changed journal, so the changes are not tied to one session.
    EXPECT_EQ(awaitTask(trading.getUserTrades()).size(), 7u);
    ASSERT_TRUE(signInToDemo(QStringLiteral("+4712345678"), QStringLiteral("424242")));
    const auto others = awaitTask(trading.getUserTrades());
    EXPECT_EQ(others.size(), 8u);
    // The other account still holds its own seeded copy of the trade, open.
    EXPECT_EQ(findTrade(others, "t-aapl-short-put")->status, TradeStatus::OPEN);
    EXPECT_EQ(trades.front().userId, "demo-user");
    EXPECT_NE(others.front().userId, "demo-user");
    // Emptying the secure store leaves the client with no session.
    demo.api.secureStore().entries.clear();
    EXPECT_THROW(awaitTask(trading.getUserTrades()), ApiException);
    // Without a session the trade list throws, while the trade log comes back empty.
    EXPECT_TRUE(awaitTask(trading.getTradeLog()).empty());
}

// A close names its exit day; the journal keeps it between the entry and now.
TEST(DemoTradingRoutes, AClosesExitDateStaysWithinTheTradesLife)
{
    DemoFixture demo;
    ConsoleCapture console;
    signInAsTheDemoUser();
    TradingService trading;
    const auto open = awaitTask(trading.getUserTrades(std::nullopt, QStringLiteral("open")));
    const Trade *put = findTrade(open, "t-aapl-short-put"); // entered 12 days ago
    const Trade *condor = findTrade(open, "t-spy-iron-condor"); // entered 6 days ago
    const Trade *spread = findTrade(open, "t-msft-put-spread"); // entered 3 days ago
    ASSERT_TRUE(put && condor && spread);

    // Only whole seconds are compared, so sub-second parts of the sent and stored times cannot
    // cause a mismatch.
    const auto seconds = [](const DateTime &time) { return time.microsecondsSinceEpoch() / 1'000'000; };
    const DateTime yesterday = Clock::now().addDays(-1);
    const Trade closed
        = awaitTask(trading.closeTrade(put->id, TradeCloseReason::MANUAL, std::nullopt, 0.65, 1.0, yesterday));
    EXPECT_EQ(seconds(*closed.exitDate), seconds(yesterday));
    // Entered 12 days ago and closed yesterday gives 11 days in the trade.
    EXPECT_EQ(closed.daysInTrade, 11);
    // Before the entry: the entry; after now: now.
    const Trade early = awaitTask(
        trading.closeTrade(condor->id, TradeCloseReason::MANUAL, std::nullopt, 0.65, 1.0, Clock::now().addDays(-30)));
    // Thirty days back is before the condor's entry six days ago, so the exit is clamped to the
    // entry and the trade lasts 0 days.
    EXPECT_EQ(seconds(*early.exitDate), seconds(condor->entryDate));
    EXPECT_EQ(early.daysInTrade, 0);
    const Trade late = awaitTask(
        trading.closeTrade(spread->id, TradeCloseReason::MANUAL, std::nullopt, 0.65, 1.0, Clock::now().addDays(5)));
    // Five days ahead is clamped to now, so a spread entered three days ago shows 3.
    EXPECT_EQ(late.daysInTrade, 3);

    // An exit date that is no date is refused.
    const ApiException refused = awaitApiException(ApiClient::instance().post(
        QStringLiteral("/trades/t-nvda-long-call/close"),
        ApiData::object,
        Json { { "exitPrice", 1.0 }, { "exitCommission", 0.0 }, { "closeReason", "MANUAL" }, { "exitDate", "soon" } }));
    EXPECT_EQ(refused.statusCode(), 400);
    EXPECT_EQ(refused.message(), "exitDate must be an ISO-8601 date-time");
}
