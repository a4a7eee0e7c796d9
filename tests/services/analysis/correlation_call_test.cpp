/*
 * Drives AnalysisService::getCorrelationData against a TestServer that stands in for the
 * correlation service, reached through the ORVANTIS_CORRELATION_BASE_URL setting, while
 * ApiTestContext supplies the token and the client's time limit. Each test builds a
 * CorrelationContext, scripts the reply to POST /get_correlation, calls ask() or failure(), then
 * checks the results, the request the correlation server recorded, the console lines and the crash
 * reports. Readable answers come back sorted by absolute beta, unreadable entries are dropped and
 * logged, and failures are logged, reported once and thrown.
 */
#include "app/core/errors.h"
#include "app/services/analysis/analysis_service.h"
#include "app/utils/crash_reporter.h"
#include "support/api_test_context.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/scoped_environment_variable.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// One entry of the answer's "betas" list that reads as a correlation; the tests vary only beta and
// target date, and spoil a copy by hand when they need an unreadable one.
Json match(double beta, const char *targetDate = "2021-06-01")
{
    return { { "symbol", "AAPL" },
        { "second_ticker", "MSFT" },
        { "target_date", targetDate },
        { "beta", beta },
        { "prediction_growth_percent", 4.5 },
        { "prediction_bullish", true } };
}

// The correlation service on a server of its own, which the setting points at.
struct CorrelationContext {
    // The limit goes to ApiTestContext, so the test on a silent service can end after 300 ms
    // instead of the default waitLimit.
    explicit CorrelationContext(std::chrono::milliseconds responseLimit = waitLimit)
        : api(responseLimit)
    {
        // Reports are counted from zero for each context, which lets the failure loop expect
        // exactly one report in every iteration.
        CrashReporter::instance().clearReports();
    }

    // The request body shows the third argument sent as "ticker" and the first as "second_ticker".
    // The result is copied into a QList so the tests can index it.
    QList<Correlation> ask(const QString &strategy = QStringLiteral("close_spearman"))
    {
        const auto found
            = awaitTask(AnalysisService().getCorrelationData(QStringLiteral("MSFT"), strategy, QStringLiteral("AAPL")));
        return QList<Correlation>(found.begin(), found.end());
    }

    // The message of the call's failure; the test fails when the call succeeds or fails otherwise.
    std::string failure()
    {
        return awaitFailure(AnalysisService().getCorrelationData(
                                QStringLiteral("MSFT"), QStringLiteral("close_spearman"), QStringLiteral("AAPL")),
            PlainException(""))
            .what();
    }

    // Members are built in declaration order: the server must exist before baseUrl reads its
    // address, and on destruction the setting is restored before the server goes away.
    ApiTestContext api;
    TestServer service { QStringLiteral("/correlation") };
    ScopedEnvironmentVariable baseUrl { "ORVANTIS_CORRELATION_BASE_URL", service.baseUrl().toUtf8() };
};
} // namespace

// The answer's betas 0.3, -0.9 and 0.5 come back ordered by absolute value, 0.9 then 0.5 then 0.3,
// with the sign kept; the first id joins symbol, second ticker and target date of the entry dated
// 2021-07-01.
TEST(CorrelationCall, SendsTheQuestionWithTheTokenAndSortsByAbsoluteBeta)
{
    CorrelationContext context;
    context.api.setToken(QStringLiteral("t-1"));
    context.service.on("POST",
        "/get_correlation",
        Reply::json({ { "betas", Json::array({ match(0.3), match(-0.9, "2021-07-01"), match(0.5, "2021-08-02") }) } }));
    ConsoleCapture console;

    const auto found = context.ask();
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].beta, -0.9);
    EXPECT_EQ(found[1].beta, 0.5);
    EXPECT_EQ(found[2].beta, 0.3);
    EXPECT_EQ(found[0].id, "AAPL_MSFT_2021-07-01");
    EXPECT_EQ(found[0].strategy, "close_spearman");

    // QList::value gives a default request when none arrived, so the checks below fail instead of
    // reading out of range.
    const auto request = context.service.requests("POST", "/get_correlation").value(0);
    EXPECT_EQ(request.body,
        R"({"ticker":"AAPL","second_ticker":"MSFT","timeframe":70,"correlation_strategy":"close_spearman"})");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(request.header("Authorization"), "Bearer t-1");
    // Not the REST server: nothing went through the API client.
    EXPECT_TRUE(context.api.server.requests().isEmpty());
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] Found 3 betas in response")));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] Successfully parsed 3 correlations")));
    // The token goes out in the Authorization header but must appear in no log line.
    for (const QString &line : console.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("t-1"))) << line.toStdString();
}

TEST(CorrelationCall, SignedOutTheQuestionGoesWithoutAuthorization)
{
    CorrelationContext context;
    context.service.on("POST", "/get_correlation", Reply::json({ { "betas", Json::array({ match(0.7) }) } }));

    EXPECT_EQ(context.ask(QStringLiteral("all_spearman")).size(), 1);
    const auto request = context.service.requests("POST", "/get_correlation").value(0);
    EXPECT_FALSE(request.headerNames().contains("Authorization"));
    EXPECT_EQ(request.json()["correlation_strategy"], "all_spearman");
}

// The three scripted replies are served to the three calls in turn: an empty list, no "betas" key,
// and a null "betas"; each is an empty result with a warning, never a crash report.
TEST(CorrelationCall, NoBetasIsAnEmptyResultNotAFailure)
{
    CorrelationContext context;
    context.service.on("POST",
        "/get_correlation",
        { Reply::json({ { "betas", Json::array() } }),
            Reply::json({ { "ticker", "AAPL" } }),
            Reply::json({ { "betas", nullptr } }) });
    ConsoleCapture console;

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(context.ask().isEmpty());
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[W] No correlations found for AAPL vs MSFT")));
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}

// Of five entries, a bad date, a plain string and a fractional index are each dropped with one
// error line, while 0.2 and -0.4 remain and sort to -0.4, 0.2.
TEST(CorrelationCall, UnreadableMatchesAreDroppedAndTheRestKept)
{
    CorrelationContext context;
    Json badDate = match(0.95, "sometime");
    Json badIndex = match(0.9);
    badIndex["index"] = 1.5;
    context.service.on("POST",
        "/get_correlation",
        Reply::json({ { "betas", Json::array({ match(0.2), badDate, "not a match", badIndex, match(-0.4) }) } }));
    ConsoleCapture console;

    const auto found = context.ask();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].beta, -0.4);
    EXPECT_EQ(found[1].beta, 0.2);
    EXPECT_EQ(console.lines().filter(QStringLiteral("[E] Failed to parse correlation: ")).size(), 3);
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}

// A long answer costs a few log lines, whatever its size: the body and the decoded answer as excerpts,
// the reading of the first matches, and the unreadable ones beyond the first few as one count.
TEST(CorrelationCall, ALongAnswerIsLoggedInBrief)
{
    CorrelationContext context;
    Json betas = Json::array();
    // Betas run from 0.000 to 0.899 in steps of 0.001 and then repeat, so all 5000 entries are
    // readable; the 5000 strings after them are not.
    for (int i = 0; i < 5000; ++i)
        betas.push_back(match(0.001 * (i % 900)));
    for (int i = 0; i < 5000; ++i)
        betas.push_back("not a match");
    context.service.on("POST", "/get_correlation", Reply::json({ { "betas", betas } }));
    ConsoleCapture console;

    EXPECT_EQ(context.ask().size(), 5000);
    EXPECT_LT(console.lines().size(), 40);
    for (const QString &line : console.lines())
        EXPECT_LE(line.size(), 1000) << line.left(100).toStdString();
    // Only the first three entries get a parse line and only the first three failures an error
    // line each; the other failures fold into the one summary that counts all 5000 of 10000.
    EXPECT_EQ(console.lines().filter(QStringLiteral("[D] Parsing correlation JSON: ")).size(), 3);
    EXPECT_EQ(console.lines().filter(QStringLiteral("[E] Failed to parse correlation: ")).size(), 3);
    const QStringList summary
        = console.lines().filter(QStringLiteral("[E] Skipped 5000 of 10000 correlations that could not be read: "));
    ASSERT_EQ(summary.size(), 1);
    EXPECT_EQ(summary[0].count(QStringLiteral("; ")), 3); // three examples, then the rest unsaid
    EXPECT_TRUE(summary[0].endsWith(QStringLiteral("; …")));
}

TEST(CorrelationCall, FailuresAreLoggedReportedAndThrownWithTheirText)
{
    struct Case {
        const char *name;
        Reply reply;
        std::string message;
    };
    // A status other than 200, even 201, puts the code into the message, while a body of the wrong
    // shape, non-JSON text or a dropped connection only shares the common prefix.
    const Case cases[] = {
        { "server error",
            Reply::json({ { "detail", "boom" } }, 500),
            "Failed to get correlation data: Exception: Failed to get correlation data: 500" },
        { "created is not ok",
            Reply::json({ { "betas", Json::array({ match(0.5) }) } }, 201),
            "Failed to get correlation data: Exception: Failed to get correlation data: 201" },
        { "not an object", Reply::json(Json::array({ match(0.5) })), "Failed to get correlation data: " },
        { "betas not a list", Reply::json({ { "betas", "many" } }), "Failed to get correlation data: " },
        { "not JSON", Reply::text(200, "<html>busy</html>", "text/html"), "Failed to get correlation data: " },
        { "dropped connection", Reply::dropped(), "Failed to get correlation data: " },
    };
    for (const Case &testCase : cases) {
        // A fresh context per case clears the crash reports and gives a new server script, so each
        // case sees only its own report.
        CorrelationContext context;
        context.service.on("POST", "/get_correlation", testCase.reply);
        ConsoleCapture console;

        const std::string message = context.failure();
        // rfind from position 0 can match only at the start, which makes this a starts-with check
        // on the thrown message.
        EXPECT_EQ(message.rfind(testCase.message, 0), 0u) << testCase.name << ": " << message;
        // The whole thrown message is also logged, with the error prefix.
        EXPECT_TRUE(console.lines().contains(QStringLiteral("[E] ") + QString::fromStdString(message)))
            << testCase.name;
        EXPECT_EQ(CrashReporter::instance().reports().size(), 1u) << testCase.name;
    }
}

TEST(CorrelationCall, AServiceThatNeverAnswersFailsAfterTheClientsTimeLimit)
{
    // 300 ms on the client against a reply held back an hour: the call ends with the time-limit
    // message, and the single recorded request shows it is not tried again.
    CorrelationContext context(300ms);
    context.service.on("POST", "/get_correlation", Reply::json({ { "betas", Json::array() } }).after(1h));

    EXPECT_EQ(context.failure(), "Failed to get correlation data: Request timed out");
    EXPECT_EQ(context.service.requests("POST", "/get_correlation").size(), 1);
}
