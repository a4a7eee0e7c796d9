/*
 * Tests TradeDetailsService: the rule that marks a poor trade, the conversion of a shared record
 * into a Trade, loading a page's data from a test server, and the metrics JSON. The fixture serves
 * an empty filter list and a company for every test. Tests add or override routes before calling
 * load, which gathers the shared record, filter sets, company and similar trades and keeps going
 * when any one of those reads fails. paths() lists the requests sorted, so checks do not depend on
 * the order of concurrent reads.
 */
#include "app/features/trading/services/trade_details_service.h"
#include "app/services/user/user_storage_helper.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/journal_replies.h"
#include "support/strategy_fixtures.h"
#include "support/tracked_events.h"

#include <cmath>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;
using JournalReplies::nested;
using JournalReplies::tradeJson;

namespace
{
// A public shared iron condor whose tradeData carries a price, max profit and loss, and a
// probability, but no break-evens or legs.
Json sharedCondorJson()
{
    return Json { { "id", "share-spy-condor" },
        { "createdAt", "2024-03-01T12:00:00.000Z" },
        { "updatedAt", "2024-03-02T12:00:00.000Z" },
        { "userId", "ava" },
        { "ticker", "SPY" },
        { "strategy", "iron_condor" },
        { "tradeData",
            { { "price", 2.8 }, { "maxProfit", 2.8 }, { "maxLoss", 7.2 }, { "probabilityOfProfit", 63.9 } } },
        { "isPublic", true } };
}

// Each request becomes "METHOD path" plus "?query" when there is one. Sorting removes the order in
// which requests went out.
QStringList paths(const TestServer &server)
{
    QStringList lines;
    for (const TestServer::Request &request : server.requests())
        lines << QString::fromLatin1(request.method) + u' ' + request.path
                + (request.query.isEmpty() ? QString() : u'?' + request.query);
    lines.sort();
    return lines;
}

class TradeDetailsServiceTest : public testing::Test
{
protected:
    ApiTestContext api;
    TradeDetailsService service;

    // The token is set before any load, and these defaults answer the filter and company reads
    // unless a test replaces them.
    TradeDetailsServiceTest()
    {
        api.setToken(QStringLiteral("t-1"));
        api.server.on("GET", "/trading/strategy-filters", Reply::data(Json::array()));
        api.server.on("GET", "/companies/SPY", Reply::data(Json { { "ticker", "SPY" }, { "name", "SPDR S&P 500" } }));
    }
};
} // namespace

TEST_F(TradeDetailsServiceTest, BadTradeRules)
{
    const struct {
        const char *what;
        std::optional<double> probability;
        std::optional<double> maxProfit;
        std::optional<double> maxLoss;
        bool closed;
        std::optional<double> realizedPercent;
        std::optional<double> returnOnCapital;
        bool bad;
    } cases[] = {
        { "nothing set", {}, {}, {}, false, {}, {}, false },
        { "probability 29.99", 29.99, {}, {}, false, {}, {}, true },
        { "probability 30", 30, {}, {}, false, {}, {}, false },
        { "probability NaN", std::nan(""), {}, {}, false, {}, {}, false },
        { "reward half the risk", 50, 50, -100, false, {}, {}, false },
        { "reward under half the risk", 50, 49.9, -100, false, {}, {}, true },
        { "no risk skips the ratio", 50, 1, 0, false, {}, {}, false },
        { "closed at -20 %", 50, {}, {}, true, -20, {}, false },
        { "closed at -20.01 %", 50, {}, {}, true, -20.01, {}, true },
        { "open at -30 %", 50, {}, {}, false, -30, {}, false },
        { "return on capital 4.9", 50, {}, {}, false, {}, 4.9, true },
        { "return on capital 5", 50, {}, {}, false, {}, 5, false },
    };
    for (const auto &c : cases) {
        // A fresh fixture trade per case, so no field leaks from one case into the next.
        Trade trade = StrategyFixtures::trade();
        trade.probabilityOfProfit = c.probability;
        trade.maxProfit = c.maxProfit;
        trade.maxLoss = c.maxLoss;
        trade.status = c.closed ? TradeStatus::CLOSED : TradeStatus::OPEN;
        trade.realizedPnlPercent = c.realizedPercent;
        trade.returnOnCapital = c.returnOnCapital;
        EXPECT_EQ(TradeDetailsService::isShittyTrade(trade), c.bad) << c.what;
    }
}

TEST_F(TradeDetailsServiceTest, ASharedTradeConvertsToAnOpenPublicMultiLegTrade)
{
    const std::optional<Trade> trade
        = TradeDetailsService::convertSharedTradeToTrade(SharedTrade::fromJson(sharedCondorJson()));
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->id, "share-spy-condor");
    EXPECT_EQ(trade->userId, "ava");
    EXPECT_EQ(trade->type, TradeType::MULTI_LEG);
    EXPECT_EQ(trade->status, TradeStatus::OPEN);
    EXPECT_EQ(trade->privacy, TradePrivacy::PUBLIC);
    EXPECT_TRUE(trade->legs.isEmpty());
    EXPECT_EQ(trade->strategyName, "Iron Condor");
    EXPECT_EQ(trade->strategyType, "iron_condor");
    EXPECT_EQ(trade->entryPrice, 2.8);
    // A shared record has no entry date of its own, so its creation time stands in.
    EXPECT_EQ(trade->entryDate.toIso8601(), trade->createdAt.toIso8601());
    EXPECT_EQ(trade->maxProfit, 2.8);
    EXPECT_EQ(trade->maxLoss, 7.2);
    EXPECT_EQ(trade->probabilityOfProfit, 63.9);

    Json bare = sharedCondorJson();
    // With empty tradeData, the entry price becomes 0 and the other figures stay absent rather
    // than zero.
    bare["tradeData"] = Json::object();
    const std::optional<Trade> unpriced = TradeDetailsService::convertSharedTradeToTrade(SharedTrade::fromJson(bare));
    EXPECT_EQ(unpriced->entryPrice, 0.0);
    EXPECT_FALSE(unpriced->maxProfit || unpriced->maxLoss || unpriced->probabilityOfProfit);
}

// The shared trade, then the filter sets, the company and the user's trades of the ticker and kind.
TEST_F(TradeDetailsServiceTest, LoadsASharedTradeWithItsCompanyAndSimilarTrades)
{
    api.server.on("GET", "/trading/shared-trades/share-spy-condor", nested(sharedCondorJson()));
    Json similar = Json::array();
    // Seven similar trades, one of them the shared trade itself.
    for (const char *id : { "a", "share-spy-condor", "b", "c", "d", "e", "f" })
        similar.push_back(tradeJson(id));
    api.server.on("GET", "/trades", nested(similar));
    // The stored current user has the shared record's userId, which is what makes isOwnTrade true
    // below.
    User ava(QStringLiteral("ava"), DateTime::utc(2024, 1, 1), DateTime::utc(2024, 1, 1));
    awaitTask(UserStorageHelper::saveCurrentUserData(ava));
    TrackedEvents events;

    const TradeDetailsData data = awaitTask(service.load(std::nullopt, QStringLiteral("share-spy-condor")));
    // The similar-trades read asks for the shared record's ticker and strategy id, with a limit of
    // 10.
    EXPECT_EQ(paths(api.server),
        QStringList({ "GET /companies/SPY",
            "GET /trades?ticker=SPY&strategyType=iron_condor&limit=10",
            "GET /trading/shared-trades/share-spy-condor",
            "GET /trading/strategy-filters" }));
    EXPECT_EQ(data.trade.strategyName, "Iron Condor");
    ASSERT_TRUE(data.sharedTrade);
    EXPECT_EQ(data.sharedTrade->strategy, "iron_condor");
    ASSERT_TRUE(data.company);
    EXPECT_EQ(data.company->name, "SPDR S&P 500");
    // The shared trade's own id is dropped and the rest are cut to five, so "f" is left out.
    EXPECT_EQ(StrategyFixtures::tradeIds(data.similarTrades), QStringList({ "a", "b", "c", "d", "e" }));
    EXPECT_TRUE(data.isOwnTrade);
    EXPECT_TRUE(data.isShittyTrade); // $280 to win against $720 to lose
    EXPECT_EQ(data.tradeMetrics["type"], "MULTI_LEG");
    EXPECT_EQ(data.strategyDetails, Json::object()); // not a catalogue id

    // One "Screen Open" event, carrying the shared id both as its action and as sharedTradeId,
    // with no tradeId key.
    const QList<QVariantMap> opened = events.named(QStringLiteral("Screen Open"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value("matomoAction"), "share-spy-condor");
    EXPECT_EQ(opened[0].value("sharedTradeId"), "share-spy-condor");
    EXPECT_FALSE(opened[0].contains("tradeId"));
}

TEST_F(TradeDetailsServiceTest, AMissingSharedTradeIsNotFoundAndNoIdAsksNothing)
{
    // A 404 for the shared record becomes TradeNotFoundError, and no further reads follow it.
    api.server.on("GET", "/trading/shared-trades/gone", Reply::error(404, "NOT_FOUND", "Shared trade not found"));
    EXPECT_THROW(awaitTask(service.load(std::nullopt, QStringLiteral("gone"))), TradeNotFoundError);
    EXPECT_EQ(paths(api.server), QStringList { "GET /trading/shared-trades/gone" });

    // An empty or absent id throws without a request; the count stays at the single earlier
    // request.
    EXPECT_THROW(awaitTask(service.load(std::nullopt, QString())), TradeNotFoundError);
    EXPECT_THROW(awaitTask(service.load(std::nullopt, std::nullopt)), TradeNotFoundError);
    EXPECT_EQ(api.server.requests().size(), 1);
}

// Each read fails on its own: the trade still loads.
TEST_F(TradeDetailsServiceTest, FailedReadsLeaveTheirPartsEmpty)
{
    // Overrides the fixture's filter route so that every secondary read fails.
    api.server.on("GET", "/trading/strategy-filters", Reply::error(500, "SERVER_ERROR", "down"));
    api.server.on("GET", "/companies/ACME", Reply::error(404, "NOT_FOUND", "No such company"));
    api.server.on("GET", "/trades", Reply::error(403, "FORBIDDEN", "no"));
    Trade trade = StrategyFixtures::trade();
    trade.strategyType = QStringLiteral("SHORT_PUT");
    const TradeDetailsData data = awaitTask(service.load(trade, std::nullopt));
    EXPECT_EQ(data.trade.id, "trade");
    EXPECT_FALSE(data.sharedTrade);
    EXPECT_TRUE(data.strategyFilterOptions.empty());
    EXPECT_FALSE(data.company);
    EXPECT_TRUE(data.similarTrades.empty());
    EXPECT_FALSE(data.isOwnTrade); // nobody stored
    // strategyDetails come from the catalogue entry for SHORT_PUT, not from any server read, so
    // they survive the failures.
    EXPECT_EQ(data.strategyDetails["name"], "Short Naked Put");
    EXPECT_EQ(data.strategyDetails["legsCount"], 1);
}

TEST_F(TradeDetailsServiceTest, MetricsOfAnOpenAndAClosedTrade)
{
    Trade trade = StrategyFixtures::trade({ StrategyFixtures::leg(LegAction::SELL, "PUT", 90) });
    trade.theta = 0.05;
    // Joins the keys in the order the object yields them, so the expected strings pin the metrics'
    // key order.
    const auto keys = [](const Json &metrics) {
        QStringList names;
        for (auto it = metrics.begin(); it != metrics.end(); ++it)
            names << QString::fromStdString(it.key());
        return names.join(u',');
    };
    const Json open = TradeDetailsService::getTradeMetrics(trade);
    EXPECT_EQ(keys(open),
        "entryPrice,entryDate,daysInTrade,legs,type,status,unrealizedPnl,unrealizedPnlPercent,daysToExpiration,"
        "maxProfit,maxLoss,breakEvenPrice,breakEvenPrices,probabilityOfProfit,theta");
    EXPECT_EQ(open["legs"], 1);
    EXPECT_EQ(open["daysInTrade"], 0);
    // The leg is built without an expiration, and the field is present but null.
    EXPECT_TRUE(open["daysToExpiration"].is_null());

    // Closing swaps the unrealized figures and daysToExpiration for the realized figures, exit
    // price and exit date; the other keys keep their places.
    trade.status = TradeStatus::CLOSED;
    trade.realizedPnl = -12.5;
    const Json closed = TradeDetailsService::getTradeMetrics(trade);
    EXPECT_EQ(keys(closed),
        "entryPrice,entryDate,daysInTrade,legs,type,status,realizedPnl,realizedPnlPercent,exitPrice,exitDate,"
        "maxProfit,maxLoss,breakEvenPrice,breakEvenPrices,probabilityOfProfit,theta");
    EXPECT_EQ(closed["realizedPnl"], -12.5);
    EXPECT_EQ(closed["status"], "CLOSED");
}
