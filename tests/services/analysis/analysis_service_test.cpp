/*
 * Tests AnalysisService against the local TestServer that ApiTestContext provides. Each test
 * registers canned replies by method and path, awaits the service's getters, and then checks the
 * parsed records, the paths and query strings the server recorded, and the console lines captured
 * by ConsoleCapture. Failures are told apart by exception type, or by the status code or error
 * code that awaitApiException exposes. Several tests count the recorded requests to show that a
 * record that fails to read does not lead to a second request.
 */
#include "app/services/analysis/analysis_service.h"

#include "app/core/errors.h"
#include "app/services/api/api_exception.h"
#include "support/api_test_context.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
// Builds one DCF record with a fixed company and price; only id and dcfValue vary, so tests can
// tell records apart and check their order.
Json dcfJson(const char *id, double value)
{
    return { { "id", id },
        { "companyId", "c1" },
        { "ticker", "AAPL" },
        { "dcfValue", value },
        { "stockPrice", 180.0 },
        { "recommendation", "BUY" } };
}

// The id is derived from the period, so "Q1" gives "e-Q1". epsEstimated is sent as the string
// "1.5", yet the assertions expect the number 1.5.
Json estimateJson(const char *period)
{
    return { { "id", std::string("e-") + period },
        { "ticker", "AAPL" },
        { "fiscalPeriod", period },
        { "fiscalYear", 2024 },
        { "epsEstimated", "1.5" } };
}
} // namespace

TEST(AnalysisService, ReadsEachListFromItsPathInTheServersOrder)
{
    ApiTestContext api;
    // The first record has no chamber field, yet the assertions expect house for it; the second
    // sends SENATE and SELL, which map to senate and sell.
    api.server.on("GET",
        "/analysis/AAPL/congressional-trading",
        Reply::data(Json::array({ { { "id", "c1" }, { "firstName", "Nancy" }, { "lastName", "Pelosi" } },
            { { "id", "c2" }, { "chamber", "SENATE" }, { "transactionType", "SELL" } } })));
    // Here the id is a number and shares is a string; the assertions expect the text "7", the
    // number 1200 and code P read as purchase.
    api.server.on("GET",
        "/analysis/AAPL/insider-trading",
        Reply::data(Json::array({ { { "id", 7 }, { "shares", "1200" }, { "transactionCode", "P" } } })));
    // d2 is sent before d1 and the result keeps that order, so the server's order stands.
    api.server.on("GET", "/analysis/AAPL/dcf", Reply::data(Json::array({ dcfJson("d2", 201.5), dcfJson("d1", 190) })));
    // The wire field analystCompany is read into analystFirm, and STRONG_BUY into strongBuy.
    api.server.on("GET",
        "/analysis/AAPL/analyst-coverage",
        Reply::data(Json::array({ { { "analystCompany", "Wedbush" }, { "rating", "STRONG_BUY" } } })));
    // Estimates are fetched from a /financial path, not /analysis.
    api.server.on("GET",
        "/financial/AAPL/analyst-estimates",
        Reply::data(Json::array({ estimateJson("Q1"), estimateJson("Q2") })));
    AnalysisService service;
    ConsoleCapture console;

    const auto congressional = awaitTask(service.getCongressionalTrading(QStringLiteral("AAPL")));
    ASSERT_EQ(congressional.size(), 2u);
    EXPECT_EQ(congressional[0].fullName(), "Nancy Pelosi");
    EXPECT_EQ(congressional[0].chamber, CongressionalChamber::house);
    EXPECT_EQ(congressional[1].chamber, CongressionalChamber::senate);
    EXPECT_EQ(congressional[1].transactionType, CongressionalTransactionType::sell);

    const auto insiders = awaitTask(service.getInsiderTrading(QStringLiteral("AAPL")));
    ASSERT_EQ(insiders.size(), 1u);
    EXPECT_EQ(insiders[0].id, "7");
    EXPECT_EQ(insiders[0].shares, 1200);
    EXPECT_EQ(insiders[0].transactionCode, TransactionCode::purchase);

    const auto dcfs = awaitTask(service.getDCFAnalyses(QStringLiteral("AAPL")));
    ASSERT_EQ(dcfs.size(), 2u);
    EXPECT_EQ(dcfs[0].id, "d2");
    EXPECT_EQ(dcfs[1].dcfValue, 190.0);

    const auto coverage = awaitTask(service.getAnalystCoverage(QStringLiteral("AAPL")));
    ASSERT_EQ(coverage.size(), 1u);
    EXPECT_EQ(coverage[0].analystFirm, "Wedbush");
    EXPECT_EQ(coverage[0].rating, AnalystRating::strongBuy);

    const auto estimates = awaitTask(service.getAnalystEstimates(QStringLiteral("AAPL")));
    ASSERT_EQ(estimates.size(), 2u);
    EXPECT_EQ(estimates[1].fiscalPeriod, "Q2");
    EXPECT_EQ(estimates[1].epsEstimated, 1.5);

    // Each getter logs one debug line naming what it fetches and the ticker.
    for (const char *line : { "[D] Getting congressional trading for AAPL",
             "[D] Getting insider trading for AAPL",
             "[D] Getting DCF analyses for AAPL",
             "[D] Getting analyst coverage for AAPL",
             "[D] Getting analyst estimates for AAPL" })
        EXPECT_TRUE(console.lines().contains(QString::fromLatin1(line))) << line;
}

TEST(AnalysisService, LimitGoesOutOnlyWhenGiven)
{
    ApiTestContext api;
    for (const char *path : { "/analysis/MSFT/congressional-trading",
             "/analysis/MSFT/insider-trading",
             "/analysis/MSFT/analyst-coverage",
             "/financial/MSFT/analyst-estimates" })
        api.server.on("GET", QString::fromLatin1(path), Reply::data(Json::array()));
    AnalysisService service;
    const QString ticker = QStringLiteral("MSFT");

    // With a limit, a call sends "limit=N" as its query; without one, the query is empty. The
    // expected lists below follow this call order.
    awaitTask(service.getCongressionalTrading(ticker, 50));
    awaitTask(service.getCongressionalTrading(ticker));
    awaitTask(service.getInsiderTrading(ticker, 50));
    awaitTask(service.getInsiderTrading(ticker));
    awaitTask(service.getAnalystCoverage(ticker, 5));
    awaitTask(service.getAnalystEstimates(ticker, 8));
    awaitTask(service.getAnalystEstimates(ticker));

    // Collects the query strings the server recorded for one path, in the order the requests
    // arrived.
    const auto queries = [&](const char *path) {
        QStringList result;
        for (const auto &request : api.server.requests("GET", QString::fromLatin1(path)))
            result.append(request.query);
        return result;
    };
    EXPECT_EQ(queries("/analysis/MSFT/congressional-trading"), QStringList({ "limit=50", "" }));
    EXPECT_EQ(queries("/analysis/MSFT/insider-trading"), QStringList({ "limit=50", "" }));
    EXPECT_EQ(queries("/analysis/MSFT/analyst-coverage"), QStringList({ "limit=5" }));
    EXPECT_EQ(queries("/financial/MSFT/analyst-estimates"), QStringList({ "limit=8", "" }));
}

// The latest valuation has four outcomes. A record gives a value, and a null data field gives an
// empty optional. An HTTP error surfaces as an ApiException with its status, and an array throws
// TypeError.
TEST(AnalysisService, LatestValuationIsAbsentForNullAndAFailureForAnError)
{
    ApiTestContext api;
    api.server.on("GET", "/analysis/AAPL/dcf/latest", Reply::data(dcfJson("d9", 205)));
    api.server.on("GET", "/analysis/NEW/dcf/latest", Reply::data(nullptr));
    api.server.on("GET", "/analysis/GONE/dcf/latest", Reply::error(404, "NOT_FOUND", "Unknown ticker"));
    api.server.on("GET", "/analysis/ODD/dcf/latest", Reply::data(Json::array()));
    AnalysisService service;

    const auto latest = awaitTask(service.getLatestDCF(QStringLiteral("AAPL")));
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->dcfValue, 205.0);
    EXPECT_FALSE(awaitTask(service.getLatestDCF(QStringLiteral("NEW"))));
    EXPECT_EQ(awaitApiException(service.getLatestDCF(QStringLiteral("GONE"))).statusCode(), 404);
    EXPECT_THROW(awaitTask(service.getLatestDCF(QStringLiteral("ODD"))), TypeError);
}

TEST(AnalysisService, ListsMustBeListsButEstimatesFallBackToNone)
{
    ApiTestContext api;
    // An object where the DCF list is expected fails with the code PARSE_ERROR. For estimates, an
    // object or null gives an empty list and one warning each, hence the count of two.
    api.server.on("GET", "/analysis/AAPL/dcf", Reply::data(dcfJson("d1", 190)));
    api.server.on("GET", "/financial/AAPL/analyst-estimates", Reply::data(Json { { "items", Json::array() } }));
    api.server.on("GET", "/financial/NULL/analyst-estimates", Reply::data(nullptr));
    AnalysisService service;
    ConsoleCapture console;

    EXPECT_EQ(awaitApiException(service.getDCFAnalyses(QStringLiteral("AAPL"))).code(), "PARSE_ERROR");
    EXPECT_TRUE(awaitTask(service.getAnalystEstimates(QStringLiteral("AAPL"))).empty());
    EXPECT_TRUE(awaitTask(service.getAnalystEstimates(QStringLiteral("NULL"))).empty());
    EXPECT_EQ(console.lines().filter(QStringLiteral("[W] Analyst estimates for")).size(), 2);
}

TEST(AnalysisService, AnUnreadableRecordFailsWithItsOwnErrorAndIsNotRetried)
{
    ApiTestContext api;
    // Neither record is complete, and the coverage item is a bare string. Both calls throw
    // TypeError rather than ApiException, and the request count shows that the failed read sends
    // nothing more.
    api.server.on("GET",
        "/analysis/AAPL/insider-trading",
        Reply::data(Json::array({ { { "shares", 10 } }, { { "pricePerShare", "10" } } })));
    api.server.on("GET", "/analysis/AAPL/analyst-coverage", Reply::data(Json::array({ "not an object" })));
    AnalysisService service;

    EXPECT_THROW(awaitTask(service.getInsiderTrading(QStringLiteral("AAPL"))), TypeError);
    EXPECT_THROW(awaitTask(service.getAnalystCoverage(QStringLiteral("AAPL"))), TypeError);
    EXPECT_EQ(api.server.requests("GET", "/analysis/AAPL/insider-trading").size(), 1);
}

TEST(AnalysisService, HoldersAndHoldingsAreReadAsRecords)
{
    ApiTestContext api;
    const Json holder = { { "id", "m1" }, { "ticker", "BRK.B" }, { "shareholderName", "Vanguard" }, { "shares", "5" } };
    const Json holding = { { "id", "h1" },
        { "ticker", "BRK.B" },
        { "institutionName", "Bank" },
        { "institutionType", "BANK" },
        { "shares", 100 },
        { "value", 2000 } };
    // The ticker "BRK/B" is encoded as "BRK%2FB", so its slash stays within one path segment.
    api.server.on("GET", "/analysis/BRK%2FB/major-shareholders", Reply::data(Json::array({ holder })));
    api.server.on("GET", "/analysis/BRK%2FB/institutional-holdings", Reply::data(Json::array({ holding })));
    // An object instead of a list fails as an ApiException, while a list holding a number fails as
    // a TypeError.
    api.server.on("GET", "/analysis/AAPL/major-shareholders", Reply::data(Json::object()));
    api.server.on("GET", "/analysis/MSFT/major-shareholders", Reply::data(Json::array({ holder, 42 })));
    AnalysisService service;

    const auto holders = awaitTask(service.getMajorShareholders(QStringLiteral("BRK/B")));
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders[0].shareholderName, QStringLiteral("Vanguard"));
    // The string "5" for shares is read as the number 5, and BANK as InstitutionType::bank.
    EXPECT_EQ(holders[0].shares, 5);
    const auto holdings = awaitTask(service.getInstitutionalHoldings(QStringLiteral("BRK/B")));
    ASSERT_EQ(holdings.size(), 1u);
    EXPECT_EQ(holdings[0].institutionName, QStringLiteral("Bank"));
    EXPECT_EQ(holdings[0].institutionType, InstitutionType::bank);
    // Shareholder requests carry no limit query.
    EXPECT_EQ(api.server.requests("GET", "/analysis/BRK%2FB/major-shareholders").last().query, "");
    EXPECT_THROW(awaitTask(service.getMajorShareholders(QStringLiteral("AAPL"))), ApiException);
    // A holder that does not read fails the call with its own error, at once.
    EXPECT_THROW(awaitTask(service.getMajorShareholders(QStringLiteral("MSFT"))), TypeError);
    // A single request shows that the unreadable holder ended the call without a retry.
    EXPECT_EQ(api.server.requests("GET", "/analysis/MSFT/major-shareholders").size(), 1);
}
