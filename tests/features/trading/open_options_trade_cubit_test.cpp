/*
 * Tests OpenOptionsTradeCubit, which takes a Trade in a QVariant, works out its net premium and
 * the texts for a chosen number of contracts, and records the opening through POST
 * /trading/trade-log. The fixture pins the clock, gives the API a token and answers requests from
 * a test server. Replies registered for one route are used in turn, one per request.
 */
#include "app/features/trading/blocs/open_options_trade_cubit.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/journal_replies.h"
#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;
using JournalReplies::logJson;
using JournalReplies::nested;

namespace
{
TradeLegV2 pricedLeg(LegAction action, const char *type, double strike, double premium)
{
    TradeLegV2 made = StrategyFixtures::leg(action, type, strike);
    made.premium = premium;
    return made;
}

class OpenOptionsTradeCubitTest : public testing::Test
{
protected:
    PinnedClock clock { StrategyFixtures::now() };
    ApiTestContext api;
    OpenOptionsTradeCubit cubit;

    OpenOptionsTradeCubitTest() { api.setToken(QStringLiteral("t-1")); }
};
} // namespace

TEST_F(OpenOptionsTradeCubitTest, NetPremiumIsSoldMinusBought)
{
    // Net premium is each sold premium times its quantity, less each bought one: 1.5 - 0.4 = 1.1,
    // then 2 × 1.5 - 0.4 = 2.6; a lone bought call gives -3.2.
    Trade spread = StrategyFixtures::trade(
        { pricedLeg(LegAction::SELL, "PUT", 95, 1.5), pricedLeg(LegAction::BUY, "PUT", 90, 0.4) }, 1.1);
    EXPECT_DOUBLE_EQ(OpenOptionsTradeCubit::netPremium(spread), 1.1);
    spread.legs[0].quantity = 2;
    EXPECT_DOUBLE_EQ(OpenOptionsTradeCubit::netPremium(spread), 2.6);
    Trade bought = StrategyFixtures::trade({ pricedLeg(LegAction::BUY, "CALL", 100, 3.2) });
    EXPECT_DOUBLE_EQ(OpenOptionsTradeCubit::netPremium(bought), -3.2);
    // Without premiums (a shared trade): its entry price, paid.
    EXPECT_DOUBLE_EQ(OpenOptionsTradeCubit::netPremium(StrategyFixtures::trade({}, 2.8)), -2.8);
}

TEST_F(OpenOptionsTradeCubitTest, RecordsTheOpeningInTheTradeLog)
{
    Trade trade = StrategyFixtures::trade({ pricedLeg(LegAction::SELL, "PUT", 90, 2.0) });
    trade.strategyName = QStringLiteral("Short Naked Put");
    cubit.open(QVariant::fromValue(trade));
    EXPECT_EQ(cubit.state().title, "Open ACME Trade");
    EXPECT_EQ(cubit.state().subtitle, "Short Naked Put");
    // A contract count below one is raised to one.
    cubit.setContracts(0);
    EXPECT_EQ(cubit.state().contracts, 1);
    cubit.setContracts(3);
    EXPECT_EQ(cubit.state().premiumText, "$2.00 per share");
    // Totals use 100 shares a contract: $2.00 × 100 × 3 = $600.00.
    EXPECT_EQ(cubit.state().totalTitle, "Credit received");
    EXPECT_EQ(cubit.state().totalText, "$600.00");

    // The first POST fails with a 500 and the second succeeds, so the same cubit is shown going
    // from an error to recorded on a retry.
    api.server.on("POST", "/trading/trade-log", { Reply::error(500, "SERVER_ERROR", "down"), nested(logJson("l1")) });
    cubit.record();
    awaitCondition([&] { return !cubit.state().isRecording(); });
    EXPECT_TRUE(cubit.state().isError());
    EXPECT_EQ(cubit.state().message, "ApiException: [SERVER_ERROR] down (HTTP 500)");

    cubit.record();
    awaitCondition([&] { return cubit.state().isRecorded(); });
    EXPECT_EQ(cubit.state().message, "Recorded in your trade log");
    const Json body = api.server.requests("POST", "/trading/trade-log").last().json();
    EXPECT_EQ(body["ticker"], "ACME");
    // This sold put goes out as sell_to_open, with the contract count as quantity, the per-share
    // premium as price and the strategy name as notes.
    EXPECT_EQ(body["action"], "sell_to_open");
    EXPECT_EQ(body["quantity"], 3);
    EXPECT_EQ(body["price"], 2.0);
    EXPECT_EQ(body["totalValue"], 600.0);
    EXPECT_EQ(body["notes"], "Short Naked Put");

    // Recorded once: a second press sends nothing.
    cubit.record();
    EXPECT_EQ(api.server.requests("POST", "/trading/trade-log").size(), 2);
}

// The premium per share reads to the cent of the total it implies: a credit of $263.50 is $2.635 a share.
TEST_F(OpenOptionsTradeCubitTest, ThePremiumPerShareMatchesTheTotalToTheCent)
{
    const struct {
        double callWing;
        const char *premium;
        const char *total;
    } cases[] = {
        { 0.915, "$2.635 per share", "$263.50" },
        { 0.75, "$2.80 per share", "$280.00" },
        { 0.9175, "$2.6325 per share", "$263.25" },
    };
    for (const auto &c : cases) {
        // Only the call wing changes between cases: 2.45 + 2.2 - 1.1 - 0.9175 = 2.6325, which
        // times 100 is $263.25, so four decimals are kept. The entry price of 2.8 passed here is
        // not what the texts show.
        const Trade condor = StrategyFixtures::trade({ pricedLeg(LegAction::BUY, "PUT", 480, 1.1),
                                                         pricedLeg(LegAction::SELL, "PUT", 490, 2.45),
                                                         pricedLeg(LegAction::SELL, "CALL", 530, 2.2),
                                                         pricedLeg(LegAction::BUY, "CALL", 540, c.callWing) },
            2.8);
        cubit.open(QVariant::fromValue(condor));
        EXPECT_EQ(cubit.state().premiumText, c.premium);
        EXPECT_EQ(cubit.state().totalText, c.total);
    }
}
