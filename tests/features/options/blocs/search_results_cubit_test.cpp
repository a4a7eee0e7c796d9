/*
 * Tests SearchResultsCubit. initialize loads the watchlist and the enabled strategy filters, then
 * searches the companies one by one. For each it fetches the option chain, analyses it per
 * strategy and publishes progress messages, trades and per-company errors. Item models and the
 * companies-list inputs follow each published state. A later run, a stop, close or destruction
 * keeps any older run from publishing. A best-only switch stored in preferences filters the shown
 * trades, and a company-then-strategy selection drives the wide layout's columns. The fixture
 * serves tickers AAA, BBB and CCC, one SHORT_PUT filter and a chain that gives each company five
 * trades.
 */
#include "app/features/options/blocs/search_results_cubit.h"

#include "features/auth/blocs/state_recorder.h"
#include "strategies/reference/search_fixtures.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"
#include "support/tracked_events.h"
#include "tools/option_chains/option_chain_generator.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace StrategyFixtures;
using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// Thirty-one short-put candidates (the relaxed margin filter keeps five) and two short-call candidates.
std::vector<Option> searchableOptions()
{
    // Put strikes run from 60 to 90. The bid is strike / 40 with an ask 0.1 above, and delta falls
    // from -0.2 by 1/600 per strike: strike 60 has bid 1.5, ask 1.6 and delta -0.2, while strike
    // 90 has bid 2.25, ask 2.35 and delta -0.25.
    std::vector<Option> options;
    for (int strike = 60; strike <= 90; ++strike)
        options.push_back(
            option({ "put", double(strike), strike / 40.0, strike / 40.0 + 0.1, -0.2 - (strike - 60) / 600.0 },
                expirationIn(40)));
    // Two short-call candidates at strikes 110 and 112, also forty days out.
    options.push_back(option({ "call", 110, 2.95, 3.05, 0.22 }, expirationIn(40)));
    options.push_back(option({ "call", 112, 2.45, 2.55, 0.21 }, expirationIn(40)));
    return options;
}

// A server filter record; without `enabled` the key is left out.
Json filterRecord(const char *kind, std::optional<bool> enabled = true)
{
    // Every record asks for a 5 percent minimum margin-to-return and has id "f-" followed by the
    // kind.
    Json record = { { "id", std::string("f-") + kind },
        { "userId", "u1" },
        { "strategyType", kind },
        { "minMarginToReturnPercentage", 5 } };
    // Left out when enabled is nullopt. The load test shows such a record still counts as enabled.
    if (enabled)
        record["enabled"] = *enabled;
    return record;
}

QStringList searchResultsTickersOf(const QList<CompanyRef> &companies)
{
    QStringList tickers;
    for (const CompanyRef &company : companies)
        tickers.append(company->ticker);
    return tickers;
}

QStringList idsOf(const QList<StrategyRef> &strategies)
{
    QStringList ids;
    // A strategy without an id contributes an empty string.
    for (const StrategyRef &strategy : strategies)
        ids.append(strategy->id().value_or(QString()));
    return ids;
}

QStringList tradeTickers(const QList<TradeRef> &trades)
{
    QStringList tickers;
    for (const TradeRef &trade : trades)
        tickers.append(trade->ticker);
    return tickers;
}

// The values a field took over the recorded states, each change once, empty values left out.
template <typename State, typename Field>
auto changesOf(const std::vector<State> &states, Field field) -> QList<std::decay_t<decltype(field(states[0]))>>
{
    // Keeps only non-empty values that differ from the last kept one: messages "", "A", "A", "B"
    // give ["A", "B"].
    QList<std::decay_t<decltype(field(states[0]))>> values;
    for (const State &state : states) {
        const auto value = field(state);
        if (!value.isEmpty() && (values.isEmpty() || values.last() != value))
            values.append(value);
    }
    return values;
}

struct SearchResultsCubitTest : testing::Test {
    ApiTestContext api;
    // Pinned at the fixtures' now(), so expirations given as days ahead line up with the clock.
    PinnedClock clock { now() };
    ConsoleCapture console;

    SearchResultsCubitTest()
    {
        serveWatchlist({ "AAA", "BBB", "CCC" });
        api.server.on("GET", "/trading/strategy-filters", Reply::data(Json::array({ filterRecord("SHORT_PUT") })));
        for (const char *ticker : { "AAA", "BBB", "CCC" })
            serveChain(ticker);
    }

    void serveWatchlist(const Json &tickers)
    {
        api.server.on("GET", "/users/profile", Reply::data({ { "id", "u1" }, { "watchlist", tickers } }));
    }
    // Registering a ticker's route again replaces its reply. A delay keeps that company's search
    // pending long enough for a test to act during it.
    void serveChain(const QString &ticker, std::chrono::milliseconds delay = 0ms)
    {
        api.server.on("GET",
            QStringLiteral("/options/chains/") + ticker,
            Reply::data(chainJson(searchableOptions())).after(delay));
    }
    int chainRequests(const QString &ticker) const
    {
        return int(api.server.requests("GET", QStringLiteral("/options/chains/") + ticker).size());
    }
    // Runs the event loop until the search of that company has asked for its chain.
    void awaitChainRequest(const QString &ticker, int count = 1)
    {
        // Waits for at least count requests, since the server's request counts include earlier
        // runs and cubits.
        awaitCondition([&] { return chainRequests(ticker) >= count; });
    }
};
} // namespace

TEST_F(SearchResultsCubitTest, LoadsTheWatchlistByTickerAndTheEnabledKindsInCatalogueOrder)
{
    // Three tickers, one in lower case, with five filter records: three enabled, SHORT_CALL with
    // no enabled key and LONG_PUT disabled.
    serveWatchlist({ "MSFT", "AAPL", "amd" });
    api.server.on("GET",
        "/trading/strategy-filters",
        Reply::data(Json::array({ filterRecord("SHORT_PUT"),
            filterRecord("COVERED_CALL"),
            filterRecord("LONG_CALL"),
            filterRecord("SHORT_CALL", std::nullopt),
            filterRecord("LONG_PUT", false) })));
    TrackedEvents events;
    SearchResultsCubit cubit;
    cubit.initialize();
    awaitIdle(cubit);

    const SearchResultsState &state = cubit.state();
    // Companies are sorted case-sensitively by ticker, so "amd" comes after the upper-case
    // tickers. userTickers keeps the server's order.
    EXPECT_EQ(searchResultsTickersOf(state.companies), QStringList({ "AAPL", "MSFT", "amd" }));
    EXPECT_EQ(state.userTickers, QStringList({ "MSFT", "AAPL", "amd" }));
    // Kinds follow the catalogue's order, not the filters' order. SHORT_CALL, which has no enabled
    // key, is included and the disabled LONG_PUT is not.
    EXPECT_EQ(idsOf(state.userStrategies), QStringList({ "LONG_CALL", "SHORT_PUT", "SHORT_CALL" }));
    ASSERT_TRUE(state.strategyFilterOptions);
    EXPECT_EQ(state.strategyFilterOptions->at("SHORT_PUT").minMarginToReturnPercentage, 5);
    EXPECT_FALSE(state.isLoading());

    ASSERT_EQ(events.named("Screen Open").size(), 1);
    EXPECT_EQ(events.named("Screen Open")[0].value("screen"), "Search Results List");
    EXPECT_EQ(events.named("Screen Open")[0].value("matomoAction"), "");

    // None of the three has a chain: each finishes without trades, its error kept and logged, and the
    // run goes on to the end.
    EXPECT_EQ(state.searchProgressMessage, "Search complete");
    EXPECT_EQ(state.searchFinishedForTickers, QStringList({ "AAPL", "MSFT", "amd" }));
    EXPECT_TRUE(state.proposedTrades.isEmpty());
    EXPECT_TRUE(state.companiesWithTrades.isEmpty());
    EXPECT_EQ(state.companyErrors.value("MSFT"), "Failed to load option chain");
    EXPECT_EQ(state.companyErrors.size(), 3);
    // Each company's error is logged once under the cubit's log prefix.
    EXPECT_EQ(console.lines().filter("SearchResultsCubitV2: amd: Failed to load option chain").size(), 1);
}

TEST_F(SearchResultsCubitTest, ARunReportsEachCompanyAndItsPhasesInOrder)
{
    SearchResultsCubit cubit;
    // The tester checks, fatally, that the model's signals stay consistent with its rows
    // throughout the run.
    QAbstractItemModelTester tester { cubit.displayedTradesModel(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
    StateRecorder<SearchResultsCubit> recorder { cubit };
    cubit.initialize();
    awaitIdle(cubit);

    // Expected progress: one start message, then for each company its position out of three and
    // four phases, then "Search complete".
    QStringList expected { "Starting search..." };
    const QStringList tickers { "AAA", "BBB", "CCC" };
    for (qsizetype i = 0; i < tickers.size(); ++i) {
        const QString &ticker = tickers[i];
        expected.append(QStringLiteral("Searching %1 (%2/3)").arg(ticker).arg(i + 1));
        for (const char *phase : { "Loading option chain...",
                 "Analyzing strategies...",
                 "Starting Short options strategy",
                 "Found 5 trades" })
            expected.append(ticker + QStringLiteral(": ") + QString::fromLatin1(phase));
    }
    expected.append("Search complete");
    EXPECT_EQ(
        changesOf(recorder.states(), [](const SearchResultsState &s) { return s.searchProgressMessage; }), expected);

    const SearchResultsState &state = cubit.state();
    // The index is left on the last company (2) after the run ends.
    EXPECT_EQ(state.currentTickerIndex, 2);
    EXPECT_FALSE(state.isSearchActive);
    EXPECT_FALSE(state.isSearching);
    EXPECT_EQ(state.searchFinishedForTickers, QStringList({ "AAA", "BBB", "CCC" }));
    EXPECT_EQ(
        tradeTickers(state.proposedTrades), QStringList(5, "AAA") + QStringList(5, "BBB") + QStringList(5, "CCC"));
    EXPECT_EQ(searchResultsTickersOf(state.companiesWithTrades), QStringList({ "AAA", "BBB", "CCC" }));
    EXPECT_TRUE(state.companyErrors.isEmpty());
    // The lists reached the view company by company: three appends of five rows.
    EXPECT_EQ(cubit.displayedTradesModel()->rowCount(), 15);
    EXPECT_EQ(cubit.companiesWithTradesModel()->rowCount(), 3);
    // Rows are in search order; role UserRole + 2 holds the ticker, so the last of fifteen rows is
    // CCC's.
    EXPECT_EQ(cubit.displayedTradesModel()->data(cubit.displayedTradesModel()->index(14), Qt::UserRole + 2), "CCC");
}

// The companies lists' inputs are announced only when they change (a progress report rebuilds no list),
// and no change of theirs goes unannounced: after every published state they are the state's.
TEST_F(SearchResultsCubitTest, CompaniesInputsAreAnnouncedExactlyWhenTheyChange)
{
    SearchResultsCubit cubit;
    CompaniesListInputs list = cubit.companiesListInputs();
    CompaniesListInputs column = cubit.companiesColumnInputs();
    // Each announcement must carry a real change against the copies taken at the previous one.
    QObject::connect(&cubit, &SearchResultsCubit::companiesChanged, [&] {
        EXPECT_TRUE(cubit.companiesListInputs() != list || cubit.companiesColumnInputs() != column);
        list = cubit.companiesListInputs();
        column = cubit.companiesColumnInputs();
    });
    // After every published state the cubit's inputs equal those derived from the state, so no
    // change can go unannounced.
    QObject::connect(&cubit, &StateHolder::stateChanged, [&] {
        EXPECT_EQ(cubit.companiesListInputs(), cubit.state().companiesListInputs());
        EXPECT_EQ(cubit.companiesColumnInputs(), cubit.state().companiesColumnInputs());
    });
    cubit.initialize();
    awaitIdle(cubit);
    ASSERT_EQ(cubit.state().searchProgressMessage, "Search complete");
    const QHash<QString, int> counts { { "AAA", 5 }, { "BBB", 5 }, { "CCC", 5 } };
    EXPECT_EQ(cubit.companiesListInputs().tradeCounts, counts);
    EXPECT_EQ(cubit.companiesListInputs().finishedTickers, QStringList({ "AAA", "BBB", "CCC" }));
    EXPECT_EQ(column.companies.size(), 3);
}

TEST_F(SearchResultsCubitTest, AStopEndsTheRunAfterTheCurrentCompanyAndDropsItsResult)
{
    // BBB's chain answers after 400ms, so the stop arrives while BBB is pending.
    serveChain("BBB", 400ms);
    SearchResultsCubit cubit;
    StateRecorder<SearchResultsCubit> recorder { cubit };
    cubit.initialize();
    // Waits until AAA is done and BBB's chain has been requested.
    awaitChainRequest("BBB");

    // A stop clears both flags at once, without waiting for BBB's reply.
    cubit.stopSearch();
    EXPECT_FALSE(cubit.state().isSearchActive);
    EXPECT_FALSE(cubit.state().isSearching);
    awaitIdle(cubit);

    const SearchResultsState &state = cubit.state();
    // BBB's late result is dropped from every published state and the model, and CCC's chain is
    // never requested.
    EXPECT_EQ(state.searchFinishedForTickers, QStringList({ "AAA" }));
    EXPECT_EQ(tradeTickers(state.proposedTrades), QStringList(5, "AAA"));
    EXPECT_EQ(state.searchProgressMessage, "Search stopped");
    EXPECT_EQ(chainRequests("CCC"), 0);
    for (const SearchResultsState &published : recorder.states())
        EXPECT_FALSE(tradeTickers(published.proposedTrades).contains("BBB"));
    EXPECT_EQ(cubit.displayedTradesModel()->rowCount(), 5);
}

// A refresh while a stopped run still waits for its company, and a refresh during the first load: in
// both, the earlier run publishes nothing of its own.
TEST_F(SearchResultsCubitTest, OnlyTheLatestRunPublishes)
{
    serveChain("BBB", 300ms);
    SearchResultsCubit cubit;
    cubit.initialize();
    awaitChainRequest("BBB");
    // The stopped run still waits on BBB when the new run starts. The recorder is attached after
    // the stop, so it sees only what the new run and anything late from the old one publish.
    cubit.stopSearch();
    StateRecorder<SearchResultsCubit> recorder { cubit };
    cubit.startSearch();
    awaitIdle(cubit);

    const auto finished
        = changesOf(recorder.states(), [](const SearchResultsState &s) { return s.searchFinishedForTickers; });
    // The finished list grows one company at a time to all three, and no "Search stopped" message
    // is published.
    EXPECT_EQ(finished, QList<QStringList>({ { "AAA" }, { "AAA", "BBB" }, { "AAA", "BBB", "CCC" } }));
    for (const SearchResultsState &published : recorder.states())
        EXPECT_NE(published.searchProgressMessage, "Search stopped");
    EXPECT_EQ(cubit.state().searchProgressMessage, "Search complete");
    EXPECT_EQ(cubit.state().proposedTrades.size(), 15);
    EXPECT_EQ(cubit.displayedTradesModel()->rowCount(), 15);
    // BBB is requested once by each run.
    EXPECT_EQ(chainRequests("BBB"), 2);

    SearchResultsCubit twice;
    twice.initialize();
    // A second run starts right after the first. It ends with fifteen trades, not thirty, so the
    // first run's results are not added on top.
    twice.handleEvent();
    awaitIdle(twice);
    EXPECT_EQ(twice.state().searchProgressMessage, "Search complete");
    EXPECT_EQ(twice.state().proposedTrades.size(), 15);
    EXPECT_EQ(chainRequests("AAA"), 3); // two runs above, one here
}

TEST_F(SearchResultsCubitTest, NothingIsPublishedOnceClosedOrGone)
{
    // BBB delayed again, so close lands while BBB is pending.
    serveChain("BBB", 300ms);
    SearchResultsCubit cubit;
    cubit.initialize();
    awaitChainRequest("BBB");
    StateRecorder<SearchResultsCubit> recorder { cubit };
    cubit.close();
    awaitIdle(cubit);
    // After close nothing more is published and CCC is never asked for.
    EXPECT_TRUE(recorder.states().empty());
    EXPECT_EQ(chainRequests("CCC"), 0);

    // Destroyed while its company is searched: the late answer finds nothing to write to.
    auto gone = std::make_unique<SearchResultsCubit>();
    gone->initialize();
    // Waits for a second BBB request, since the first cubit's request is already counted.
    awaitChainRequest("BBB", 2);
    gone.reset();
    awaitRequestsEnded(); // the late answer arrives
    // Its search ends on the pool unseen; a holder still there would then ask for the next company.
    processEvents(500ms);
    EXPECT_EQ(chainRequests("CCC"), 0);
}

TEST_F(SearchResultsCubitTest, LoadFailuresAndEmptySelectionsExplainThemselves)
{
    // The profile fails, so the load error is shown with its prefix and no chain is requested.
    api.server.on("GET", "/users/profile", Reply::error(404, "NOT_FOUND", "Could not get user data"));
    SearchResultsCubit cubit;
    cubit.initialize();
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().errorText(), "Error loading data: Exception: Could not get user data");
    EXPECT_FALSE(cubit.state().isLoading());
    EXPECT_EQ(chainRequests("AAA"), 0);

    // "Retry" runs the search whatever the load gave: with nothing loaded it asks for a selection.
    cubit.handleEvent();
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().errorText(), "No companies or strategies selected for search");

    // Any change clears the error view.
    cubit.switchTab(1);
    EXPECT_FALSE(cubit.state().hasError());

    // An empty watchlist gives a different message from the failed load's, and no search becomes
    // active.
    serveWatchlist(Json::array());
    SearchResultsCubit empty;
    empty.initialize();
    awaitIdle(empty);
    EXPECT_EQ(empty.state().errorText(),
        "No companies or strategies selected. Please go back and select companies and strategies.");
    EXPECT_FALSE(empty.state().isSearchActive);
}

TEST_F(SearchResultsCubitTest, TheBestOnlySwitchIsStoredAndFiltersTheDisplayedTrades)
{
    // The switch is stored as on before the cubit exists, and initialize reads it.
    api.environment.prefs().setBool(SearchResultsCubit::preferenceKey, true);
    SearchResultsCubit cubit;
    cubit.initialize();
    awaitIdle(cubit);
    ASSERT_TRUE(cubit.state().shouldShowOnlyBestTrades);
    // The state's count of displayed trades, which the model must match.
    const int best = cubit.state().displayedTradesCount();
    EXPECT_EQ(cubit.displayedTradesModel()->rowCount(), best);

    // Each toggle stores the new value and switches the model between all fifteen rows and the
    // best ones.
    cubit.toggleBestTrades();
    EXPECT_FALSE(cubit.state().shouldShowOnlyBestTrades);
    EXPECT_EQ(api.environment.prefs().getBool(SearchResultsCubit::preferenceKey), false);
    EXPECT_EQ(cubit.displayedTradesModel()->rowCount(), 15);
    cubit.toggleBestTrades();
    EXPECT_TRUE(cubit.state().shouldShowOnlyBestTrades);
    EXPECT_EQ(api.environment.prefs().getBool(SearchResultsCubit::preferenceKey), true);
    EXPECT_EQ(cubit.displayedTradesModel()->rowCount(), best);

    // Absent and false isOK are both left out while the switch is on.
    SearchResultsState state;
    // Three trades with isOK true, absent and false, given ids t0, t1 and t2 from the list size at
    // the time.
    for (std::optional<bool> isOK : { std::optional<bool>(true), std::optional<bool>(), std::optional<bool>(false) }) {
        Trade made = trade();
        made.isOK = isOK;
        made.id = QStringLiteral("t%1").arg(state.proposedTrades.size());
        state.proposedTrades.append(std::make_shared<const Trade>(made));
    }
    EXPECT_EQ(state.displayedTrades().size(), 3);
    state.shouldShowOnlyBestTrades = true;
    ASSERT_EQ(state.displayedTrades().size(), 1);
    EXPECT_EQ(state.displayedTrades()[0]->id, "t0");
}

// Kinds that rate every candidate alike keep their OK candidates first, so on a chain of an index's size
// with loose filters the switch shows each kind's best trades rather than nothing.
TEST_F(SearchResultsCubitTest, TheBestOnlySwitchShowsTheOkCandidatesOfEveryKind)
{
    // One ticker, BENCH, searched for three kinds with the fixtures' loose filters.
    serveWatchlist({ "BENCH" });
    Json filters = Json::array();
    const QStringList kinds { "SHORT_IRON_CONDOR", "SHORT_BUTTERFLY", "SHORT_STRANGLE" };
    for (const QString &kind : kinds) {
        Json record = SearchFixtures::looseFilter(kind).toJson();
        record["id"] = "f-" + kind.toStdString();
        record["userId"] = "u1";
        record["enabled"] = true;
        filters.push_back(std::move(record));
    }
    api.server.on("GET", "/trading/strategy-filters", Reply::data(filters));
    OptionChainGenerator::Settings settings;
    settings.ticker = "BENCH";
    settings.underlyingPrice = 500.0;
    // The generator builds expirations from seconds since the epoch, taken from the pinned clock,
    // so its chain matches the cubit's "now".
    settings.nowSeconds = clock.now().millisecondsSinceEpoch() / 1000;
    api.server.on("GET", "/options/chains/BENCH", Reply::data(OptionChainGenerator::generate(settings)));

    api.environment.prefs().setBool(SearchResultsCubit::preferenceKey, true);
    SearchResultsCubit cubit;
    cubit.initialize();
    awaitIdle(cubit);
    // The error text is shown if the search did not complete.
    ASSERT_EQ(cubit.state().searchProgressMessage, "Search complete") << cubit.state().errorText().toStdString();
    QStringList shown;
    for (const TradeRef &trade : cubit.state().displayedTrades()) {
        // Every displayed trade must be OK; the distinct kinds among them are collected.
        EXPECT_TRUE(trade->isOK.value_or(false));
        if (!shown.contains(trade->strategyType.value_or(QString())))
            shown.append(trade->strategyType.value_or(QString()));
    }
    shown.sort();
    QStringList expected = kinds;
    expected.sort();
    // Compared as joined text, so a failure prints both lists readably.
    EXPECT_EQ(shown.join(u' ').toStdString(), expected.join(u' ').toStdString());
    EXPECT_EQ(cubit.displayedTradesModel()->rowCount(), cubit.state().displayedTradesCount());
}

// Opening publishes no state equal to the one before it: a stored switch that reads as the initial state
// holds it (absent or off) publishes nothing, and the first state is the load's.
TEST_F(SearchResultsCubitTest, OpeningPublishesOnlyChangedStates)
{
    // The stored switch is absent, off, then on. Once set, the preference stays for the later
    // rounds.
    for (const std::optional<bool> stored : { std::optional<bool>(), std::optional(false), std::optional(true) }) {
        if (stored)
            api.environment.prefs().setBool(SearchResultsCubit::preferenceKey, *stored);
        SearchResultsCubit cubit;
        StateRecorder<SearchResultsCubit> recorder { cubit };
        cubit.initialize();
        awaitIdle(cubit);
        const std::vector<SearchResultsState> &states = recorder.states();
        ASSERT_GE(states.size(), 2u);
        EXPECT_NE(states.front(), SearchResultsState()) << stored.value_or(false);
        // With the switch off or absent the first state is the load's (Loading). With it on, the
        // first state carries the switch and is not yet loading.
        EXPECT_EQ(states.front().isLoading(), !stored.value_or(false));
        EXPECT_EQ(states.front().shouldShowOnlyBestTrades, stored.value_or(false));
        // No two consecutive published states are equal.
        for (size_t i = 1; i < states.size(); ++i)
            EXPECT_NE(states[i], states[i - 1]) << "state " << i;
    }
}

TEST_F(SearchResultsCubitTest, TheWideLayoutsSelectionFollowsCompanyThenStrategy)
{
    // Two tickers, each with short-put and short-call trades.
    serveWatchlist({ "AAA", "BBB" });
    api.server.on("GET",
        "/trading/strategy-filters",
        Reply::data(Json::array({ filterRecord("SHORT_CALL"), filterRecord("SHORT_PUT") })));
    SearchResultsCubit cubit;
    // Picking a strategy before any company is ignored.
    cubit.selectStrategy(QStringLiteral("SHORT_PUT"));
    EXPECT_FALSE(cubit.state().selectedStrategy); // no company yet
    cubit.initialize();
    awaitIdle(cubit);

    cubit.selectCompany(QStringLiteral("AAA"));
    ASSERT_TRUE(cubit.state().strategiesForSelectedCompany);
    // AAA's strategies come in catalogue order. Its seven trades are five short puts and two short
    // calls.
    EXPECT_EQ(idsOf(*cubit.state().strategiesForSelectedCompany), QStringList({ "SHORT_PUT", "SHORT_CALL" }));
    EXPECT_EQ(tradeTickers(*cubit.state().tradesForSelectedCompany), QStringList(7, "AAA"));

    cubit.selectStrategy(QStringLiteral("SHORT_CALL"));
    EXPECT_EQ(cubit.state().selectedStrategyId(), "SHORT_CALL");
    ASSERT_TRUE(cubit.state().tradesForSelectedCompanyAndStrategy);
    EXPECT_EQ(cubit.state().tradesForSelectedCompanyAndStrategy->size(), 2);

    // Picking another company clears the strategy pick and its trades.
    cubit.selectCompany(QStringLiteral("BBB"));
    EXPECT_EQ(cubit.state().selectedTicker(), "BBB");
    EXPECT_FALSE(cubit.state().selectedStrategy);
    EXPECT_FALSE(cubit.state().tradesForSelectedCompanyAndStrategy);

    cubit.selectStrategy(QStringLiteral("SHORT_PUT"));
    // An empty id clears the strategy pick and keeps the company.
    cubit.selectStrategy(QString());
    EXPECT_FALSE(cubit.state().selectedStrategy);
    EXPECT_FALSE(cubit.state().tradesForSelectedCompanyAndStrategy);
    EXPECT_EQ(cubit.state().selectedTicker(), "BBB");
}

// The best-only switch reaches the picked company's lists at once (its trades, those of the picked
// strategy, the strategies column and the trades column), and the picks stay as they were.
TEST_F(SearchResultsCubitTest, TheSwitchFiltersThePickedCompanysListsAtOnce)
{
    api.server.on("GET",
        "/trading/strategy-filters",
        Reply::data(Json::array({ filterRecord("SHORT_CALL"), filterRecord("SHORT_PUT") })));
    SearchResultsCubit cubit;
    cubit.initialize();
    awaitIdle(cubit);
    cubit.selectCompany(QStringLiteral("AAA"));
    cubit.selectStrategy(QStringLiteral("SHORT_CALL"));
    // What each list holds with the switch off and on: the company's trades, then its short calls.
    const auto ofAaa = [&](bool bestOnly, const QString &kind = QString()) {
        QStringList ids;
        for (const TradeRef &trade : cubit.state().proposedTrades) {
            if (trade->ticker == "AAA" && (kind.isEmpty() || trade->strategyType == kind)
                && (!bestOnly || trade->isOK.value_or(false)))
                ids.append(trade->id);
        }
        return ids;
    };
    const auto idsOf = [](const QList<TradeRef> &trades) {
        QStringList ids;
        for (const TradeRef &trade : trades)
            ids.append(trade->id);
        return ids;
    };
    ASSERT_EQ(ofAaa(false).size(), 7);
    // Some of AAA's short calls are not OK; without that, the switch would make no difference and
    // the checks would prove nothing.
    ASSERT_LT(ofAaa(true, "SHORT_CALL").size(), ofAaa(false, "SHORT_CALL").size()); // some are not OK
    int selectionChanges = 0;
    QObject::connect(&cubit, &SearchResultsCubit::selectionChanged, [&] { ++selectionChanges; });

    // The switch starts off, so the first toggle turns it on and the second off. After each, all
    // four lists match the expectation and both picks remain.
    for (const bool bestOnly : { true, false }) {
        cubit.toggleBestTrades();
        ASSERT_EQ(cubit.state().shouldShowOnlyBestTrades, bestOnly);
        EXPECT_EQ(idsOf(*cubit.state().tradesForSelectedCompany), ofAaa(bestOnly)) << bestOnly;
        EXPECT_EQ(idsOf(*cubit.state().tradesForSelectedCompanyAndStrategy), ofAaa(bestOnly, "SHORT_CALL")) << bestOnly;
        EXPECT_EQ(cubit.selectedCompanyTrades().size(), ofAaa(bestOnly).size());
        EXPECT_EQ(cubit.selectedTradesList()->state().trades.size(), ofAaa(bestOnly, "SHORT_CALL").size());
        EXPECT_EQ(cubit.state().selectedTicker(), "AAA");
        EXPECT_EQ(cubit.state().selectedStrategyId(), "SHORT_CALL");
    }
    // Each toggle announces exactly one selection change.
    EXPECT_EQ(selectionChanges, 2);

    // Without a pick the switch picks nothing.
    SearchResultsCubit unpicked;
    unpicked.initialize();
    awaitIdle(unpicked);
    // With nothing picked, the switch picks nothing, and the trades column stays in its initial
    // state.
    unpicked.toggleBestTrades();
    EXPECT_FALSE(unpicked.state().selectedCompany);
    EXPECT_FALSE(unpicked.state().tradesForSelectedCompany);
    EXPECT_TRUE(unpicked.selectedTradesList()->state().isInitial());
}
