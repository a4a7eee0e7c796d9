/*
 * Tests LoginService against a local test server. detectCountry asks the geolocation address and
 * reports failures to the crash reporter, and a phone code request wraps the server's answer into
 * a result object. Each test starts with an empty report list, so report counts belong to that
 * test.
 */
#include "app/features/auth/services/login_service.h"

#include "app/utils/crash_reporter.h"
#include "support/auth_test_context.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
// A service test whose geolocation service is the test server's "/geolocation".
struct LoginServiceTest : ::testing::Test {
    AuthTestContext api;
    LoginService service;

    LoginServiceTest() { CrashReporter::instance().clearReports(); }
    static size_t reports() { return CrashReporter::instance().reports().size(); }
};
} // namespace

TEST_F(LoginServiceTest, DetectCountryGivesTheGeolocationAnswersCountry)
{
    // A refusal in the body or an error status gives no country and no report; an unreadable body,
    // a wrong shape, a non-text code or a dropped connection gives no country and exactly one
    // report.
    const struct {
        Reply reply;
        std::optional<QString> country;
        size_t reports;
    } cases[] = {
        { Reply::json({ { "status", "success" }, { "countryCode", "DE" } }), QStringLiteral("DE"), 0 },
        { Reply::json({ { "status", "fail" } }), std::nullopt, 0 },
        { Reply::json({ { "countryCode", "DE" } }, 503), std::nullopt, 0 },
        { Reply::text(200, "<html>"), std::nullopt, 1 },
        { Reply::json(Json::array({ "DE" })), std::nullopt, 1 },
        { Reply::json({ { "countryCode", 49 } }), std::nullopt, 1 },
        { Reply::dropped(), std::nullopt, 1 },
    };
    for (const auto &c : cases) {
        api.server.on("GET", "/geolocation", c.reply);
        // Cleared per case so each expected count covers only that case's call.
        CrashReporter::instance().clearReports();
        EXPECT_EQ(awaitTask(service.detectCountry()), c.country) << c.reply.body.toStdString();
        EXPECT_EQ(reports(), c.reports) << c.reply.body.toStdString();
    }
    // The geolocation call carries no Authorization header.
    EXPECT_EQ(api.server.requests("GET", "/geolocation").first().header("Authorization"), QByteArray());
}

TEST_F(LoginServiceTest, AnUnreachableGeolocationServiceIsReported)
{
    // A port with nothing listening makes the connection fail outright, which counts as one
    // report.
    ScopedEnvironmentVariable closed("ORVANTIS_IP_GEOLOCATION_URL",
        QByteArray("http://127.0.0.1:") + QByteArray::number(TestServer::closedPort()) + "/json");
    EXPECT_EQ(awaitTask(service.detectCountry()), std::nullopt);
    EXPECT_EQ(reports(), 1u);
}

TEST_F(LoginServiceTest, ACodeRequestGivesTheNumberAndTheServersMessage)
{
    api.server.on("POST", "/auth/phone-login", Reply::data({ { "message", "Code sent" } }));
    const Json result
        = awaitTask(service.authenticateWithPhoneNumber(QStringLiteral("+15555550100"), QStringLiteral("US")));
    // The result joins the number and country given with the server's message and a success flag,
    // while the request body holds only the number.
    EXPECT_EQ(result,
        Json({ { "success", true },
            { "phoneNumber", "+15555550100" },
            { "countryCode", "US" },
            { "message", "Code sent" } }));
    EXPECT_EQ(api.server.requests().last().json(), Json({ { "phoneNumber", "+15555550100" } }));
}

TEST_F(LoginServiceTest, ARefusedCodeRequestGivesTheFailure)
{
    api.server.on(
        "POST", "/auth/phone-login", Reply::error(400, "VALIDATION_ERROR", "A valid phone number is required"));
    // The server's own message is not passed on; a refusal gives a fixed error text.
    EXPECT_EQ(awaitTask(service.authenticateWithPhoneNumber(QStringLiteral("+1"), QStringLiteral("US"))),
        Json({ { "success", false }, { "error", "Failed to send verification code" } }));
}

TEST_F(LoginServiceTest, NoKeptFirebaseSignInMeansNoExistingAuth)
{
    // A kept user id alone does not count as an existing sign-in.
    api.environment.prefs().setString(QStringLiteral("user_id_nodejs"), QStringLiteral("u1"));
    EXPECT_FALSE(service.checkExistingAuth());
}
