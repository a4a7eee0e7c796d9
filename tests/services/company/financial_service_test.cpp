/*
 * Tests the financial service and the balance sheet and cash flow services against scripted
 * replies: which path and query each read sends, how lists of records parse, and how failures
 * surface. The list reads pass errors to the caller as ApiException or TypeError, while the cash
 * flow history and the average reads log, give empty results, and in the cash flow case also file
 * a report. The metrics-and-ratios test holds one reply back with RequestActivity::pending until
 * the other request ends, to show that both requests are under way together and that the pair
 * fails with whichever failure arrives first. Helpers build numbered record lists from fixtures
 * and flatten recorded requests and error log lines into strings.
 */
#include "app/core/errors.h"
#include "app/services/api/api_exception.h"
#include "app/services/api/request_activity.h"
#include "app/services/company/balance_sheet_service.h"
#include "app/services/company/cash_flow_service.h"
#include "app/services/company/financial_service.h"
#include "app/utils/crash_reporter.h"

#include "support/api_test_context.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/json_fixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <chrono>

using namespace std::chrono_literals;

namespace
{
// n records of one kind as the server lists them, each with its own id.
Json records(const char *fixture, int n)
{
    // Every record is a copy of the same fixture, so the distinct ids r0, r1, ... are what tell
    // them apart in order checks.
    const Json sample = loadJsonFixture(std::string("financial/") + fixture + ".json");
    Json list = Json::array();
    for (int i = 0; i < n; ++i) {
        Json record = sample;
        record["id"] = "r" + std::to_string(i);
        list.push_back(record);
    }
    return list;
}

QStringList requestLines(const TestServer &server)
{
    QStringList lines;
    // One line per recorded request, in the order sent, with the query after "?" when there is
    // one.
    for (const auto &request : server.requests())
        lines.append(request.path + (request.query.isEmpty() ? QString() : u'?' + request.query));
    return lines;
}

QStringList errorLines(const ConsoleCapture &console)
{
    // Keeps only error lines, which begin with "[E] ".
    return console.lines().filter(QRegularExpression(QStringLiteral("^\\[E\\] ")));
}

class FinancialServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { CrashReporter::instance().clearReports(); }

    ApiTestContext api;
    FinancialService service;
};
} // namespace

TEST_F(FinancialServiceTest, SendsLimitAndPeriodOnlyWhereTheCallHasThem)
{
    for (const char *path : { "ratios", "key-metrics", "balance-sheet", "income-statement", "cash-flow" })
        api.server.on(
            "GET", QStringLiteral("/financial/AAPL/") + QLatin1String(path), TestServer::Reply::data(Json::array()));
    for (const char *path : { "financial-ratios", "key-metrics" })
        api.server.on("GET",
            QStringLiteral("/averages/company/AAPL/") + QLatin1String(path),
            TestServer::Reply::data(Json::object()));
    const QString ticker = QStringLiteral("AAPL");
    const QString annual = QStringLiteral("annual");

    awaitTask(service.getFinancialRatios(ticker));
    // Options given by name; the positional form further down is limit then period.
    awaitTask(service.getFinancialRatios(ticker, { .limit = 12 }));
    awaitTask(service.getFinancialMetrics(ticker, { .period = QStringLiteral("quarter") }));
    awaitTask(service.getFinancialMetrics(ticker, { 5, annual }));
    // The efficiency read asks for key-metrics with limit=1.
    awaitTask(service.getEfficiencyMetrics(ticker));
    awaitTask(service.getBalanceSheets(ticker));
    awaitTask(service.getIncomeStatements(ticker));
    awaitTask(service.getIncomeStatements(ticker, 5));
    awaitTask(service.getCashFlowStatements(ticker, 10));
    // The average ratios read sends period=annual even without a period argument, while the
    // average metrics read sends no query unless given one.
    awaitTask(service.getCompanyAverageRatios(ticker));
    awaitTask(service.getCompanyAverageMetrics(ticker));
    awaitTask(service.getCompanyAverageMetrics(ticker, annual));
    // Both historical reads ask for limit=5&period=annual, limit before period.
    awaitTask(BalanceSheetService().getHistoricalAnnual(ticker));
    awaitTask(CashFlowService().getHistoricalAnnual(ticker));
    // Sends key-metrics first, then ratios, both with the given limit.
    awaitTask(service.getMetricsAndRatios(ticker, 4));

    EXPECT_EQ(requestLines(api.server),
        QStringList({
            "/financial/AAPL/ratios",
            "/financial/AAPL/ratios?limit=12",
            "/financial/AAPL/key-metrics?period=quarter",
            "/financial/AAPL/key-metrics?limit=5&period=annual",
            "/financial/AAPL/key-metrics?limit=1",
            "/financial/AAPL/balance-sheet",
            "/financial/AAPL/income-statement",
            "/financial/AAPL/income-statement?limit=5",
            "/financial/AAPL/cash-flow?limit=10",
            "/averages/company/AAPL/financial-ratios?period=annual",
            "/averages/company/AAPL/key-metrics",
            "/averages/company/AAPL/key-metrics?period=annual",
            "/financial/AAPL/balance-sheet?limit=5&period=annual",
            "/financial/AAPL/cash-flow?limit=5&period=annual",
            "/financial/AAPL/key-metrics?limit=4",
            "/financial/AAPL/ratios?limit=4",
        }));
}

TEST_F(FinancialServiceTest, KeepsATickerWithinItsPathSegment)
{
    // The route uses the encoded ticker, so a match shows "/" and "?" were encoded inside the
    // segment.
    api.server.on("GET", QStringLiteral("/financial/BRK%2FB%3F/ratios"), TestServer::Reply::data(Json::array()));
    awaitTask(service.getFinancialRatios(QStringLiteral("BRK/B?")));
    EXPECT_EQ(requestLines(api.server), QStringList { "/financial/BRK%2FB%3F/ratios" });
}

TEST_F(FinancialServiceTest, ReadsEveryRecordInServerOrder)
{
    api.server.on("GET", "/financial/AAPL/balance-sheet", TestServer::Reply::data(records("balance_sheet", 3)));
    const auto sheets = awaitTask(service.getBalanceSheets(QStringLiteral("AAPL")));
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].id, QStringLiteral("r0"));
    EXPECT_EQ(sheets[2].id, QStringLiteral("r2"));
    // The middle record keeps the fixture's figures; only the ids differ.
    EXPECT_EQ(sheets[1].totalAssets, 352583000000.0);
}

TEST_F(FinancialServiceTest, ListFailuresReachTheCaller)
{
    api.server.on("GET", "/financial/AAPL/ratios", TestServer::Reply::error(404, "NOT_FOUND", "No ratios"));
    EXPECT_THROW(awaitTask(service.getFinancialRatios(QStringLiteral("AAPL"))), ApiException);

    // An object where a list is expected fails as ApiException, not as a reader TypeError.
    api.server.on("GET", "/financial/AAPL/key-metrics", TestServer::Reply::data(Json::object()));
    EXPECT_THROW(awaitTask(service.getFinancialMetrics(QStringLiteral("AAPL"))), ApiException) << "data not a list";

    // A record that does not read fails the whole list with its own error, and is not asked for again.
    Json list = records("income_statement", 2);
    // Without financialStatementId the second record cannot be read.
    list[1].erase("financialStatementId");
    api.server.on("GET", "/financial/AAPL/income-statement", TestServer::Reply::data(list));
    EXPECT_THROW(awaitTask(service.getIncomeStatements(QStringLiteral("AAPL"))), TypeError);
    EXPECT_EQ(api.server.requests("GET", "/financial/AAPL/income-statement").size(), 1);

    // A number in place of a record also fails the whole list with TypeError.
    api.server.on("GET", "/financial/AAPL/cash-flow", TestServer::Reply::data(Json::array({ 1 })));
    EXPECT_THROW(awaitTask(service.getCashFlowStatements(QStringLiteral("AAPL"), 5)), TypeError);
    // The balance sheet history passes its failure on, unlike the cash flow history in the next
    // test.
    EXPECT_THROW(awaitTask(BalanceSheetService().getHistoricalAnnual(QStringLiteral("AAPL"))), ApiException);
    // None of these failures files a crash report; they are left to the caller.
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}

TEST_F(FinancialServiceTest, CashFlowHistoryLogsReportsAndGivesNothingOnFailure)
{
    ConsoleCapture console;
    // An object where a list is expected makes the cash flow history log one error, file one
    // report and answer empty.
    api.server.on("GET", "/financial/AAPL/cash-flow", TestServer::Reply::data(Json::object()));
    EXPECT_TRUE(awaitTask(CashFlowService().getHistoricalAnnual(QStringLiteral("AAPL"))).empty());
    const QStringList errors = errorLines(console);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("[E] Error getting V2 cash flow statements: ApiException: ")))
        << errors[0].toStdString();
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);

    // With a valid list, all five records come back.
    api.server.on("GET", "/financial/AAPL/cash-flow", TestServer::Reply::data(records("cash_flow_statement", 5)));
    EXPECT_EQ(awaitTask(CashFlowService().getHistoricalAnnual(QStringLiteral("AAPL"))).size(), 5u);
}

TEST_F(FinancialServiceTest, MetricsAndRatiosComeTogether)
{
    api.server.on("GET", "/financial/AAPL/key-metrics", TestServer::Reply::data(records("financial_metrics", 2)));
    api.server.on("GET", "/financial/AAPL/ratios", TestServer::Reply::data(records("financial_ratios", 3)));
    const auto both = awaitTask(service.getMetricsAndRatios(QStringLiteral("AAPL"), 3, QStringLiteral("annual")));
    EXPECT_EQ(both.metrics.size(), 2u);
    EXPECT_EQ(both.ratios.size(), 3u);
}

TEST_F(FinancialServiceTest, MetricsAndRatiosFailWithTheFirstFailureInTime)
{
    struct Case {
        bool metricsFail, ratiosFail;
        bool metricsHeld, ratiosHeld;
        const char *expected;
    };
    // The metrics request goes out first; a reply held back until the other request has ended makes that
    // request's failure come first, which can only be when both requests are in flight together.
    const Case cases[] = {
        { false, true, false, false, "ratios" },
        { true, false, false, false, "metrics" },
        { true, true, true, false, "ratios" },
        { true, true, false, true, "metrics" },
    };
    auto reply = [](bool fail, const char *what, const char *fixture, bool held) {
        // A failing reply's message names its resource, such as "No metrics", so the caught error
        // shows which request failed first.
        auto r = fail ? TestServer::Reply::error(404, "NOT_FOUND", QLatin1String("No ") + QLatin1String(what))
                      : TestServer::Reply::data(records(fixture, 1));
        // Once the other request has ended, only the held one is under way: its call and its exchange.
        return held ? r.once([] { return RequestActivity::pending() <= 2; }) : r;
    };
    for (const auto &c : cases) {
        api.server.on(
            "GET", "/financial/AAPL/key-metrics", reply(c.metricsFail, "metrics", "financial_metrics", c.metricsHeld));
        api.server.on("GET", "/financial/AAPL/ratios", reply(c.ratiosFail, "ratios", "financial_ratios", c.ratiosHeld));
        const auto sentBefore = api.server.requests().size();
        const ApiException error = awaitApiException(service.getMetricsAndRatios(QStringLiteral("AAPL"), 5));
        EXPECT_EQ(error.message(), QLatin1String("No ") + QLatin1String(c.expected));
        // Both requests are sent in every case, even when the one sent first fails at once.
        EXPECT_EQ(api.server.requests().size() - sentBefore, 2);
    }
}

TEST_F(FinancialServiceTest, AveragesReadThePeerGroupsTheServerNames)
{
    ConsoleCapture console;
    api.server.on("GET",
        "/averages/company/AAPL/financial-ratios",
        TestServer::Reply::data(
            { { "market", { { "annual", { { "peRatio", { { "average", 21.5 } } } } } } }, { "sector", nullptr } }));
    const auto ratios = awaitTask(service.getCompanyAverageRatios(QStringLiteral("AAPL")));
    ASSERT_TRUE(ratios.market);
    // The group read gets the fixed id "average-ratios" and maps peRatio to priceToEarnings.
    EXPECT_EQ(ratios.market->id, QStringLiteral("average-ratios"));
    EXPECT_EQ(ratios.market->priceToEarnings, 21.5);
    // A null group and a missing group both come back absent.
    EXPECT_FALSE(ratios.sector);
    EXPECT_FALSE(ratios.industry);
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] [FinancialServiceV2] Getting average ratios for AAPL")));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] [FinancialServiceV2] Response keys: (market, sector)")));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] [FinancialServiceV2] Industry ratios: null")));

    api.server.on(
        "GET", "/averages/company/AAPL/key-metrics", TestServer::Reply::data({ { "industry", { { "roe", 0.18 } } } }));
    const auto metrics = awaitTask(service.getCompanyAverageMetrics(QStringLiteral("AAPL")));
    ASSERT_TRUE(metrics.industry);
    EXPECT_EQ(metrics.industry->returnOnEquity, 0.18);
    EXPECT_EQ(metrics.industry->id, QStringLiteral("average-metrics"));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] [FinancialServiceV2] Market data: null")));
    // Missing groups are logged at debug level, not as errors.
    EXPECT_TRUE(errorLines(console).isEmpty());
}

TEST_F(FinancialServiceTest, AveragesGiveEmptyGroupsOnAnyFailure)
{
    // The market group alone would read, but a list under sector fails the whole read, so no group
    // survives.
    const Json sectorList = { { "market", { { "pe", 20 } } }, { "sector", Json::array() } };
    // An average given as a string fails the read.
    const Json malformedAverage = { { "market", { { "roe", { { "average", "0.2" } } } } } };
    const TestServer::Reply replies[] = {
        TestServer::Reply::data(sectorList),
        TestServer::Reply::data(malformedAverage),
        TestServer::Reply::data(Json::array()),
        TestServer::Reply::error(500, "SERVER_ERROR", "down"),
    };
    // Each reply, including a list body and a 500, makes both average reads answer empty groups
    // and log one error each.
    for (const auto &reply : replies) {
        ConsoleCapture console;
        api.server.on("GET", "/averages/company/AAPL/financial-ratios", reply);
        api.server.on("GET", "/averages/company/AAPL/key-metrics", reply);
        const auto ratios = awaitTask(service.getCompanyAverageRatios(QStringLiteral("AAPL")));
        const auto metrics = awaitTask(service.getCompanyAverageMetrics(QStringLiteral("AAPL")));
        EXPECT_FALSE(ratios.market || ratios.sector || ratios.industry);
        EXPECT_FALSE(metrics.market || metrics.sector || metrics.industry);
        const QStringList errors = errorLines(console);
        ASSERT_EQ(errors.size(), 2);
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("[E] Error loading company average ratios for AAPL: ")));
        EXPECT_TRUE(errors[1].startsWith(QStringLiteral("[E] Error loading company average metrics for AAPL: ")));
    }
    // The average reads only log their failures; no crash report is filed.
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}
