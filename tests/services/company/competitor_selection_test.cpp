/*
 * Tests how the simplified competitor selection picks up to five competitors that have financial
 * data. The fixture scripts a competitor list C1 to Cn and, for each competitor, ratios,
 * key-metrics and income-statement lists of one fixture record; serve then overrides a single
 * resource so that it answers empty or with a 404. dataRequests reads back the /financial/
 * requests in the order sent, which shows which competitors were visited and which resources were
 * loaded, and chosenTickers reduces a result to its tickers. The three flags of the call select
 * metrics, ratios and income statements.
 */
#include "app/services/company/competitor_selection_service_v2_simplified.h"
#include "app/utils/crash_reporter.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/json_fixture.h"

#include <gtest/gtest.h>

namespace
{
QString tickerOf(int n)
{
    // For example tickerOf(4) is "C4".
    return QStringLiteral("C%1").arg(n);
}

Company subject()
{
    Company company = Company::fromJson({ { "ticker", "AAPL" }, { "name", "Apple Inc." } });
    company.sector = QStringLiteral("Technology");
    return company;
}

// The server lists competitors C1 ... Cn; each one's figure lists hold one record unless it is named
// in `empty` (an empty list) or in `failing` (an error answer).
class CompetitorSelectionTest : public ::testing::Test
{
protected:
    // Clearing here lets the failure test check that skipped competitors file no reports.
    void SetUp() override { CrashReporter::instance().clearReports(); }

    void listCompetitors(int n)
    {
        Json list = Json::array();
        for (int i = 1; i <= n; ++i)
            list.push_back({ { "ticker", tickerOf(i).toStdString() },
                { "name", "Competitor " + std::to_string(i) },
                { "marketCap", int64_t(i) * 1'250'000'000 } });
        api.server.on("GET", "/companies/AAPL/competitors", TestServer::Reply::data(list));
        // Every competitor first gets all three resources with one record; tests then call serve
        // again to change a single route.
        for (int i = 1; i <= n; ++i)
            for (const auto &[resource, fixture] : kResources)
                serve(i, resource, fixture, Answer::OneRecord);
    }

    enum class Answer { OneRecord, Empty, Failure };
    void serve(int n, const char *resource, const char *fixture, Answer answer)
    {
        // For example serve(2, "key-metrics", ...) answers on /financial/C2/key-metrics.
        const QString path = QStringLiteral("/financial/") + tickerOf(n) + u'/' + QLatin1String(resource);
        Json list = Json::array();
        if (answer == Answer::OneRecord)
            list.push_back(loadJsonFixture(std::string("financial/") + fixture + ".json"));
        // An empty list answers successfully but counts as no data, while Failure answers a 404.
        api.server.on("GET",
            path,
            answer == Answer::Failure ? TestServer::Reply::error(404, "NOT_FOUND", "No figures")
                                      : TestServer::Reply::data(list));
    }

    // Every request after the competitor list, as path and query.
    QStringList dataRequests() const
    {
        QStringList lines;
        // Only /financial/ paths are kept, leaving out the competitor list; a query is appended
        // after "?", as in "income-statement?limit=5".
        for (const auto &request : api.server.requests())
            if (request.path.startsWith(QStringLiteral("/financial/")))
                lines.append(request.path + (request.query.isEmpty() ? QString() : u'?' + request.query));
        return lines;
    }

    static QStringList chosenTickers(const std::vector<CompetitorData> &chosen)
    {
        QStringList tickers;
        for (const auto &entry : chosen)
            tickers.append(entry.company.ticker);
        return tickers;
    }

    // Each entry pairs the path segment of a resource with the fixture file that supplies its
    // record.
    static constexpr std::pair<const char *, const char *> kResources[] = {
        { "ratios", "financial_ratios" },
        { "key-metrics", "financial_metrics" },
        { "income-statement", "income_statement" },
    };

    ApiTestContext api;
    CompetitorSelectionServiceV2Simplified service;
};
} // namespace

TEST_F(CompetitorSelectionTest, SkipsCompetitorsWithoutDataAndStopsAtFive)
{
    listCompetitors(10);
    // C1 to C3 answer no ratios, so the five chosen are C4 to C8.
    for (int i = 1; i <= 3; ++i)
        serve(i, "ratios", "financial_ratios", Answer::Empty);
    ConsoleCapture console;

    // Only ratios are asked for, so the chosen entries carry no metrics or income statements.
    const auto chosen = awaitTask(service.getCompetitorsWithFinancialData(subject(), false, true));

    EXPECT_EQ(chosenTickers(chosen), QStringList({ "C4", "C5", "C6", "C7", "C8" }));
    EXPECT_EQ(chosen[0].ratios->size(), 1u);
    EXPECT_FALSE(chosen[0].metrics);
    EXPECT_FALSE(chosen[0].incomeStatements);
    EXPECT_EQ(api.server.requests("GET", "/companies/AAPL/competitors").at(0).query, QStringLiteral("limit=10"));
    QStringList expected;
    for (int i = 1; i <= 8; ++i)
        expected.append(QStringLiteral("/financial/%1/ratios").arg(tickerOf(i)));
    // Eight ratio requests in competitor order show the competitors are checked one at a time and
    // the search ends once five are found.
    EXPECT_EQ(dataRequests(), expected) << "one after the other, never the ninth or tenth";

    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] ✗ Skipped C1 - No financial data")));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] ✓ Added C4 - Has financial data")));
    EXPECT_TRUE(console.lines().contains(
        QStringLiteral("[D] === COMPETITOR SELECTION COMPLETE: Found 5 valid competitors ===")));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] 1. C4 - Competitor 4 - Market Cap: $5.00 B")));
}

TEST_F(CompetitorSelectionTest, LoadsWhatEachTabAsksForInOrder)
{
    listCompetitors(3);
    // With all three flags set, each competitor's resources are requested in the order ratios,
    // key-metrics, income statement with limit=5.
    const auto all = awaitTask(service.getCompetitorsWithFinancialData(subject(), true, true, true));
    EXPECT_EQ(chosenTickers(all), QStringList({ "C1", "C2", "C3" }));
    EXPECT_EQ(dataRequests().mid(0, 3),
        QStringList({ "/financial/C1/ratios", "/financial/C1/key-metrics", "/financial/C1/income-statement?limit=5" }));
    EXPECT_EQ(all[2].metrics->size(), 1u);
    EXPECT_EQ(all[2].incomeStatements->size(), 1u);

    const auto growth = awaitTask(service.getCompetitorsWithFinancialData(subject(), false, false, true));
    EXPECT_EQ(chosenTickers(growth), QStringList({ "C1", "C2", "C3" }));
    EXPECT_FALSE(growth[0].ratios);

    const auto before = dataRequests().size();
    // With no resource asked for, no competitor can show data: nothing is requested and nothing is
    // chosen.
    EXPECT_TRUE(awaitTask(service.getCompetitorsWithFinancialData(subject(), false, false)).empty());
    EXPECT_EQ(dataRequests().size(), before) << "nothing requested, nothing chosen";
}

TEST_F(CompetitorSelectionTest, ACompetitorWhoseDataFailsIsSkipped)
{
    listCompetitors(4);
    // C2 fails on its first resource, so its metrics are never requested.
    serve(2, "ratios", "financial_ratios", Answer::Failure);
    // The ratios of the third load, its metrics fail: what was loaded for it is dropped.
    serve(3, "key-metrics", "financial_metrics", Answer::Failure);
    ConsoleCapture console;

    const auto chosen = awaitTask(service.getCompetitorsWithFinancialData(subject(), true, true));

    // C1 and C4 remain; with only four competitors listed, fewer than five are returned.
    EXPECT_EQ(chosenTickers(chosen), QStringList({ "C1", "C4" }));
    EXPECT_FALSE(dataRequests().contains(QStringLiteral("/financial/C2/key-metrics")))
        << "the first failure ends that competitor's loads";
    const QStringList warnings = console.lines().filter(QStringLiteral("[W] Failed to load financial data for "));
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("[W] Failed to load financial data for C2: ApiException: ")));
    // Failed competitors only log a warning; no crash report is filed.
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}

TEST_F(CompetitorSelectionTest, NoCompetitorListGivesAnEmptyResult)
{
    api.server.on("GET", "/companies/AAPL/competitors", TestServer::Reply::error(500, "SERVER_ERROR", "down"));
    // A failed competitor list gives an empty result and no figure requests at all.
    EXPECT_TRUE(awaitTask(service.getCompetitorsWithFinancialData(subject(), true, true, true)).empty());
    EXPECT_TRUE(dataRequests().isEmpty());
}
