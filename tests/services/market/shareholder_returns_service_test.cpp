/*
 * Tests for ShareholderReturnsService: it returns the server's JSON unchanged and logs a debug
 * line for each request. On failure it logs an error line containing the exception's text and then
 * rethrows the ApiException to the caller.
 */
#include "app/services/market/shareholder_returns_service.h"

#include "app/services/api/api_exception.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;

TEST(ShareholderReturnsService, AnswersTheDataAndLogsFailuresBeforePassingThemOn)
{
    ApiTestContext api;
    const Json returns { { "returns", Json::array({ Json { { "period", "1Y" }, { "totalReturn", 12.5 } } }) },
        { "marketReturns", Json::array() } };
    api.server.on("GET", "/financial/AAPL/shareholder-returns", Reply::data(returns));
    api.server.on("GET", "/financial/GONE/shareholder-returns", Reply::error(404, "NOT_FOUND", "Unknown ticker"));
    ShareholderReturnsService service;
    ConsoleCapture console;

    EXPECT_EQ(awaitTask(service.getShareholderReturns(QStringLiteral("AAPL"))), returns);
    EXPECT_TRUE(console.lines().contains(
        QStringLiteral("[D] [ShareholderReturnsServiceV2] Getting shareholder returns for AAPL")));

    EXPECT_THROW(awaitTask(service.getShareholderReturns(QStringLiteral("GONE"))), ApiException);
    // The error line renders the exception as its code, message and HTTP status, after the ticker.
    EXPECT_TRUE(console.lines().contains(QStringLiteral(
        "[E] [ShareholderReturnsServiceV2] Error getting shareholder returns for GONE: ApiException: [NOT_FOUND] "
        "Unknown ticker (HTTP 404)")));
}
