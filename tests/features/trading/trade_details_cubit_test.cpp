#include "app/features/trading/blocs/trade_details_cubit.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/journal_replies.h"
#include "support/pinned_clock.h"
#include "support/poisoned_box.h"
#include "support/strategy_fixtures.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;
using TradeKind = TradeDetailsState::Kind;
using JournalReplies::nested;

namespace
{
// A trade of no kind, priced at 186.40 when it was opened.
Trade plainTrade()
{
    TradeLegV2 sold = StrategyFixtures::leg(LegAction::SELL, "PUT", 175, StrategyFixtures::expirationIn(20));
    sold.premium = 2.35;
    Trade trade = StrategyFixtures::trade({ sold }, 2.35);
    trade.strategyType.reset();
    trade.ticker = QStringLiteral("AAPL");
    trade.probabilityOfProfit = 68;
    trade.maxProfit = -1;
    trade.underlyingPriceAtEntry = 186.4;
    return trade;
}

QStringList tradeTitles(const QList<DetailRow> &rows)
{
    QStringList result;
    for (const DetailRow &row : rows)
        result << row.title + u'=' + row.value;
    return result;
}

class TradeDetailsCubitTest : public testing::Test
{
protected:
    PinnedClock clock { StrategyFixtures::now() };
    ApiTestContext api;
    TradeDetailsCubit cubit;
    std::vector<TradeKind> kinds;
    QAbstractItemModelTester tester { cubit.statsRows(), QAbstractItemModelTester::FailureReportingMode::Fatal };

    TradeDetailsCubitTest()
    {
        api.setToken(QStringLiteral("t-1"));
        api.server.on("GET", "/trading/strategy-filters", Reply::data(Json::array()));
        api.server.on("GET", "/trades", nested(Json::array()));
        api.server.on("GET",
            "/companies/AAPL",
            Reply::data(
                Json { { "ticker", "AAPL" }, { "name", "Apple" }, { "currentPrice", 190.5 }, { "beta", 1.25 } }));
        QObject::connect(&cubit, &StateHolder::stateChanged, [this] { kinds.push_back(cubit.state().kind); });
    }
};
} // namespace

TEST_F(TradeDetailsCubitTest, ATradeOrAMapHoldingOneLoadsThatTrade)
{
    const QVariant trade = QVariant::fromValue(plainTrade());
    for (const QVariant &arguments : { trade, QVariant(QVariantMap { { QStringLiteral("trade"), trade } }) }) {
        kinds.clear();
        cubit.open(arguments, { { QStringLiteral("sharedTradeId"), QStringLiteral("ignored") } });
        awaitIdle(cubit);
        EXPECT_EQ(kinds, (std::vector { TradeKind::Loading, TradeKind::Loaded }));
        // The lists below the company's follow a turn of the event loop apart: one turn for each.
        for (int turn = 0; turn < 3; ++turn)
            processEvents();
    }
    EXPECT_TRUE(api.server.requests("GET", "/trading/shared-trades/ignored").isEmpty());

    const TradeDetailsState &state = cubit.state();
    EXPECT_EQ(state.headline, "SELL 1 PUT on $AAPL");
    // The trade has no company of its own: the loaded company's current price, the one the rows show, not
    // the price at entry.
    EXPECT_EQ(state.priceLine, "Current $AAPL price: $190.50");
    EXPECT_EQ(state.openTradeTitle, "Open AAPL Trade");
    EXPECT_FALSE(state.showsCompanyHeading);
    EXPECT_TRUE(state.company().isValid()); // the loaded one, for the earnings line
    EXPECT_EQ(tradeTitles(cubit.rowsOf(cubit.companyRows())), QStringList({ "Current Price=$190.50", "Beta=1.25" }));
    const QStringList stats = tradeTitles(cubit.rowsOf(cubit.statsRows()));
    EXPECT_TRUE(stats.contains("Win Rate=68.0%")) << stats.join(" | ").toStdString();
    EXPECT_TRUE(stats.contains("Max Profit=Unlimited"));
    EXPECT_FALSE(cubit.rowsOf(cubit.descriptionRows()).isEmpty());
    EXPECT_EQ(cubit.statsRows()->count(), stats.size());
    EXPECT_EQ(state.outcomeLine, ""); // open

    // A journal trade that is closed says so, with its realised result.
    Trade closed = plainTrade();
    closed.status = TradeStatus::CLOSED;
    closed.exitDate = StrategyFixtures::now();
    closed.realizedPnl = -20.5;
    cubit.open(QVariant::fromValue(closed), {});
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().outcomeLine, "Closed · Realized P&L -$20.50");
}

TEST_F(TradeDetailsCubitTest, AnythingElseAsksForTheRoutesSharedTrade)
{
    QSignalSpy notFound(&cubit, &TradeDetailsCubit::notFound);
    api.server.on("GET", "/trading/shared-trades/gone", Reply::error(404, "NOT_FOUND", "Shared trade not found"));
    cubit.open(QVariantMap { { QStringLiteral("trade"), QStringLiteral("not a trade") } },
        { { QStringLiteral("sharedTradeId"), QStringLiteral("gone") } });
    awaitIdle(cubit);
    EXPECT_EQ(kinds, (std::vector { TradeKind::Loading, TradeKind::Error }));
    EXPECT_EQ(cubit.state().message, "Trade not found");
    EXPECT_EQ(cubit.state().code, "TRADE_NOT_FOUND");
    EXPECT_EQ(notFound.size(), 1);

    // A route without the parameter names no trade: nothing is asked for.
    cubit.open(QVariant(), {});
    awaitIdle(cubit);
    EXPECT_EQ(notFound.size(), 2);
    EXPECT_EQ(api.server.requests().size(), 1);
}

// A shared trade carries no company, no entry price of its underlying and a snake-case kind: the page
// takes the price and the picture from what it loaded and from the description.
TEST_F(TradeDetailsCubitTest, ASharedTradeShowsTheLoadedPriceAndItsPicture)
{
    api.server.on("GET",
        "/trading/shared-trades/share-aapl-condor",
        nested(Json { { "id", "share-aapl-condor" },
            { "userId", "someone" },
            { "ticker", "AAPL" },
            { "strategy", "iron_condor" },
            { "tradeData", { { "price", 2.8 }, { "maxProfit", 2.8 }, { "maxLoss", 7.2 } } },
            { "isPublic", true } }));
    cubit.open(QVariant(), { { QStringLiteral("sharedTradeId"), QStringLiteral("share-aapl-condor") } });
    awaitIdle(cubit);
    ASSERT_EQ(cubit.state().kind, TradeKind::Loaded);
    EXPECT_EQ(cubit.state().headline, "Iron Condor on $AAPL");
    EXPECT_EQ(cubit.state().priceLine, "Current $AAPL price: $190.50");
    EXPECT_EQ(cubit.state().strategyImage, "assets/strategies/IRON_CONDOR.png");
}

TEST_F(TradeDetailsCubitTest, SharingWithoutAClipboardFails)
{
    QSignalSpy notices(&cubit, &TradeDetailsCubit::noticeShown);
    cubit.share(); // nothing loaded
    cubit.open(QVariant::fromValue(plainTrade()), {});
    awaitIdle(cubit);
    cubit.share(); // this program has no GUI application, so no clipboard
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[1][0].toString(), "Failed to share trade");
}

TEST_F(TradeDetailsCubitTest, DestroyedMidRequestPublishesNothingMore)
{
    api.server.on("GET",
        "/trading/shared-trades/late",
        Reply::error(404, "NOT_FOUND", "gone").after(std::chrono::milliseconds(200)));
    PoisonedBox<TradeDetailsCubit> box;
    TradeDetailsCubit *late = box.make();
    int published = 0;
    QObject::connect(late, &StateHolder::stateChanged, [&] { ++published; });
    late->open(QVariant(), { { QStringLiteral("sharedTradeId"), QStringLiteral("late") } });
    box.destroy();
    awaitRequestsEnded(); // the answer arrives with nobody to tell
    EXPECT_EQ(published, 1); // Loading only
}
