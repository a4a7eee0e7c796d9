/*
 * Tests LoginVerificationService over the shared AuthService against a local server and a test
 * secure store. It covers sending a code, verifying it, which keeps the session token in the
 * secure store and the user id in preferences, and saving the login method. Each test starts with
 * an empty crash report list.
 */
#include "app/features/auth/services/login_verification_service.h"

#include "app/core/errors.h"
#include "app/services/auth/auth_service.h"
#include "app/utils/crash_reporter.h"
#include "app/utils/token_storage.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
// A session reply as the verification endpoint gives it; its token and user id are what a
// successful check must keep.
const Json session = { { "token", "secret-token" }, { "user", { { "id", "u7" } } } };

struct LoginVerificationServiceTest : ::testing::Test {
    ApiTestContext api;
    LoginVerificationService service { AuthService::instance() };

    LoginVerificationServiceTest() { CrashReporter::instance().clearReports(); }
    QString stored(const QString &key) { return api.secureStore().entries.value(key); }
    static size_t reports() { return CrashReporter::instance().reports().size(); }
};
} // namespace

TEST_F(LoginVerificationServiceTest, ARefusedCodeRequestFailsWithItsOwnMessage)
{
    api.server.on("POST", "/auth/phone-login", Reply::error(429, "RATE_LIMIT", "Too many codes"));
    try {
        awaitTask(service.sendPhoneVerificationCode(QStringLiteral("+15555550100")));
        FAIL() << "no failure";
    } catch (const PlainException &error) {
        // The caller sees the service's fixed text, not the server's own message.
        EXPECT_EQ(errorText(error), "Exception: Failed to send verification code");
    }
    EXPECT_EQ(reports(), 2u); // the auth service's own report and this one

    api.server.on("POST", "/auth/phone-login", Reply::data(Json::object()));
    // The same service succeeds once the server accepts, so the failure came from the reply alone.
    EXPECT_NO_THROW(awaitTask(service.sendPhoneVerificationCode(QStringLiteral("+15555550100"))));
}

TEST_F(LoginVerificationServiceTest, AnAcceptedCodeStoresTheSessionWithoutLoggingIt)
{
    api.server.on("POST", "/auth/phone-verification", Reply::data(session));
    ConsoleCapture console;

    // An accepted code keeps the token under the token key in the secure store and the user id in
    // preferences.
    EXPECT_TRUE(awaitTask(service.verifyPhoneCode(QStringLiteral("+15555550100"), QStringLiteral("123456"))));
    EXPECT_EQ(stored(SecureStorageTokenStorage::tokenKey), QStringLiteral("secret-token"));
    EXPECT_EQ(api.environment.prefs().getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u7"));
    EXPECT_EQ(api.server.requests().last().json(),
        Json({ { "phoneNumber", "+15555550100" }, { "verificationCode", "123456" } }));
    // Neither the token nor the code may appear in any console line.
    for (const QString &line : console.lines()) {
        EXPECT_FALSE(line.contains(QStringLiteral("secret-token"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("123456"))) << line.toStdString();
    }
}

TEST_F(LoginVerificationServiceTest, ARefusedCodeStoresNothing)
{
    api.server.on("POST", "/auth/phone-verification", Reply::error(400, "INVALID_CODE", "Wrong code"));
    EXPECT_FALSE(awaitTask(service.verifyPhoneCode(QStringLiteral("+15555550100"), QStringLiteral("000000"))));
    // A refused code returns false and leaves both the secure store and the user id untouched.
    EXPECT_TRUE(api.secureStore().entries.isEmpty());
    EXPECT_FALSE(api.environment.prefs().getString(QStringLiteral("user_id_nodejs")));
}

TEST_F(LoginVerificationServiceTest, ASessionThatCannotBeStoredFailsAndIsReported)
{
    api.server.on("POST", "/auth/phone-verification", Reply::data(session));
    // With the secure store failing, the check throws, is reported once, and the user id is not
    // kept either.
    api.secureStore().failing = true;
    EXPECT_THROW(
        awaitTask(service.verifyPhoneCode(QStringLiteral("+15555550100"), QStringLiteral("123456"))), std::exception);
    EXPECT_EQ(reports(), 1u);
    EXPECT_FALSE(api.environment.prefs().getString(QStringLiteral("user_id_nodejs")));
}

TEST_F(LoginVerificationServiceTest, SavingTheLoginMethodRecordsTheSignIn)
{
    ConsoleCapture console;
    // Saving records phone as the last method, which the login screen's note reads, and tracks a
    // login success event.
    service.saveLoginMethod();
    EXPECT_EQ(api.environment.prefs().getString(QStringLiteral("last_login_method")), QStringLiteral("phone"));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("Mixpanel track: Login Success")));
}
