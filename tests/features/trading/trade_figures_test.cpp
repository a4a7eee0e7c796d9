// One trade shows the same dollar figures wherever it appears. Maximum profit and loss are kept per share,
// as the engine makes them, and every screen shows them per contract: a 10-wide short iron condor at a
// credit of 2.80 makes $280.00 at most and loses $720.00 at worst as a search candidate, once recorded in
// the journal and read back, and as a shared trade.
#include "app/features/trading/blocs/trade_details_rows.h"
#include "app/features/trading/services/trade_details_service.h"
#include "app/services/trading/trading_service.h"
#include "app/strategies/shared/strategy_catalogue.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/journal_replies.h"
#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

using namespace StrategyFixtures;

namespace
{

// The first row of these titles, or none.
std::optional<QString> valueOf(const QList<DetailRow> &rows, std::initializer_list<const char *> titles)
{
    for (const DetailRow &row : rows)
        for (const char *title : titles)
            if (row.title == QString::fromUtf8(title))
                return row.value;
    return std::nullopt;
}

// The short iron condor of the search on a price of 100: puts 90/80 and calls 110/120 (o = -3.00,
// t = -2.60), so a credit of 2.80 on a width of 10.
Trade searchedCondor()
{
    const int64_t expiration = expirationIn(40);
    const OptionChain condorChain = chain(company(100),
        { option({ "put", 80, 0.95, 1.05, -0.20 }, expiration),
            option({ "put", 90, 2.35, 2.45, -0.30 }, expiration),
            option({ "put", 100, 4.9, 5.1, -0.50 }, expiration),
            option({ "call", 100, 4.9, 5.1, 0.50 }, expiration),
            option({ "call", 110, 2.15, 2.25, 0.30 }, expiration),
            option({ "call", 120, 0.75, 0.85, 0.20 }, expiration) });
    auto strategy = StrategyCatalogue::withId(QStringLiteral("SHORT_IRON_CONDOR"));
    strategy->setOptionChain(std::make_shared<const OptionChain>(condorChain));
    const std::vector<Trade> found = strategy->findTrades(filter(QStringLiteral("SHORT_IRON_CONDOR")));
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? StrategyFixtures::trade() : found.front();
}

class TradeFigures : public testing::Test
{
protected:
    PinnedClock clock { now() };
    ApiTestContext api;

    TradeFigures() { api.setToken(QStringLiteral("t-1")); }

    // The statistics rows as the trade details screen makes them.
    static QList<DetailRow> statsOf(const Trade &trade)
    {
        return TradeDetailsRows::tradeStats(trade, TradeDetailsStrategy::of(trade, std::nullopt));
    }
};

} // namespace

TEST_F(TradeFigures, ACondorShowsTheSameProfitAndLossEverywhere)
{
    const Trade candidate = searchedCondor();
    ASSERT_DOUBLE_EQ(candidate.entryPrice, 2.8);
    EXPECT_DOUBLE_EQ(*candidate.maxProfit, 2.8);
    EXPECT_DOUBLE_EQ(*candidate.maxLoss, 7.2);

    // Recorded in the journal as the server keeps it, and read back.
    Json recorded = candidate.toJson();
    recorded["userId"] = "u1";
    api.server.on("GET", "/trades", JournalReplies::nested(Json::array({ recorded })));
    const std::vector<Trade> journal = awaitTask(TradingService().getUserTrades());
    ASSERT_EQ(journal.size(), 1u);

    // Shared with its figures as the journal keeps them.
    api.server.on("GET",
        "/trading/shared-trades/share-1",
        JournalReplies::nested({ { "id", "share-1" },
            { "userId", "ava" },
            { "ticker", "ACME" },
            { "strategy", "iron_condor" },
            { "tradeData",
                { { "price", candidate.entryPrice },
                    { "maxProfit", *candidate.maxProfit },
                    { "maxLoss", *candidate.maxLoss },
                    { "probabilityOfProfit", *candidate.probabilityOfProfit } } },
            { "isPublic", true } }));
    const auto shared = awaitTask(TradeDetailsService::getSharedTrade(QStringLiteral("share-1")));
    ASSERT_TRUE(shared);
    const std::optional<Trade> sharedTrade = TradeDetailsService::convertSharedTradeToTrade(*shared);
    ASSERT_TRUE(sharedTrade);

    const struct {
        const char *place;
        Trade trade;
    } places[] = {
        { "candidate", candidate },
        { "journal", journal.front() },
        { "shared trade", *sharedTrade },
    };
    for (const auto &place : places) {
        const QList<DetailRow> stats = statsOf(place.trade);
        EXPECT_EQ(valueOf(stats, { "💰 Potential Profit", "Max Profit" }), "$280.00") << place.place;
        EXPECT_EQ(valueOf(stats, { "📉 Potential Loss", "Max Loss" }), "$720.00") << place.place;
    }
}

// Each neutral kind carries the maximum of its own rules, per share: a condor or butterfly its credit and
// the width less it (a debit the reverse), a strangle or straddle its credit as profit, or its debit as
// loss, and no bound on the other side.
TEST_F(TradeFigures, EachNeutralKindKeepsItsOwnMaximaPerShare)
{
    const int64_t expiration = expirationIn(40);
    const OptionChain wings = chain(company(100),
        { option({ "put", 85, 0.50, 0.60, -0.20 }, expiration),
            option({ "put", 90, 1.20, 1.30, -0.30 }, expiration),
            option({ "put", 100, 3.0, 3.2, -0.50 }, expiration),
            option({ "call", 100, 3.0, 3.2, 0.50 }, expiration),
            option({ "call", 110, 1.00, 1.10, 0.30 }, expiration),
            option({ "call", 115, 0.50, 0.60, 0.20 }, expiration) });
    const struct {
        const char *kind;
        const char *profit;
        const char *loss;
    } cases[] = {
        { "SHORT_IRON_CONDOR", "$120.00", "$380.00" }, // credit 1.20 on a width of 5
        { "LONG_IRON_CONDOR", "$380.00", "$120.00" }, // debit 1.20
        { "SHORT_BUTTERFLY", "$390.00", "$610.00" }, // credit 3.90 on a width of 10
        { "SHORT_STRANGLE", "$230.00", "$∞" }, // credit 2.30: the 90 put and the 110 call
        { "LONG_STRANGLE", "$∞", "$230.00" },
    };
    for (const auto &c : cases) {
        auto strategy = StrategyCatalogue::withId(QString::fromLatin1(c.kind));
        strategy->setOptionChain(std::make_shared<const OptionChain>(wings));
        const std::vector<Trade> found = strategy->findTrades(filter(QString::fromLatin1(c.kind)));
        ASSERT_FALSE(found.empty()) << c.kind;
        const QList<DetailRow> stats = statsOf(found.front());
        EXPECT_EQ(valueOf(stats, { "💰 Potential Profit" }), c.profit) << c.kind;
        EXPECT_EQ(valueOf(stats, { "📉 Potential Loss" }), c.loss) << c.kind;
    }
}
