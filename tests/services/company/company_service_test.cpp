/*
 * Tests the company service against a scripted test server. Each test registers canned replies by
 * method and path, calls a service method through awaitTask, and then checks the parsed result,
 * the requests the server recorded and how many crash reports were filed. ReportCount clears the
 * crash reporter when it is built, so its count covers only the calls made after that point. Two
 * failure styles are told apart: most reads file one report and answer an empty default, while the
 * extended read and reader errors reach the caller as exceptions.
 */
#include "app/services/company/company_service.h"

#include "app/core/errors.h"
#include "app/services/api/api_exception.h"
#include "app/utils/crash_reporter.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <functional>

using Reply = TestServer::Reply;

namespace
{
Json companyJson(const char *ticker, const char *name)
{
    // The market cap of 3e9 is what the single-company test expects to see formatted as "$3.00B",
    // and the image field is what the service exposes as logoUrl.
    return Json { { "ticker", ticker }, { "name", name }, { "image", "https://img/x.png" }, { "marketCap", 3e9 } };
}

Json officerJson(const char *name)
{
    // Holds both the executive fields and the compensation fields, so one body serves
    // getExecutives and getExecutiveCompensation; totalCompensation is a string that the
    // compensation read turns into a BigInt.
    return Json { { "id", std::string("e-") + name },
        { "companyId", "c-1" },
        { "ticker", "AAPL" },
        { "name", name },
        { "title", "CEO" },
        { "pay", 3000000 },
        { "executiveName", name },
        { "executiveTitle", "CEO" },
        { "fiscalYear", 2024 },
        { "salary", 3000000 },
        { "totalCompensation", "63209845" },
        { "compensationCurrency", "USD" },
        { "isNamedExecutive", true } };
}

// Counts what reached the crash reports while alive.
class ReportCount
{
public:
    // Because it clears on construction, creating this after setup calls keeps their reports out
    // of the count.
    ReportCount() { CrashReporter::instance().clearReports(); }
    size_t count() const { return CrashReporter::instance().reports().size(); }
    // Also true when there are no reports at all.
    bool allWithoutStack() const
    {
        for (const auto &report : CrashReporter::instance().reports())
            if (!report.stackTrace.isEmpty())
                return false;
        return true;
    }
};

CompanyService &service()
{
    return CompanyService::instance();
}
} // namespace

TEST(CompanyService, GetAllCompaniesSkipsNonObjectsWhileSearchFailsOnThem)
{
    ApiTestContext api;
    // The two non-objects are a number and a string: the list read drops them, while the search
    // read fails on them.
    const Json mixed = Json::array({ companyJson("AAPL", "Apple"), 5, "text" });
    api.server.on("GET", "/companies", Reply::data(mixed));
    api.server.on("GET", "/companies/search", Reply::data(mixed));
    ReportCount reports;

    const auto all = awaitTask(service().getAllCompanies());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].ticker, "AAPL");
    EXPECT_EQ(all[0].logoUrl, "https://img/x.png");
    // The list read always asks for up to 5000 companies.
    EXPECT_EQ(api.server.requests("GET", "/companies").last().query, "limit=5000");
    EXPECT_EQ(reports.count(), 0u);

    EXPECT_TRUE(awaitTask(service().searchCompanies(QStringLiteral("app & co"))).empty());
    // Space and ampersand are percent-encoded, so "app & co" stays one query value instead of
    // splitting the query.
    EXPECT_EQ(api.server.requests("GET", "/companies/search").last().query, "q=app%20%26%20co");
    EXPECT_EQ(reports.count(), 1u);
    // The search failure is reported without a stack trace.
    EXPECT_TRUE(reports.allWithoutStack());
}

TEST(CompanyService, OneBadCompanyEmptiesTheWholeList)
{
    ApiTestContext api;
    // The second entry has a numeric name: one unreadable object fails the whole read, so nothing
    // is returned rather than just Apple, and one report is filed.
    api.server.on("GET",
        "/companies",
        Reply::data(Json::array({ companyJson("AAPL", "Apple"), Json { { "ticker", "X" }, { "name", 5 } } })));
    ReportCount reports;
    EXPECT_TRUE(awaitTask(service().getAllCompanies()).empty());
    EXPECT_EQ(reports.count(), 1u);
}

TEST(CompanyService, SingleCompanyReadsAndTheirFailures)
{
    ApiTestContext api;
    api.server.on("GET", "/companies/AAPL", Reply::data(companyJson("AAPL", "Apple")));
    api.server.on("GET", "/companies/NULL", Reply::data(nullptr));
    ReportCount reports;

    // The three reads are called through member pointers on the same path, and each must parse the
    // same body.
    for (auto read :
        { &CompanyService::getCompany, &CompanyService::getCompanyProfile, &CompanyService::getCompanyQuotes }) {
        const auto company = awaitTask((service().*read)(QStringLiteral("AAPL")));
        ASSERT_TRUE(company);
        EXPECT_EQ(company->formattedMarketCap(), "$3.00B");
    }
    // Three requests show that none of the reads answers from an earlier result.
    EXPECT_EQ(api.server.requests("GET", "/companies/AAPL").size(), 3);
    EXPECT_EQ(awaitTask(service().getExtendedCompanyDataWithMetadata(QStringLiteral("AAPL"))).name, "Apple");
    EXPECT_EQ(reports.count(), 0u);

    // Unknown ticker: the plain read reports and answers nothing, the extended read passes the 404 on.
    EXPECT_FALSE(awaitTask(service().getCompany(QStringLiteral("ZZZZ"))));
    // The failed plain read filed exactly one report.
    EXPECT_EQ(reports.count(), 1u);
    try {
        awaitTask(service().getExtendedCompanyDataWithMetadata(QStringLiteral("ZZZZ")));
        FAIL() << "expected an ApiException";
    } catch (const ApiException &error) {
        EXPECT_EQ(error.statusCode(), 404);
    }
    EXPECT_EQ(api.server.requests("GET", "/companies/ZZZZ").size(), 2); // 4xx is never retried

    try {
        // A null data body makes the extended read throw "No data received", while getCompany on
        // the same path answers empty and reports, bringing the count to 2.
        awaitTask(service().getExtendedCompanyDataWithMetadata(QStringLiteral("NULL")));
        FAIL() << "expected a PlainException";
    } catch (const PlainException &error) {
        EXPECT_STREQ(error.what(), "No data received");
    }
    EXPECT_FALSE(awaitTask(service().getCompany(QStringLiteral("NULL"))));
    EXPECT_EQ(reports.count(), 2u);
}

TEST(CompanyService, ExtendedReadPassesReaderErrorsOn)
{
    ApiTestContext api;
    api.server.on("GET", "/companies/ODD", Reply::data(Json::array({ 1 })));
    // An array where an object is expected makes the reader throw TypeError, and the single
    // request shows it was not retried.
    EXPECT_THROW(awaitTask(service().getExtendedCompanyDataWithMetadata(QStringLiteral("ODD"))), TypeError);
    EXPECT_EQ(api.server.requests("GET", "/companies/ODD").size(), 1);
}

TEST(CompanyService, TickersStayInsideTheirPathSegment)
{
    ApiTestContext api;
    // The route is registered under the encoded path, so a match proves that "/" and "?" were
    // percent-encoded inside the ticker segment.
    api.server.on("GET", "/companies/BRK%2FB%3Fx", Reply::data(companyJson("BRK/B?x", "Berkshire")));
    const auto company = awaitTask(service().getCompany(QStringLiteral("BRK/B?x")));
    ASSERT_TRUE(company);
    EXPECT_EQ(company->ticker, "BRK/B?x");
    ReportCount reports;
    // An empty ticker gives an empty list and a report without any request: the total of 1 is only
    // the getCompany call.
    EXPECT_TRUE(awaitTask(service().getExecutives(QString())).empty());
    EXPECT_EQ(reports.count(), 1u);
    EXPECT_EQ(api.server.requests().size(), 1);
}

TEST(CompanyService, TryToAddCompanySendsOnlyTheTicker)
{
    ApiTestContext api;
    // The three replies are used in turn: an object, then a plain string, then a 500.
    api.server.on("POST",
        "/companies",
        { Reply::data(Json { { "ticker", "NEW" } }),
            Reply::data("queued"),
            Reply::error(500, "SERVER_ERROR", "down") });
    ReportCount reports;
    EXPECT_TRUE(awaitTask(service().tryToAddCompany(QStringLiteral("NEW"))));
    // A copy: requests() returns a new list, which ends with this statement.
    const TestServer::Request sent = api.server.requests("POST", "/companies").first();
    // The body carries the ticker alone.
    EXPECT_EQ(sent.json(), Json({ { "ticker", "NEW" } }));
    EXPECT_EQ(reports.count(), 0u);

    // Both the string reply and the 500 answer false, each filing one report.
    EXPECT_FALSE(awaitTask(service().tryToAddCompany(QStringLiteral("NEW"))));
    EXPECT_FALSE(awaitTask(service().tryToAddCompany(QStringLiteral("NEW"))));
    EXPECT_EQ(reports.count(), 2u);
}

TEST(CompanyService, PeopleAndNeighbourListsHitTheirPaths)
{
    ApiTestContext api;
    api.server.on("GET", "/companies/AAPL/peers", Reply::data(Json::array({ "MSFT", "GOOGL" })));
    api.server.on("GET",
        "/companies/AAPL/competitors",
        Reply::data(Json::array({ companyJson("MSFT", "Microsoft"), companyJson("DELL", "Dell") })));
    api.server.on(
        "GET", "/companies/AAPL/executives", Reply::data(Json::array({ officerJson("Tim"), officerJson("Kevan") })));
    api.server.on("GET",
        "/companies/AAPL/employees",
        Reply::data(Json::array({ Json { { "id", "n-1" }, { "ticker", "AAPL" }, { "employeeCount", 161000 } } })));
    ReportCount reports;

    EXPECT_EQ(awaitTask(service().getCompanyPeers(QStringLiteral("AAPL"))),
        (std::vector<QString> { QStringLiteral("MSFT"), QStringLiteral("GOOGL") }));
    const auto competitors = awaitTask(service().getTopCompetitors(QStringLiteral("AAPL"), 10));
    ASSERT_EQ(competitors.size(), 2u);
    EXPECT_EQ(competitors[1].ticker, "DELL");
    EXPECT_EQ(api.server.requests("GET", "/companies/AAPL/competitors").last().query, "limit=10");
    const auto executives = awaitTask(service().getExecutives(QStringLiteral("AAPL")));
    ASSERT_EQ(executives.size(), 2u);
    EXPECT_EQ(executives[1].name, "Kevan");
    const auto compensation = awaitTask(service().getExecutiveCompensation(QStringLiteral("AAPL")));
    ASSERT_EQ(compensation.size(), 2u);
    EXPECT_EQ(compensation[0].totalCompensation, BigInt(63209845));
    // Executives and compensation share one path, and each call sends its own request.
    EXPECT_EQ(api.server.requests("GET", "/companies/AAPL/executives").size(), 2);
    const auto counts = awaitTask(service().getEmployeeCount(QStringLiteral("AAPL")));
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].employeeCount, 161000);
    EXPECT_EQ(reports.count(), 0u);
}

// Every reported call answers its empty default on a 404, a 500, a malformed body or data of the
// wrong kind.
TEST(CompanyService, FailuresAreReportedAndGiveEmptyDefaults)
{
    using Call = std::function<bool()>; // true when the answer is the empty default
    const QString t = QStringLiteral("AAPL");
    // Each entry pairs the path a call requests with a check that its answer is the empty default;
    // both executive reads use the same path.
    const std::vector<std::pair<QString, Call>> calls {
        { "/companies", [] { return awaitTask(service().getAllCompanies()).empty(); } },
        { "/companies/search", [] { return awaitTask(service().searchCompanies(QStringLiteral("a"))).empty(); } },
        { "/companies/AAPL", [t] { return !awaitTask(service().getCompany(t)); } },
        { "/companies/AAPL/peers", [t] { return awaitTask(service().getCompanyPeers(t)).empty(); } },
        { "/companies/AAPL/competitors", [t] { return awaitTask(service().getTopCompetitors(t, 10)).empty(); } },
        { "/companies/AAPL/executives", [t] { return awaitTask(service().getExecutives(t)).empty(); } },
        { "/companies/AAPL/executives", [t] { return awaitTask(service().getExecutiveCompensation(t)).empty(); } },
        { "/companies/AAPL/employees", [t] { return awaitTask(service().getEmployeeCount(t)).empty(); } },
    };
    // "wrong kind" is an object holding an items list where the calls expect a list or a company.
    const std::vector<std::pair<const char *, Reply>> failures {
        { "404", Reply::error(404, "NOT_FOUND", "Unknown ticker") },
        { "500", Reply::text(500, "<html>oops</html>", "text/html") },
        { "malformed", Reply::text(200, "{not json", "application/json") },
        { "wrong kind", Reply::data(Json { { "items", Json::array() } }) },
    };
    // Four failures times eight calls gives 32 runs.
    for (const auto &[failure, reply] : failures) {
        for (const auto &[path, call] : calls) {
            // A fresh context per run keeps the replies and recorded requests of one run out of
            // the next.
            ApiTestContext api;
            api.server.on("GET", path, reply);
            ReportCount reports;
            ConsoleCapture console;
            EXPECT_TRUE(call()) << failure << " " << path.toStdString();
            EXPECT_EQ(reports.count(), 1u) << failure << " " << path.toStdString();
            // The request was really sent, so the empty answer came from handling the failure and
            // not from skipping the call.
            EXPECT_FALSE(api.server.requests("GET", path).isEmpty());
        }
    }
}
