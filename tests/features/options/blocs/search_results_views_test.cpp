/*
 * Checks the views that SearchResultsState derives from its fields: the strategies column, titles
 * and counts, the companies column, per-ticker trade counts and column flex with its compact
 * threshold. Most of these tests start from the hand-built state returned by searched() and edit
 * only the fields they test. The fixture tests then run a SearchResultsCubit against a fake
 * server. They check the navigation arguments, how trade lists are seeded and how tab changes are
 * tracked. Each cubit test calls search() before it reads the cubit's state.
 */
#include "app/features/options/blocs/search_results_cubit.h"
#include "app/features/options/blocs/strategy_item.h"
#include "app/strategies/shared/strategy_catalogue.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"
#include "support/tracked_events.h"

#include <gtest/gtest.h>
#include <optional>

using namespace StrategyFixtures;
using Reply = TestServer::Reply;

namespace
{
// Builds a trade with the given ticker, kind, OK flag and optional strategy name; the id joins
// ticker and kind with a hash of the name taken modulo 1000, so trades that differ only by name
// can get different ids.
TradeRef found(const QString &ticker,
    const QString &kind,
    std::optional<bool> isOK = true,
    std::optional<QString> strategyName = std::nullopt)
{
    Trade made = trade();
    made.id = ticker + QLatin1Char('_') + kind + QString::number(qHash(strategyName.value_or(QString())) % 1000);
    made.ticker = ticker;
    made.strategyType = kind;
    made.strategyName = strategyName;
    // The default is true; passing {} leaves the flag unset, as MSFT's trade does in searched().
    made.isOK = isOK;
    return std::make_shared<const Trade>(made);
}

StrategyRef kind(const QString &id)
{
    // Uses the catalogue's stock entry, which carries no strategy name of its own.
    return StrategyRef(StrategyCatalogue::withId(id));
}

CompanyRef searchResultsViewsPlaceholder(const QString &ticker)
{
    return std::make_shared<const Company>(ticker, now(), now(), ticker, ticker);
}

// Keeps the list order, so every comparison below also checks the order of the ids.
QStringList searchResultsViewsIdsOf(const QVariantList &items)
{
    QStringList ids;
    for (const QVariant &item : items)
        ids.append(StrategyItem::fromVariant(item).id());
    return ids;
}

// AAPL has a short put and a long call; MSFT has only a short put that is not OK.
SearchResultsState searched()
{
    SearchResultsState state;
    // CREDIT_PUT_SPREAD has no trade in this state; it only appears once the first test adds a
    // trade that names it.
    state.userStrategies = { kind("SHORT_PUT"), kind("LONG_CALL"), kind("CREDIT_PUT_SPREAD") };
    state.companies = { searchResultsViewsPlaceholder("AAPL"), searchResultsViewsPlaceholder("MSFT") };
    state.proposedTrades
        = { found("AAPL", "SHORT_PUT"), found("AAPL", "LONG_CALL", false), found("MSFT", "SHORT_PUT", {}) };
    // Every company counts as having trades until a test narrows this list.
    state.companiesWithTrades = state.companies;
    return state;
}
} // namespace

// A candidate carries no strategy name and a kind has none of its own: absent names never match, so
// only the kinds of the company's trades are listed.
TEST(SearchResultsViews, TheStrategiesColumnListsTheKindsOfTheCompanysTrades)
{
    SearchResultsState state = searched();
    // Index 1 is MSFT, whose only trade is a short put with an unset OK flag.
    state.selectedCompany = state.companies.at(1);
    state.tradesForSelectedCompany = state.getTradesForCompany(*state.selectedCompany);
    EXPECT_EQ(searchResultsViewsIdsOf(state.selectedCompanyStrategies()), QStringList { "SHORT_PUT" });

    // A trade that names its strategy matches a kind of that name, whatever its type.
    StrategySettings named;
    named.id = QStringLiteral("CREDIT_PUT_SPREAD");
    named.name = QStringLiteral("Bull put");
    // Replaces the unnamed third kind with one named "Bull put", so a trade can match it by name.
    state.userStrategies[2] = StrategyRef(StrategyCatalogue::create(QStringLiteral("CREDIT_PUT_SPREAD"), named));
    // The trade list is an optional, so append goes through ->; the kind "OTHER" matches no user
    // kind by type, only by name.
    state.tradesForSelectedCompany->append(found("MSFT", "OTHER", true, QStringLiteral("Bull put")));
    EXPECT_EQ(
        searchResultsViewsIdsOf(state.selectedCompanyStrategies()), (QStringList { "SHORT_PUT", "CREDIT_PUT_SPREAD" }));

    // With no trade list at all, the column is empty rather than falling back to every user kind.
    state.tradesForSelectedCompany.reset();
    EXPECT_TRUE(state.selectedCompanyStrategies().isEmpty());
}

TEST(SearchResultsViews, TitlesAndCountsNameWhatIsShown)
{
    SearchResultsState state = searched();
    state.selectedCompany = state.companies.at(0);
    EXPECT_EQ(state.tradesColumnTitle(), "All trades for AAPL");
    state.selectedStrategy = state.userStrategies.at(0);
    // Once a strategy is selected, the title uses its display name rather than its id.
    EXPECT_EQ(state.tradesColumnTitle(), "Trades for AAPL - Short Naked Put");

    EXPECT_EQ(state.companiesWithTradesText(), "2 companies with trades");
    // All three proposed trades are counted, including the one that is not OK and the one whose
    // flag is unset.
    EXPECT_EQ(state.totalTradesText(), "3 total trades found");
    // Kinds follow the user order; LONG_CALL is kept even though its trade is not OK, and
    // CREDIT_PUT_SPREAD drops out because it has no trade.
    EXPECT_EQ(searchResultsViewsIdsOf(state.strategiesWithTrades()), (QStringList { "SHORT_PUT", "LONG_CALL" }));
    // Only the best trades: the first count keeps every company with a trade.
    state.shouldShowOnlyBestTrades = true;
    EXPECT_EQ(state.companiesWithTradesText(), "2 companies with trades");
    // Only AAPL's short put has isOK set to true, so an unset flag counts as not best, just as
    // false does.
    EXPECT_EQ(state.totalTradesText(), "1 total trades found");
    EXPECT_EQ(searchResultsViewsIdsOf(state.strategiesWithTrades()), QStringList { "SHORT_PUT" });
}

TEST(SearchResultsViews, TheWideCompaniesColumnShowsOnlyCompaniesWithTradesAfterARun)
{
    SearchResultsState state = searched();
    // Narrowed to AAPL alone, so the test can tell the full company list from the list of
    // companies with trades.
    state.companiesWithTrades = { state.companies.at(0) };
    state.isSearchActive = true;
    // While a search is active, the column shows both companies, not only those with trades.
    EXPECT_EQ(state.companiesColumnInputs().companies.size(), 2);
    state.isSearchActive = false;
    state.isSearching = true; // stopped, its last company still running
    EXPECT_EQ(state.companiesColumnInputs().companies.size(), 2);
    state.isSearching = false;
    // Only when neither flag is set does the column switch to exactly the companies with trades.
    EXPECT_EQ(state.companiesColumnInputs().companies, state.companiesWithTrades);
}

TEST(SearchResultsViews, CompanyRowsCountTheShownTradesOfEachTickerIgnoringCase)
{
    SearchResultsState state = searched();
    // The lowercase ticker is added to AAPL's count, which gives 3 under the uppercase key.
    state.proposedTrades.append(found("aapl", "SHORT_PUT"));
    const QHash<QString, int> all { { "AAPL", 3 }, { "MSFT", 1 } };
    EXPECT_EQ(state.companiesListInputs().tradeCounts, all);
    EXPECT_EQ(state.companiesColumnInputs().tradeCounts, all);
    // Only the best trades: MSFT's one trade is not OK, nor is AAPL's long call.
    state.shouldShowOnlyBestTrades = true;
    // MSFT is missing from the map rather than mapped to zero.
    const QHash<QString, int> best { { "AAPL", 2 } };
    EXPECT_EQ(state.companiesListInputs().tradeCounts, best);
}

TEST(SearchResultsViews, ColumnsTakeTheirFlexAndTurnCompactBelow200)
{
    // One case per layout: which selections are made, the total width, and the expected flex and
    // compactness of the companies, strategies and trades columns in that order.
    struct Case {
        bool company;
        bool strategy;
        double width;
        int flexes[3];
        bool compact[3];
    };
    // The expected values fit (width − 64) × flex / sum of flexes compared against 200; for
    // example, 663 gives 599 × 3 / 9 ≈ 199.7, which is below 200 and so compact.
    const Case cases[] = {
        { false, false, 1000, { 3, 3, 3 }, { false, false, false } }, // 936 × 3 / 9 = 312
        { false, false, 664, { 3, 3, 3 }, { false, false, false } }, // exactly 200
        { false, false, 663, { 3, 3, 3 }, { true, true, true } },
        { true, false, 1000, { 1, 3, 5 }, { true, false, false } }, // 104, 312, 520
        { true, true, 1000, { 1, 1, 5 }, { true, true, false } }, // the sum is 7: 133, 133, 668
        { true, true, 1464, { 1, 1, 5 }, { false, false, false } }, // 200 each
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        SearchResultsState state = searched();
        if (c.company)
            state.selectedCompany = state.companies.at(0);
        if (c.strategy)
            state.selectedStrategy = state.userStrategies.at(0);
        // Each flex comes from the state and is passed back, with the width, into isCompactColumn.
        const int flexes[] = { state.companiesFlex(), state.strategiesFlex(), state.tradesFlex() };
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(flexes[i], c.flexes[i]);
            EXPECT_EQ(state.isCompactColumn(flexes[i], c.width), c.compact[i]);
        }
    }
}

struct SearchResultsCubitViewsTest : testing::Test {
    ApiTestContext api;
    // The clock is pinned to now(), the same time the fixtures use for expirations.
    PinnedClock clock { now() };

    SearchResultsCubitViewsTest()
    {
        // The watchlist lists MSFT before AAPL.
        api.server.on("GET", "/users/profile", Reply::data({ { "id", "u1" }, { "watchlist", { "MSFT", "AAPL" } } }));
        Json filters = Json::array();
        // Two enabled filters, for SHORT_PUT and LONG_CALL, each with a minimum margin-to-return
        // of 5.
        for (const char *id : { "SHORT_PUT", "LONG_CALL" })
            filters.push_back({ { "id", std::string("f-") + id },
                { "userId", "u1" },
                { "strategyType", id },
                { "enabled", true },
                { "minMarginToReturnPercentage", 5 } });
        api.server.on("GET", "/trading/strategy-filters", Reply::data(filters));
        std::vector<Option> options;
        // One put per strike from 60 to 90, all with the same expiration; only AAPL is given a
        // chain, so MSFT ends with no trades.
        for (int strike = 60; strike <= 90; ++strike)
            options.push_back(
                option({ "put", double(strike), strike / 40.0, strike / 40.0 + 0.1, -0.2 - (strike - 60) / 600.0 },
                    expirationIn(40)));
        api.server.on("GET", "/options/chains/AAPL", Reply::data(chainJson(options)));
    }

    void search(SearchResultsCubit &cubit)
    {
        cubit.initialize();
        // Blocks until the progress message reads "Search complete"; reading state any earlier
        // could see a search that is still running.
        awaitCondition([&] { return cubit.state().searchProgressMessage == QLatin1String("Search complete"); });
    }
};

// The small layout's company tap: the company's trades and the kinds among them, or every user kind
// and no trades for a company without any.
TEST_F(SearchResultsCubitViewsTest, ACompanyOpensTheStrategiesOfItsTrades)
{
    SearchResultsCubit cubit;
    search(cubit);
    const QVariantMap aapl = cubit.companyStrategiesArguments(QStringLiteral("AAPL"));
    EXPECT_EQ(searchResultsViewsIdsOf(aapl.value("strategies").toList()), QStringList { "SHORT_PUT" });
    // Five AAPL trades come back, all from the put chain, so SHORT_PUT is the only kind listed.
    EXPECT_EQ(TradeVariants::fromVariants(aapl.value("trades").toList()).size(), 5);
    const QVariant company = aapl.value("company");
    // The company is stored by value as a Company, not as a shared pointer.
    ASSERT_EQ(company.metaType(), QMetaType::fromType<Company>());
    EXPECT_EQ(static_cast<const Company *>(company.constData())->ticker, "AAPL");
    EXPECT_EQ(aapl.value("allowShowAll"), QVariant(true));

    const QVariantMap msft = cubit.companyStrategiesArguments(QStringLiteral("MSFT"));
    // A company with no trades gets every user kind instead, in the order LONG_CALL then
    // SHORT_PUT, together with an empty trade list.
    EXPECT_EQ(searchResultsViewsIdsOf(msft.value("strategies").toList()), (QStringList { "LONG_CALL", "SHORT_PUT" }));
    EXPECT_TRUE(msft.value("trades").toList().isEmpty());
    // An unknown ticker gives an empty map.
    EXPECT_TRUE(cubit.companyStrategiesArguments(QStringLiteral("NOPE")).isEmpty());

    const QVariantMap shortPuts = cubit.strategyTradesArguments(QStringLiteral("SHORT_PUT"));
    EXPECT_EQ(StrategyItem::fromVariant(shortPuts.value("strategy")).id(), "SHORT_PUT");
    EXPECT_EQ(shortPuts.value("trades").toList().size(), 5);
}

// The wide trades column follows the selection; the "All Trades" list gets the trades of the moment,
// by rating, descending, and keeps them until it is seeded again.
TEST_F(SearchResultsCubitViewsTest, TradeListsAreSeededWithTheSelectionOrTheDisplayedTrades)
{
    SearchResultsCubit cubit;
    search(cubit);
    cubit.selectCompany(QStringLiteral("AAPL"));
    // Selecting a company reseeds the wide layout's trade list with that company's trades.
    EXPECT_EQ(cubit.selectedTradesList()->state().trades.size(), 5);
    cubit.selectCompany(QStringLiteral("MSFT"));
    EXPECT_TRUE(cubit.selectedTradesList()->state().trades.isEmpty());

    TradesListCubit all;
    // Seeding loads the given list at once, sorted by rating in descending order.
    cubit.seedAllTrades(&all);
    ASSERT_TRUE(all.state().isLoaded());
    EXPECT_EQ(all.state().trades.size(), 5);
    EXPECT_EQ(all.state().sortCriteria, TradeSortCriteria::tradeRating);
    EXPECT_FALSE(all.state().sortAscending);
    cubit.toggleBestTrades();
    // Turning on best trades leaves the already seeded list as it was.
    EXPECT_EQ(all.state().trades.size(), 5);
    cubit.seedAllTrades(&all);
    // Seeding again takes the trades displayed at that moment.
    EXPECT_EQ(all.state().trades.size(), cubit.state().displayedTrades().size());
}

// The tab shown is recorded when the screen opens and on each change, not on every state.
TEST_F(SearchResultsCubitViewsTest, TheShownTabIsTrackedOncePerChange)
{
    // Created before the cubit, so it also records the event sent when the screen opens.
    TrackedEvents events;
    SearchResultsCubit cubit;
    search(cubit);
    cubit.switchTab(2);
    // Switching to the tab already shown sends no second event, and setGridView sends none at all.
    cubit.switchTab(2);
    cubit.setGridView(false);
    cubit.switchTab(0);
    QStringList tabs;
    for (const QVariantMap &properties : events.named("Navigation")) {
        tabs.append(properties.value("tab_switched").toString());
        // Each event carries the same tab name under both properties.
        EXPECT_EQ(properties.value("matomoName"), properties.value("tab_switched"));
    }
    EXPECT_EQ(tabs, (QStringList { "Search Results Tab 0", "Search Results Tab 2", "Search Results Tab 0" }));
}
