/*
 * Tests the demo server's account routes through the app's auth and user services: the fixed demo
 * sign-in, sign-in of any number that asked for a code, edits to the watchlist, strategies and
 * profile, and refusal of a token after sign-out. Each test first builds its own DemoFixture, so
 * the services talk to a fresh demo server. signInToDemo returns an optional JSON session whose
 * "token" and "isNewUser" fields the tests read. Later calls on users() then run as that signed-in
 * user without passing a token.
 */
#include "app/services/auth/auth_service.h"
#include "app/services/user/user_service.h"
#include "app/services/user/user_service_exception.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "tools/demo_fixture.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <gtest/gtest.h>

namespace
{
// Shorthand for the shared instances; the sign-in made through signInToDemo stays on them, which
// is why getMe below needs no token argument.
AuthService &auth()
{
    return AuthService::instance();
}

UserService &users()
{
    return UserService::instance();
}
} // namespace

TEST(DemoAccounts, TheDemoUserSignsInWithTheFixedNumberAndCode)
{
    DemoFixture demo;
    // Collects console output for the whole test so the final loop can check that the session
    // token never appears in any printed line.
    ConsoleCapture console;
    const auto session
        = signInToDemo(QString::fromLatin1(DemoAccounts::demoPhone), QString::fromLatin1(DemoAccounts::demoCode));
    ASSERT_TRUE(session);
    // The fixed demo number belongs to an existing account, so isNewUser is false; a fresh number
    // in the next test gives true.
    EXPECT_EQ(session->at("isNewUser"), false);

    const User me = awaitTask(users().getMe());
    EXPECT_EQ(me.id, QStringLiteral("demo-user"));
    EXPECT_EQ(me.displayName, QStringLiteral("Demo Trader"));
    EXPECT_FALSE(me.watchlist.isEmpty());
    EXPECT_FALSE(me.strategies().isEmpty());
    for (const QString &line : console.lines()) {
        EXPECT_FALSE(line.contains(QString::fromStdString(session->at("token").get<std::string>())))
            << line.toStdString();
    }
}

TEST(DemoAccounts, AnySixDigitCodeSignsInANumberThatAskedForOne)
{
    DemoFixture demo;
    // Verifying a code that was never requested fails, a five-digit code fails, and a value that
    // is not a phone number cannot ask for a code.
    EXPECT_FALSE(awaitTask(auth().verifyPhoneCode(QStringLiteral("111111"), QStringLiteral("+4712345678"))));
    EXPECT_FALSE(signInToDemo(QStringLiteral("+4712345678"), QStringLiteral("12345")));
    EXPECT_FALSE(awaitTask(auth().sendPhoneVerification(QStringLiteral("call me"))));

    const auto session = signInToDemo(QStringLiteral("+4712345678"), QStringLiteral("424242"));
    ASSERT_TRUE(session);
    EXPECT_EQ(session->at("isNewUser"), true);
    const User me = awaitTask(users().getMe());
    EXPECT_EQ(me.phoneNumber, QStringLiteral("+4712345678"));
    // The login kept locally is the phone number used, so sign-in state is stored on the client as
    // well as on the server.
    EXPECT_EQ(User::currentUserLogin(), QStringLiteral("+4712345678"));
}

TEST(DemoAccounts, TheSignedInUserEditsWatchlistStrategiesAndProfile)
{
    DemoFixture demo;
    ASSERT_TRUE(signInToDemo(QStringLiteral("+4712345679"), QStringLiteral("000000")));

    // The server upper-cases tickers: "aapl" comes back as "AAPL", and removing "AAPL" leaves only
    // MSFT.
    EXPECT_EQ(awaitTask(users().addToWatchlist(QStringLiteral("aapl"))), QStringList { QStringLiteral("AAPL") });
    EXPECT_EQ(awaitTask(users().addToWatchlist(QStringLiteral("MSFT"))).size(), 2);
    EXPECT_EQ(awaitTask(users().removeFromWatchlist(QStringLiteral("AAPL"))), QStringList { QStringLiteral("MSFT") });

    const QStringList strategies { QStringLiteral("SHORT_PUT"), QStringLiteral("LONG_CALL") };
    // The strategies must round-trip unchanged and in order through the setter, the getter and the
    // user's own record.
    EXPECT_EQ(awaitTask(users().setUserStrategies(strategies)), strategies);
    EXPECT_EQ(awaitTask(users().getUserStrategies()), strategies);
    EXPECT_EQ(awaitTask(users().getMe()).strategies(), strategies);

    const User edited = awaitTask(users().updateProfile({ { "displayName", "Kari" }, { "username", "kari" } }));
    EXPECT_TRUE(edited.isProfileComplete());
    // Editing this user's profile leaves the fixed demo account's username alone, so edits reach
    // only the signed-in user.
    EXPECT_EQ(awaitTask(users().getById(QStringLiteral("demo-user"))).username, QStringLiteral("demotrader"));
    EXPECT_TRUE(awaitTask(users().updateDeviceToken(std::nullopt, { { "deviceType", "WINDOWS" } }, false)));
}

TEST(DemoAccounts, AfterSignOutTheServerRefusesTheOldToken)
{
    DemoFixture demo;
    const auto session = signInToDemo(QStringLiteral("+4712345670"), QStringLiteral("999999"));
    ASSERT_TRUE(session);
    // signOut must succeed and clear the local login.
    EXPECT_TRUE(awaitTask(auth().signOut()));
    EXPECT_FALSE(User::isLoggedIn());

    // The old token is put straight back on the API client, so the 401 below comes from the server
    // refusing a dropped token, not from the client lacking one.
    demo.api.setToken(QString::fromStdString(session->at("token").get<std::string>()));
    // The UserServiceException argument chooses the exception type that awaitFailure waits for.
    const UserServiceException error = awaitFailure(users().getMe(), UserServiceException(""));
    EXPECT_EQ(error.statusCode(), 401);
    EXPECT_TRUE(isUnauthorizedFailure(error));
}
