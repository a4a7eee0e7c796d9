/*
 * Tests the AuthService singleton against the test server through ApiTestContext: requesting a
 * phone code, verifying it, saving the session, handing out the stored token, and signing out.
 * Reports clears the crash reports when built, so count() gives how many came after that point.
 * storedToken reads the token entry straight from the test's secure store, so a check can tell
 * what was really saved from what the service returns.
 */
#include "app/services/auth/auth_service.h"

#include "app/core/errors.h"
#include "app/models/user/user.h"
#include "app/utils/crash_reporter.h"
#include "app/utils/token_storage.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
AuthService &auth()
{
    return AuthService::instance();
}

// Starts with empty crash reports; tells how many arrived since.
struct Reports {
    Reports() { CrashReporter::instance().clearReports(); }
    size_t count() const { return CrashReporter::instance().reports().size(); }
};

std::optional<QString> storedToken(ApiTestContext &api)
{
    const QString key = SecureStorageTokenStorage::tokenKey;
    // An absent entry gives nullopt, so EXPECT_FALSE(storedToken(api)) means no entry at all, not
    // an empty one.
    return api.secureStore().entries.contains(key) ? std::optional(api.secureStore().entries.value(key)) : std::nullopt;
}
} // namespace

TEST(AuthService, RequestsACodeForTheNumber)
{
    ApiTestContext api;
    // Two replies for successive requests. The first is an empty object, yet the result is
    // expected to be success with "Verification code sent"; the second's own message is kept.
    api.server.on("POST", "/auth/phone-login", { Reply::data(Json::object()), Reply::data({ { "message", "Sent" } }) });

    const auto first = awaitTask(auth().sendPhoneVerification(QStringLiteral("+15550100")));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->dump(), R"({"success":true,"message":"Verification code sent"})");
    EXPECT_EQ(api.server.requests().last().json(), Json({ { "phoneNumber", "+15550100" } }));
    const auto second = awaitTask(auth().sendPhoneVerification(QStringLiteral("+15550100")));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->at("message"), "Sent");
}

TEST(AuthService, AFailedCodeRequestIsReportedAndGivesNothing)
{
    ApiTestContext api;
    // A 400 error, then data that is no object: each must give an empty result and exactly one
    // report with no stack trace.
    api.server.on("POST",
        "/auth/phone-login",
        { Reply::error(400, QStringLiteral("INVALID_PHONE"), QStringLiteral("Invalid phone number")),
            Reply::data("not an object") });
    for (int i = 0; i < 2; ++i) {
        Reports reports;
        EXPECT_FALSE(awaitTask(auth().sendPhoneVerification(QStringLiteral("12"))));
        EXPECT_EQ(reports.count(), 1u);
        EXPECT_TRUE(CrashReporter::instance().reports().front().stackTrace.isEmpty());
    }
}

TEST(AuthService, VerificationGivesTheSessionAndSavingItSignsIn)
{
    ApiTestContext api;
    // The clock is pinned and the console captured; the captured lines are checked below so that
    // the code 654321 never reaches the console.
    PinnedClock clock(DateTime::local(2024, 5, 6, 7, 8, 9));
    api.server.on(
        "POST", "/auth/phone-verification", Reply::data({ { "token", "t" }, { "user", { { "id", "u1" } } } }));
    ConsoleCapture console;

    const auto result = awaitTask(auth().verifyPhoneCode(QStringLiteral("654321"), QStringLiteral("+15550100")));
    ASSERT_TRUE(result);
    // With only "token" sent, accessToken and refreshToken are expected to repeat it, isNewUser to
    // be false, and the user to come back in the form that User::toJson gives.
    EXPECT_EQ(result->dump(),
        Json({ { "success", true },
                 { "token", "t" },
                 { "accessToken", "t" },
                 { "refreshToken", "t" },
                 { "isNewUser", false },
                 { "user", User::fromJson({ { "id", "u1" } }).toJson() } })
            .dump());
    EXPECT_EQ(api.server.requests().last().body, R"({"phoneNumber":"+15550100","verificationCode":"654321"})");
    EXPECT_FALSE(storedToken(api)); // verifying alone signs nobody in

    awaitTask(auth().saveSession(*result));
    EXPECT_EQ(storedToken(api), QStringLiteral("t"));
    // Saving also records the user's id under "user_id_nodejs", and User::isLoggedIn then holds.
    EXPECT_EQ(api.environment.prefs().getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u1"));
    EXPECT_TRUE(User::isLoggedIn());
    for (const QString &line : console.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("654321"))) << line.toStdString();
}

TEST(AuthService, VerificationKeepsTheServersRefreshTokenAndNewUserFlag)
{
    ApiTestContext api;
    api.server.on("POST",
        "/auth/phone-verification",
        Reply::data(
            { { "token", "t" }, { "refreshToken", "r" }, { "isNewUser", true }, { "user", { { "id", "u1" } } } }));
    // Values that the server does send are kept rather than filled from the token.
    const auto result = awaitTask(auth().verifyPhoneCode(QStringLiteral("654321"), QStringLiteral("+15550100")));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->at("refreshToken"), "r");
    EXPECT_EQ(result->at("isNewUser"), true);
}

TEST(AuthService, AVerificationWithoutTokenOrUserSignsNobodyIn)
{
    // Each answer lacks a usable token or user id: token without user, user without id, no token,
    // empty token, null token.
    const Json answers[] = {
        { { "token", "t" } },
        { { "token", "t" }, { "user", { { "name", "no id" } } } },
        { { "user", { { "id", "u1" } } } },
        { { "token", "" }, { "user", { { "id", "u1" } } } },
        { { "token", nullptr }, { "user", { { "id", "u1" } } } },
    };
    for (const Json &answer : answers) {
        ApiTestContext api;
        api.server.on("POST", "/auth/phone-verification", Reply::data(answer));
        Reports reports;
        EXPECT_FALSE(awaitTask(auth().verifyPhoneCode(QStringLiteral("654321"), QStringLiteral("+1")))) << answer;
        EXPECT_EQ(reports.count(), 1u) << answer;
        // Such an answer is reported, not retried.
        EXPECT_EQ(api.server.requests().size(), 1) << answer; // the code is not sent again
    }
    ApiTestContext api;
    api.server.on("POST",
        "/auth/phone-verification",
        Reply::error(401, QStringLiteral("INVALID_CODE"), QStringLiteral("Wrong code")));
    EXPECT_FALSE(awaitTask(auth().verifyPhoneCode(QStringLiteral("000000"), QStringLiteral("+1"))));
}

TEST(AuthService, SavingASessionNeedsATextTokenAndId)
{
    ApiTestContext api;
    // A token that is no text, or an id that is a number, throws AppError, and nothing is stored.
    EXPECT_THROW(awaitTask(auth().saveSession({ { "token", 5 }, { "user", { { "id", "u1" } } } })), AppError);
    EXPECT_THROW(awaitTask(auth().saveSession({ { "token", "t" }, { "user", { { "id", 1 } } } })), AppError);
    EXPECT_FALSE(storedToken(api));
}

TEST(AuthService, HandsOutTheStoredToken)
{
    ApiTestContext api;
    // With no token stored, both getters give nothing; a failing secure store also gives nothing.
    EXPECT_FALSE(awaitTask(auth().getAccessToken()));
    EXPECT_FALSE(awaitTask(auth().getIdToken()));
    api.setToken(QStringLiteral("t-1"));
    EXPECT_EQ(awaitTask(auth().getAccessToken()), QStringLiteral("t-1"));
    EXPECT_EQ(awaitTask(auth().getIdToken()), QStringLiteral("t-1"));
    api.secureStore().failing = true;
    EXPECT_FALSE(awaitTask(auth().getAccessToken()));
}

TEST(AuthService, SignOutTellsTheServerThenForgetsTokenAndUserId)
{
    ApiTestContext api;
    api.setToken(QStringLiteral("t-1"));
    api.environment.prefs().setString(QStringLiteral("user_id_nodejs"), QStringLiteral("u1"));
    api.environment.prefs().setString(QStringLiteral("user"), QStringLiteral(R"({"id":"u1"})"));
    api.server.on("POST", "/auth/logout", Reply::data(Json::object()));

    EXPECT_TRUE(awaitTask(auth().signOut()));
    const auto &logout = api.server.requests().last();
    // The logout request carries the token as a Bearer header and has an empty body.
    EXPECT_EQ(logout.header("Authorization"), "Bearer t-1");
    EXPECT_TRUE(logout.body.isEmpty());
    EXPECT_FALSE(storedToken(api));
    EXPECT_FALSE(User::isLoggedIn());
    EXPECT_FALSE(api.environment.prefs().containsKey(QStringLiteral("user_id_nodejs")));
    // Sign-out forgets the token and "user_id_nodejs" but leaves "user" in place.
    EXPECT_TRUE(api.environment.prefs().containsKey(QStringLiteral("user"))); // the caller clears the rest
}

TEST(AuthService, AFailedSignOutKeepsTheToken)
{
    ApiTestContext api;
    api.setToken(QStringLiteral("t-1"));
    api.environment.prefs().setString(QStringLiteral("user_id_nodejs"), QStringLiteral("u1"));
    {
        // A closed port: every attempt fails, with three waits between the four attempts and one
        // report at the end.
        ScopedEnvironmentVariable nowhere(
            "ORVANTIS_API_BASE_URL", "http://127.0.0.1:" + QByteArray::number(TestServer::closedPort()));
        Reports reports;
        EXPECT_FALSE(awaitTask(auth().signOut()));
        EXPECT_EQ(reports.count(), 1u);
        EXPECT_EQ(api.waits().size(), 3u); // four attempts
    }
    // Outside that scope the base URL is the test server again; an answer that is no object also
    // fails, and the token and user id stay.
    api.server.on("POST", "/auth/logout", Reply::data("not an object"));
    EXPECT_FALSE(awaitTask(auth().signOut()));
    EXPECT_EQ(storedToken(api), QStringLiteral("t-1"));
    EXPECT_EQ(api.environment.prefs().getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u1"));
}
