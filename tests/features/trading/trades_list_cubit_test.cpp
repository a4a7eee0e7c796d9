/*
 * Tests TradesListCubit, which holds a list of trades in its state and narrows, sorts and reloads
 * it, along with the argument, cell and enum helpers around it. seed() puts trades straight into a
 * Loaded state, so the filter and sort tests send no request, while the load tests answer through
 * the test server and wait with awaitIdle. QAbstractItemModelTester watches the cubit's rows model
 * throughout, and the tests check that the row count and cell rows follow the shown trades.
 */
#include "app/features/trading/blocs/trades_list_arguments.h"
#include "app/features/trading/blocs/trades_list_cubit.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/poisoned_box.h"
#include "support/strategy_fixtures.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
// Describes one trade by the fields that the filters and sorts read: closed sets an exit date,
// createdDay picks the day of the month of its creation, and an unset P&L or rating stays empty.
struct TradeSpec {
    const char *id;
    const char *ticker = "AAPL";
    bool closed = false;
    std::optional<double> realized = std::nullopt;
    std::optional<double> unrealized = std::nullopt;
    int createdDay = 1;
    std::optional<double> rating = std::nullopt;
};

Trade tradesListTradeOf(const TradeSpec &spec)
{
    Trade trade = StrategyFixtures::trade();
    trade.id = spec.id;
    trade.ticker = spec.ticker;
    if (spec.closed)
        trade.exitDate = DateTime::utc(2025, 2, 1);
    trade.realizedPnl = spec.realized;
    trade.unrealizedPnl = spec.unrealized;
    trade.createdAt = DateTime::utc(2025, 1, spec.createdDay);
    trade.tradeRating = spec.rating;
    return trade;
}

QStringList tradesListIdsOf(const QList<Trade> &trades)
{
    QStringList ids;
    for (const Trade &trade : trades)
        ids << trade.id;
    return ids;
}

// A listed trade as the server returns it in these tests: an open, private option trade with no
// legs and an entry price of 1.5.
Json listedTradeJson(const char *id)
{
    return Json { { "id", id },
        { "createdAt", "2024-03-01T12:00:00.000Z" },
        { "updatedAt", "2024-03-01T12:00:00.000Z" },
        { "userId", "u1" },
        { "ticker", "AAPL" },
        { "type", "OPTION" },
        { "status", "OPEN" },
        { "privacy", "PRIVATE" },
        { "legs", Json::array() },
        { "entryDate", "2024-03-01T12:00:00.000Z" },
        { "entryPrice", 1.5 } };
}

class TradesListCubitTest : public testing::Test
{
protected:
    ApiTestContext api;
    TradesListCubit cubit;
    QAbstractItemModelTester tester { cubit.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal };

    void seed(std::initializer_list<TradeSpec> specs)
    {
        QList<Trade> trades;
        for (const TradeSpec &spec : specs)
            trades.append(tradesListTradeOf(spec));
        // Seeds a Loaded state sorted by date descending, with no status filter and a count of 0,
        // which the filter and sort tests below check is left as it is.
        cubit.seed(TradesListState::loaded(trades, std::nullopt, 0, TradeSortCriteria::date, false));
    }

    QStringList shown() const { return tradesListIdsOf(cubit.state().trades); }
};
} // namespace

TEST_F(TradesListCubitTest, FiltersNarrowOneAfterAnotherAndAllBringsTheSeededListBackWithoutARequest)
{
    seed({ { "open" }, { "closed", "AAPL", true } });
    cubit.filterByStatus(TradeStatusFilter::active);
    EXPECT_EQ(shown(), QStringList { "open" });
    // Closed narrows the active result rather than the seeded list, so the closed trade is already
    // gone and nothing is left.
    cubit.filterByStatus(TradeStatusFilter::closed);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(cubit.rows()->count(), 0);

    cubit.sortTrades(TradeSortCriteria::ticker, true);
    // All restores every seeded trade without a request and keeps the ticker sort chosen before
    // it.
    cubit.filterByStatus(TradeStatusFilter::all);
    EXPECT_EQ(shown(), QStringList({ "open", "closed" }));
    EXPECT_EQ(cubit.state().statusFilter, TradeStatusFilter::all);
    EXPECT_EQ(cubit.state().sortCriteria, TradeSortCriteria::ticker);
    EXPECT_EQ(cubit.state().count, 0);
    EXPECT_TRUE(api.server.requests().isEmpty());
    EXPECT_EQ(cubit.rows()->count(), 2);
}

TEST_F(TradesListCubitTest, ProfitAndLossIsRealizedElseUnrealized)
{
    // P&L is realized when set, else unrealized: loser counts -5 even though its unrealized is 10,
    // winner counts 3, and flat has neither, so it is neither losing nor profitable and sorts
    // between the two.
    seed({ { "loser", "A", false, -5.0, 10.0 }, { "winner", "B", false, std::nullopt, 3.0 }, { "flat" } });
    cubit.filterByStatus(TradeStatusFilter::losing);
    EXPECT_EQ(shown(), QStringList { "loser" });
    cubit.filterByStatus(TradeStatusFilter::all);
    // Going through all between filters matters because each filter narrows the list currently
    // shown.
    cubit.filterByStatus(TradeStatusFilter::profitable);
    EXPECT_EQ(shown(), QStringList { "winner" });
    cubit.filterByStatus(TradeStatusFilter::all);
    cubit.sortTrades(TradeSortCriteria::profit, false);
    EXPECT_EQ(shown(), QStringList({ "winner", "flat", "loser" }));
}

TEST_F(TradesListCubitTest, SortKeysAndDirections)
{
    // a and b differ in ticker only by case; a is the only closed trade, and a has no rating while
    // b and c do.
    seed({ { "b", "aapl", false, {}, {}, 3, 7.5 },
        { "a", "AAPL", true, {}, {}, 1 },
        { "c", "MSFT", false, {}, {}, 2, 9.0 } });
    struct Case {
        TradeSortCriteria criteria;
        bool ascending;
        QStringList order;
    };
    const Case cases[] = {
        { TradeSortCriteria::ticker, true, { "a", "c", "b" } }, // capitals first
        { TradeSortCriteria::date, true, { "a", "c", "b" } },
        { TradeSortCriteria::date, false, { "b", "c", "a" } },
        { TradeSortCriteria::status, true, { "b", "c", "a" } }, // open first
        { TradeSortCriteria::status, false, { "a", "b", "c" } },
        { TradeSortCriteria::tradeRating, false, { "c", "b", "a" } }, // unset counts as 0
    };
    for (const Case &c : cases) {
        cubit.sortTrades(c.criteria, c.ascending);
        EXPECT_EQ(shown(), c.order) << enumText(c.criteria).toStdString() << c.ascending;
        EXPECT_EQ(cubit.state().sortCriteria, c.criteria);
        EXPECT_EQ(cubit.state().sortAscending, c.ascending);
        EXPECT_EQ(cubit.state().count, 0);
    }
    // The rows follow the shown order.
    EXPECT_EQ(cubit.cellRows()[0].id, "c");
}

TEST_F(TradesListCubitTest, LoadTradesAsksForTheCompanysTickerAndCountsThem)
{
    api.server.on("GET",
        "/trades",
        Reply::data(Json { { "data", Json::array({ listedTradeJson("t1"), listedTradeJson("t2") }) } }));
    std::vector<TradesListState::Kind> kinds;
    // Records the kind of each published state, so the test sees one Loading before the Loaded.
    QObject::connect(&cubit, &StateHolder::stateChanged, [&] { kinds.push_back(cubit.state().kind); });
    cubit.loadTrades(
        Company(QStringLiteral("c1"), DateTime(), DateTime(), QStringLiteral("AAPL"), QStringLiteral("Apple")));
    awaitIdle(cubit);
    EXPECT_EQ(kinds, (std::vector { TradesListState::Kind::Loading, TradesListState::Kind::Loaded }));
    // The company's ticker goes into the query; the load without a company below sends an empty
    // query.
    EXPECT_EQ(api.server.requests().last().query, "ticker=AAPL");
    EXPECT_EQ(shown(), QStringList({ "t1", "t2" }));
    EXPECT_EQ(cubit.state().count, 2);
    EXPECT_EQ(cubit.state().company->ticker, "AAPL");
    // After a load, the sort criteria and status filter are unset, unlike after seed, which sets a
    // date sort.
    EXPECT_FALSE(cubit.state().sortCriteria);
    EXPECT_FALSE(cubit.state().statusFilter);

    // A failed load replaces the list; filters and sorts then do nothing.
    api.server.on("GET", "/trades", Reply::error(404, "NOT_FOUND", "gone"));
    cubit.loadTrades(std::nullopt);
    awaitIdle(cubit);
    EXPECT_TRUE(cubit.state().isError());
    // The message joins the reply's code, its text and the HTTP status.
    EXPECT_EQ(cubit.state().message, "ApiException: [NOT_FOUND] gone (HTTP 404)");
    EXPECT_TRUE(api.server.requests().last().query.isEmpty());
    // Once in error, filtering and sorting leave the error state in place and the rows stay empty.
    cubit.filterByStatus(TradeStatusFilter::active);
    cubit.sortTrades(TradeSortCriteria::date, true);
    EXPECT_TRUE(cubit.state().isError());
    EXPECT_EQ(cubit.rows()->count(), 0);
}

TEST_F(TradesListCubitTest, OpeningTheScreenSeedsTheGivenTradesAndTracksIt)
{
    ConsoleCapture console;
    // The trades list holds one Trade and a plain 3; only the Trade is shown, and the strategy
    // gives the title.
    const QVariantMap arguments { { "trades",
                                      QVariantList { QVariant::fromValue(tradesListTradeOf({ "x" })), QVariant(3) } },
        { "strategy", QVariant::fromValue(StrategyItem::withId(QStringLiteral("LONG_CALL"))) } };
    cubit.open(arguments);
    EXPECT_EQ(cubit.title(), "Long Call Trades");
    EXPECT_EQ(shown(), QStringList { "x" });
    EXPECT_EQ(cubit.state().count, 0);
    EXPECT_EQ(cubit.state().sortCriteria, TradeSortCriteria::date);
    EXPECT_FALSE(cubit.state().sortAscending);
    // Opening writes two screen-open tracking lines to the console.
    EXPECT_EQ(console.lines(), QStringList({ "Mixpanel track: Screen Open", "Mixpanel track: Screen Open" }));
}

TEST(TradesListArguments, TitleFromCompanyAndStrategy)
{
    const Company apple(QStringLiteral("c1"), DateTime(), DateTime(), QStringLiteral("AAPL"), QStringLiteral("Apple"));
    // Builds page arguments with an optional company and strategy and returns the title they give;
    // a non-map argument falls back to "All Trades".
    const auto title = [&](bool company, const char *strategy) {
        QVariantMap map;
        if (company)
            map.insert("company", QVariant::fromValue(apple));
        if (strategy)
            map.insert("strategy", QVariant::fromValue(StrategyItem::withId(QString::fromLatin1(strategy))));
        return TradesListArguments::fromPageArguments(map).title();
    };
    EXPECT_EQ(title(true, "LONG_CALL"), "AAPL - Long Call Trades");
    EXPECT_EQ(title(true, nullptr), "AAPL Trades");
    EXPECT_EQ(title(false, "SHORT_IRON_CONDOR"), "Short Iron Condor Trades");
    EXPECT_EQ(title(false, nullptr), "All Trades");
    EXPECT_EQ(TradesListArguments::fromPageArguments(QVariant(QStringLiteral("AAPL"))).title(), "All Trades");
}

TEST(TradeCellRow, TextsOfACell)
{
    // A short put at 2.345 is shown as a credit of $2.35, rounded to cents, with the entry's
    // underlying price on the ticker line.
    Trade candidate = StrategyFixtures::trade({ StrategyFixtures::leg(LegAction::SELL, "PUT", 150.0) }, 2.345);
    candidate.tradeRating = 36.17;
    candidate.underlyingPriceAtEntry = 186.4;
    const TradeCellRow row = TradeCellRow::of(candidate);
    EXPECT_EQ(row.pointsText, "36.17");
    EXPECT_EQ(row.priceText, "$2.35");
    EXPECT_EQ(row.priceWord, "credit");
    EXPECT_TRUE(row.isShort);
    EXPECT_EQ(row.strategyName, "Short Naked Put");
    EXPECT_EQ(row.graphImage, "assets/strategies/SHORT_PUT.png");
    EXPECT_EQ(row.tickerLine, "ACME, $186.40");
    EXPECT_TRUE(row.isShitty);
    EXPECT_EQ(row.legCodes, QStringList { "-1x $150P" });

    // Without a strategy type, the name and image are empty, the ticker line ends after the comma,
    // and the price word is debit; with isOK set, isShitty is false.
    Trade bare = StrategyFixtures::trade();
    bare.strategyType.reset();
    bare.isOK = true;
    const TradeCellRow plain = TradeCellRow::of(bare);
    EXPECT_EQ(plain.tickerLine, "ACME, ");
    EXPECT_EQ(plain.strategyName, "");
    EXPECT_EQ(plain.graphImage, "");
    EXPECT_EQ(plain.priceWord, "debit");
    EXPECT_FALSE(plain.isShitty);
}

TEST(TradesListEnums, TextForms)
{
    // The enum text is the type name and the value name joined by a dot.
    EXPECT_EQ(enumText(TradeSortCriteria::date), "TradeSortCriteria.date");
    EXPECT_EQ(enumText(TradeStatusFilter::all), "TradeStatusFilter.all");
    EXPECT_EQ(enumText(TradeCellType::desktopRow), "TradeCellType.desktopRow");
    EXPECT_EQ(enumText(TradeEntryCellType::mobileCell), "TradeEntryCellType.mobileCell");
}

TEST(TradesListCubitLifetime, DestroyedMidLoadPublishesNothingMore)
{
    ApiTestContext api;
    // The reply is delayed by 200 ms, so the cubit is destroyed while its request is still open.
    api.server.on("GET",
        "/trades",
        Reply::data(Json { { "data", Json::array({ listedTradeJson("t1") }) } }).after(std::chrono::milliseconds(200)));
    PoisonedBox<TradesListCubit> box;
    TradesListCubit *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->loadTrades(std::nullopt);
    box.destroy();
    awaitRequestsEnded(); // the answer arrives with nobody to tell
    // One state is published before destroy, through loadTrades, and the late answer adds none.
    EXPECT_EQ(published, 1);
}
