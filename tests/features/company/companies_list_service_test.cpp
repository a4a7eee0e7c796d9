/*
 * Tests the static helpers of CompaniesListService: ranking search results, choosing popular and
 * recently added companies, loading active companies, and saving a watchlist by comparing the
 * selection with the server's stored list. Companies are built directly with a fixed local time,
 * and PinnedClock pins "now" to the same instant for recency checks. The save tests register fake
 * replies, run the save with awaitTask, then check the requests in order together with the
 * analytics events it records.
 */
#include "app/features/company/services/companies_list_service.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/pinned_clock.h"
#include "support/tracked_events.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
// One fixed instant serves as each company's timestamps and as the pinned clock, so the day
// offsets in the recency test are exact.
const DateTime now = DateTime::local(2026, 3, 2, 10, 0, 0);

// The ticker also serves as the id; the name defaults to empty, so a company can be matched by
// ticker alone.
CompanyRef company(const char *ticker, const char *name = "")
{
    return std::make_shared<const Company>(
        QString::fromLatin1(ticker), now, now, QString::fromLatin1(ticker), QString::fromLatin1(name));
}

QStringList companiesListServiceTickersOf(const QList<CompanyRef> &companies)
{
    QStringList tickers;
    for (const CompanyRef &c : companies)
        tickers.append(c->ticker);
    return tickers;
}
} // namespace

TEST(CompaniesListService, TheFilterRanksTickerMatchesBeforeNameMatches)
{
    // For "aa", AAPL and AAL start with the query, MAA only contains it, and B matches through its
    // name alone; X matches nothing. "mid" matches only through the name of MAA.
    const QList<CompanyRef> companies { company("AAPL", "Apple"),
        company("AAL", "American Airlines"),
        company("MAA", "Mid-America"),
        company("B", "Baa Corp"),
        company("X", "Other") };
    struct Case {
        const char *query;
        QStringList expected;
    };
    const Case cases[] = {
        { "aa", { "AAPL", "AAL", "MAA", "B" } },
        { "AA", { "AAPL", "AAL", "MAA", "B" } },
        { "aal", { "AAL" } },
        { "a", { "AAPL", "AAL", "MAA", "B" } }, // the names starting with "a" are listed already
        { "mid", { "MAA" } },
        { "zz", {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(companiesListServiceTickersOf(
                      CompaniesListService::filterCompanies(companies, QString::fromLatin1(c.query))),
            c.expected);
    }
    // An exact ticker beats one that only starts with the query, whatever the input order.
    EXPECT_EQ(
        companiesListServiceTickersOf(CompaniesListService::filterCompanies({ company("AAPL"), company("AA") }, "aa")),
        QStringList({ "AA", "AAPL" }));
    // An empty query returns the input unchanged, the same pointers in the same order.
    const QList<CompanyRef> all = CompaniesListService::filterCompanies(companies, QString());
    EXPECT_EQ(all, companies);
}

TEST(CompaniesListService, PopularAndRecentlyAddedCompanies)
{
    PinnedClock clock { now };
    // Lower-case "aapl" and ZZZ are left out, and the rest come out as AAPL, MSFT, NKE whatever
    // the input order.
    EXPECT_EQ(companiesListServiceTickersOf(CompaniesListService::getPopularCompanies(
                  { company("NKE"), company("ZZZ"), company("MSFT"), company("aapl"), company("AAPL") })),
        QStringList({ "AAPL", "MSFT", "NKE" }));

    // Built through fromJson, so a missing createdAt takes its default at parse time.
    const auto created = [](const char *ticker, std::optional<int> daysAgo) {
        Json json = { { "ticker", ticker }, { "name", ticker } };
        if (daysAgo)
            json["createdAt"] = now.addDays(-*daysAgo).toIso8601().toStdString();
        return std::make_shared<const Company>(Company::fromJson(json));
    };
    // A company without a creation date was created when it was read: now.
    EXPECT_EQ(companiesListServiceTickersOf(CompaniesListService::getRecentlyAddedCompanies(
                  { created("OLD", 31), created("NEW", 1), created("UNDATED", std::nullopt), created("MID", 10) })),
        QStringList({ "UNDATED", "NEW", "MID" }));
}

TEST(CompaniesListService, ASaveSendsTheDifferencesOnly)
{
    ApiTestContext api;
    TrackedEvents events;
    // The server holds MSFT and TSLA and the selection is AAPL and MSFT, so the save must add AAPL
    // and remove TSLA.
    api.server.on("GET", "/users/profile", Reply::data({ { "id", "u1" }, { "watchlist", { "MSFT", "TSLA" } } }));
    api.server.on("POST", "/users/me/watchlist", Reply::data({ { "watchlist", { "MSFT", "TSLA", "AAPL" } } }));
    api.server.on("DELETE", "/users/me/watchlist/TSLA", Reply::data({ { "watchlist", { "MSFT", "AAPL" } } }));
    awaitTask(CompaniesListService::saveWatchlist({ "AAPL", "MSFT" }));

    const QList<TestServer::Request> &requests = api.server.requests();
    // Request 0 is the profile read; the addition is sent before the removal.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].json(), Json({ { "ticker", "AAPL" } }));
    EXPECT_EQ(requests[2].method, "DELETE");
    EXPECT_EQ(requests[2].path, "/users/me/watchlist/TSLA");
    ASSERT_EQ(events.named("Watchlist Bulk Update").size(), 1);
    // One bulk event sums the changes, alongside one per-ticker event for each addition and
    // removal.
    const QVariantMap bulk = events.named("Watchlist Bulk Update")[0];
    EXPECT_EQ(bulk.value("additions"), 1);
    EXPECT_EQ(bulk.value("removals"), 1);
    EXPECT_EQ(bulk.value("total_changes"), 2);
    EXPECT_EQ(events.named("Watchlist Add")[0].value("ticker"), "AAPL");
    EXPECT_EQ(events.named("Watchlist Remove")[0].value("ticker"), "TSLA");

    // The same selection in another order changes nothing and records nothing.
    awaitTask(CompaniesListService::saveWatchlist({ "TSLA", "MSFT" }));
    // Only one more profile read is made, for four requests in all.
    EXPECT_EQ(api.server.requests().size(), 4);
    EXPECT_EQ(events.named("Watchlist Bulk Update").size(), 1);
}

// A stored ticker that could not be added today ("BRK/B") is removed like any other, and the save goes on.
TEST(CompaniesListService, ASaveRemovesAnyStoredTicker)
{
    ApiTestContext api;
    TrackedEvents events;
    api.server.on(
        "GET", "/users/profile", Reply::data({ { "id", "u1" }, { "watchlist", { "AAPL", "BRK/B", "TSLA" } } }));
    // The slash in "BRK/B" is percent-encoded, so the ticker stays a single path segment.
    api.server.on("DELETE", "/users/me/watchlist/BRK%2FB", Reply::data({ { "watchlist", { "AAPL", "TSLA" } } }));
    api.server.on("DELETE", "/users/me/watchlist/TSLA", Reply::data({ { "watchlist", { "AAPL" } } }));
    awaitTask(CompaniesListService::saveWatchlist({ "AAPL" }));

    EXPECT_EQ(api.server.requests("DELETE", "/users/me/watchlist/BRK%2FB").size(), 1);
    EXPECT_EQ(api.server.requests("DELETE", "/users/me/watchlist/TSLA").size(), 1);
    ASSERT_EQ(events.named("Watchlist Remove").size(), 2);
    EXPECT_EQ(events.named("Watchlist Remove")[0].value("ticker"), "BRK/B");
    EXPECT_EQ(events.named("Watchlist Bulk Update")[0].value("removals"), 2);
}

TEST(CompaniesListService, OnlyActiveCompaniesAreListedAndAFailedSaveStopsWhereItFailed)
{
    ApiTestContext api;
    // GONE has isActive false and is dropped; entries without the field count as active.
    api.server.on("GET",
        "/companies",
        Reply::data(Json::array({ { { "ticker", "A" }, { "name", "A" } },
            { { "ticker", "GONE" }, { "name", "Gone" }, { "isActive", false } },
            { { "ticker", "B" }, { "name", "B" } } })));
    EXPECT_EQ(
        companiesListServiceTickersOf(awaitTask(CompaniesListService::getAllCompanies())), QStringList({ "A", "B" }));
    // The list is fetched in one request capped at 5000 companies.
    EXPECT_EQ(api.server.requests().last().query, "limit=5000");

    api.server.on("GET", "/users/profile", Reply::data({ { "id", "u1" }, { "watchlist", { "TSLA" } } }));
    api.server.on("POST", "/users/me/watchlist", Reply::error(500, "SERVER_ERROR", "down"));
    // The addition fails, so the save throws and the TSLA removal that would follow is never sent.
    EXPECT_ANY_THROW(awaitTask(CompaniesListService::saveWatchlist({ "AAPL" })));
    EXPECT_TRUE(api.server.requests("DELETE", "/users/me/watchlist/TSLA").isEmpty());
}
