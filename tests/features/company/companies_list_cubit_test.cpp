/*
 * Tests CompaniesListCubit against a fake API: loading companies and the user's watchlist,
 * debounced search, adding a company and saving watchlist ticks. The fixture registers default
 * replies for the company list, the profile, watchlist posts and company creation. Each test calls
 * load() to reach the loaded state, then overrides replies where it needs delays or errors.
 * TrackedEvents records analytics events so searches and screen opens can be counted, and
 * awaitIdle, awaitCondition and processEvents drive the cubit's timers and pending requests.
 */
#include "app/features/company/blocs/companies_list_cubit.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/tracked_events.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
QStringList tickersOf(const QList<CompanyRef> &list)
{
    QStringList tickers;
    for (const CompanyRef &c : list)
        tickers.append(c->ticker);
    return tickers;
}

// Members are built in declaration order, so the API context and event tracking exist before the
// cubit is constructed.
struct CompaniesListCubitTest : testing::Test {
    ApiTestContext api;
    TrackedEvents events;
    CompaniesListCubit cubit;

    CompaniesListCubitTest()
    {
        // Four companies whose names equal their tickers; MSFT is the only watchlist ticker at the
        // start.
        Json companies = Json::array();
        for (const char *ticker : { "AAPL", "AAL", "MSFT", "TSLA" })
            companies.push_back({ { "ticker", ticker }, { "name", ticker } });
        api.server.on("GET", "/companies", Reply::data(companies));
        serveWatchlist({ "MSFT" });
        api.server.on("POST", "/users/me/watchlist", Reply::data({ { "watchlist", Json::array() } }));
        api.server.on("POST", "/companies", Reply::data({ { "ticker", "TSLA" } }));
    }

    // Re-registering the profile reply changes what the next watchlist read returns, which later
    // saves compare the selection against.
    void serveWatchlist(const Json &tickers)
    {
        api.server.on("GET", "/users/profile", Reply::data({ { "id", "u1" }, { "watchlist", tickers } }));
    }
    // These arguments leave the cubit in search-settings mode, as the first test checks; asserting
    // Loaded here stops a test early if loading failed.
    void load()
    {
        cubit.initialize(false, true);
        awaitIdle(cubit);
        ASSERT_TRUE(cubit.state().isLoaded());
    }
    // Returns the "ticker" field of each watchlist POST in request order, showing which ticks each
    // save sent.
    QList<Json> postedTickers() const
    {
        QList<Json> bodies;
        for (const TestServer::Request &request : api.server.requests("POST", "/users/me/watchlist"))
            bodies.append(request.json()["ticker"]);
        return bodies;
    }
};
} // namespace

TEST_F(CompaniesListCubitTest, LoadsTheCompaniesAndTheWatchlist)
{
    load();
    EXPECT_EQ(tickersOf(cubit.state().allCompanies), QStringList({ "AAPL", "AAL", "MSFT", "TSLA" }));
    // AAL is not among the popular companies, so only three of the four appear.
    EXPECT_EQ(tickersOf(cubit.state().popularCompanies), QStringList({ "AAPL", "MSFT", "TSLA" }));
    EXPECT_EQ(cubit.state().userWatchlistTickers, QStringList({ "MSFT" }));
    EXPECT_TRUE(cubit.state().isSearchSettingsMode);
    EXPECT_EQ(events.named("Screen Open")[0].value("mode"), "search_settings");

    // Only the profile now fails, yet a new cubit's whole load fails with a fixed message and
    // code.
    api.server.on("GET", "/users/profile", Reply::error(404, "NOT_FOUND", "gone"));
    CompaniesListCubit failing;
    failing.initialize(true, false);
    awaitIdle(failing);
    EXPECT_TRUE(failing.state().isError());
    EXPECT_EQ(failing.state().message, "Failed to load companies. Please try again.");
    EXPECT_EQ(failing.state().code, "COMPANIES_LOAD_ERROR");
}

TEST_F(CompaniesListCubitTest, OnlyTheLastKeystrokeWithin300MsIsApplied)
{
    load();
    // Three keystrokes inside the 300 ms debounce give a single search with the last query,
    // recorded once with query length 3.
    cubit.filterCompanies("a");
    cubit.filterCompanies("aa");
    cubit.filterCompanies("aal");
    awaitCondition([&] { return cubit.state().searchQuery == "aal"; });
    processEvents(400ms); // time in which a second search would come
    EXPECT_EQ(tickersOf(cubit.state().filteredCompanies), QStringList({ "AAL" }));
    ASSERT_EQ(events.named("Company Search").size(), 1);
    EXPECT_EQ(events.named("Company Search")[0].value("query_length"), 3);

    // A search that fires after an add began is dropped.
    api.server.on("POST", "/companies", Reply::data({ { "ticker", "TSLA" } }).after(600ms));
    cubit.filterCompanies("ms");
    // The add begins before the 300 ms timer for "ms" fires, so when that timer fires the search
    // is dropped and the query stays "aal".
    cubit.tryToAddCompany("tsla");
    processEvents(400ms); // the 300 ms search falls due in it, while the add waits 600 ms for its answer
    EXPECT_EQ(cubit.state().searchQuery, "aal");
    EXPECT_EQ(events.named("Company Search").size(), 1);
    awaitIdle(cubit);

    // Closing stops a pending search.
    cubit.filterCompanies("m");
    cubit.close();
    processEvents(400ms); // time in which the search would have come
    EXPECT_EQ(events.named("Company Search").size(), 1);
}

TEST_F(CompaniesListCubitTest, AddsSendTheTrimmedUpperCaseTickerAndBlanksSendNothing)
{
    load();
    QSignalSpy added(&cubit, &CompaniesListCubit::companyAdded);
    QSignalSpy failed(&cubit, &CompaniesListCubit::addFailed);
    // Empty and whitespace-only input is rejected before any request is made.
    cubit.tryToAddCompany("   ");
    cubit.tryToAddCompany("");
    EXPECT_TRUE(api.server.requests("POST", "/companies").isEmpty());

    cubit.filterCompanies("ts");
    awaitCondition([&] { return cubit.state().hasSearchQuery(); });
    // " tsla " is trimmed and upper-cased to "TSLA" both in the adding state and in the POST body.
    cubit.tryToAddCompany(" tsla ");
    EXPECT_EQ(cubit.state().kind, CompaniesListState::Kind::AddingCompany);
    EXPECT_EQ(cubit.state().addingTicker, "TSLA");
    awaitIdle(cubit);
    ASSERT_EQ(api.server.requests("POST", "/companies").size(), 1);
    EXPECT_EQ(api.server.requests("POST", "/companies")[0].json(), Json({ { "ticker", "TSLA" } }));
    EXPECT_EQ(added.size(), 1);
    // The list shows everything again and was refreshed.
    EXPECT_FALSE(cubit.state().hasSearchQuery());
    EXPECT_EQ(cubit.state().filteredCompanies.size(), 4);
    // Two reads of /companies: the initial load and the refresh after the successful add.
    EXPECT_EQ(api.server.requests("GET", "/companies").size(), 2);

    // A 400 on add emits addFailed with the normalised ticker and returns the state to Loaded.
    api.server.on("POST", "/companies", Reply::error(400, "VALIDATION_ERROR", "no"));
    cubit.tryToAddCompany("qqq");
    awaitIdle(cubit);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0], "QQQ");
    EXPECT_EQ(cubit.state().kind, CompaniesListState::Kind::Loaded);
}

TEST_F(CompaniesListCubitTest, ATickDuringASaveIsSentWhenItEnds)
{
    load();
    // The save reply is held for 300 ms so the second tick lands while the first save is still in
    // flight.
    api.server.on("POST", "/users/me/watchlist", Reply::data({ { "watchlist", Json::array() } }).after(300ms));
    cubit.setTickerSelected("AAPL", true);
    EXPECT_TRUE(cubit.state().isSavingWatchlist);
    awaitCondition([&] { return api.server.requests("POST", "/users/me/watchlist").size() == 1; });
    cubit.setTickerSelected("TSLA", true);
    // The local list shows both ticks at once, before either save has finished.
    EXPECT_EQ(cubit.state().userWatchlistTickers, QStringList({ "MSFT", "AAPL", "TSLA" }));
    // The server learns of the first save's tick, so the queued save adds only the second one.
    serveWatchlist({ "MSFT", "AAPL" });
    awaitIdle(cubit);
    EXPECT_EQ(postedTickers(), QList<Json>({ "AAPL", "TSLA" }));
    EXPECT_FALSE(cubit.state().isSavingWatchlist);
    EXPECT_EQ(cubit.state().userWatchlistTickers, QStringList({ "MSFT", "AAPL", "TSLA" }));
}

TEST_F(CompaniesListCubitTest, AFailedSaveSaysSoAndKeepsTheTicks)
{
    // The profile lists MSFT twice, so one untick still leaves one MSFT.
    serveWatchlist({ "MSFT", "MSFT", "AAPL" });
    load();
    QSignalSpy failed(&cubit, &CompaniesListCubit::saveFailed);
    api.server.on("DELETE", "/users/me/watchlist/AAPL", Reply::error(500, "SERVER_ERROR", "down"));
    cubit.setTickerSelected("AAPL", false);
    // Unticking a ticker listed twice removes one of them.
    cubit.setTickerSelected("MSFT", false);
    awaitIdle(cubit);
    // saveFailed fires once per save, twice here, yet the local list keeps both unticks: one MSFT
    // and no AAPL.
    EXPECT_EQ(failed.size(), 2);
    EXPECT_EQ(cubit.state().userWatchlistTickers, QStringList({ "MSFT" }));
    EXPECT_FALSE(cubit.state().isSavingWatchlist);
}
