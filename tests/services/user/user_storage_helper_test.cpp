/*
 * Tests the static UserStorageHelper functions against a test environment's preferences and secure
 * store. Saving writes the whole user plus separate id, login, name and username keys, and reading
 * parses the stored copy back. Clearing removes those keys, then the token, then the last sign-in
 * method. Every failure is logged as a single "[E]" console line instead of being thrown, and
 * identifyLocalUser tags crash reports with the stored user.
 */
#include "app/services/user/user_storage_helper.h"

#include "app/utils/crash_reporter.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

namespace
{
// A user with both an email and a phone number, so its login is the email.
User sampleUser()
{
    return User::fromJson(Json::parse(
        R"({"id": "u1", "createdAt": "2023-01-02T03:04:05.000Z", "updatedAt": "2023-01-02T03:04:05.000Z",
            "email": "ann@example.com", "phoneNumber": "+15550100", "displayName": "Ann", "username": "annl",
            "watchlist": ["AAPL"]})"));
}

// Collects the console lines that start with a prefix, so a test can count how often one error was
// logged.
QStringList linesStartingWith(const ConsoleCapture &console, const QString &prefix)
{
    QStringList found;
    for (const QString &line : console.lines())
        if (line.startsWith(prefix))
            found.append(line);
    return found;
}
} // namespace

TEST(UserStorageHelper, SavedUserReadsBack)
{
    TestEnvironment env;
    // Nothing is stored yet, so the read gives no user.
    EXPECT_FALSE(UserStorageHelper::getLocalUserData());
    awaitTask(UserStorageHelper::saveCurrentUserData(sampleUser()));

    EXPECT_EQ(UserStorageHelper::getLocalUserData(), sampleUser());
    auto &prefs = env.prefs();
    EXPECT_EQ(prefs.getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u1"));
    EXPECT_EQ(prefs.getString(QStringLiteral("user_login_nodejs")), QStringLiteral("ann@example.com"));
    EXPECT_EQ(prefs.getString(QStringLiteral("user_name_nodejs")), QStringLiteral("Ann"));
    EXPECT_EQ(prefs.getString(QStringLiteral("unique_username_nodejs")), QStringLiteral("annl"));
}

TEST(UserStorageHelper, LoginIsThePhoneWithoutAnEmailAndKeptWithoutEither)
{
    TestEnvironment env;
    User user = sampleUser();
    // Without an email, the login falls back to the phone number.
    user.email.reset();
    awaitTask(UserStorageHelper::saveCurrentUserData(user));
    EXPECT_EQ(env.prefs().getString(QStringLiteral("user_login_nodejs")), QStringLiteral("+15550100"));

    user.phoneNumber.reset();
    user.displayName.reset();
    user.username.reset();
    // With no email, phone, name or username, the earlier login and name stay, while the stored
    // copy is the new user with those fields empty.
    awaitTask(UserStorageHelper::saveCurrentUserData(user));
    EXPECT_EQ(env.prefs().getString(QStringLiteral("user_login_nodejs")), QStringLiteral("+15550100"));
    EXPECT_EQ(env.prefs().getString(QStringLiteral("user_name_nodejs")), QStringLiteral("Ann"));
    EXPECT_EQ(UserStorageHelper::getLocalUserData(), user);
}

TEST(UserStorageHelper, UnreadableCopiesGiveNothingAndAreLoggedOnce)
{
    TestEnvironment env;
    // Broken JSON, an id of the wrong type and a JSON array each give no user.
    for (const char *stored : { "not json", R"({"id": 5})", R"([1, 2])" }) {
        env.prefs().setString(QStringLiteral("user"), QString::fromUtf8(stored));
        ConsoleCapture console;
        EXPECT_FALSE(UserStorageHelper::getLocalUserData()) << stored;
        // Each unreadable copy logs exactly one error line.
        EXPECT_EQ(linesStartingWith(console, QStringLiteral("[E] Failed to get local user data: ")).size(), 1)
            << stored;
    }
}

TEST(UserStorageHelper, NeverThrowsBeforeTheEnvironmentIsReady)
{
    // An environment built with false stays uninitialised.
    TestEnvironment env(false);
    ConsoleCapture console;
    EXPECT_FALSE(UserStorageHelper::getLocalUserData());
    EXPECT_NO_THROW(awaitTask(UserStorageHelper::saveCurrentUserData(sampleUser())));
    EXPECT_NO_THROW(awaitTask(UserStorageHelper::clearUserData()));
    const QString notInitialized
        = QStringLiteral("Bad state: Environment not initialized. Call Environment().init() first.");
    // Each of the three calls logs one error line with the environment's message, and nothing else
    // is printed.
    EXPECT_EQ(console.lines(),
        (QStringList { QStringLiteral("[E] Failed to get local user data: ") + notInitialized,
            QStringLiteral("[E] Failed to save user data: ") + notInitialized,
            QStringLiteral("[E] Failed to clear user data: ") + notInitialized }));
}

TEST(UserStorageHelper, ClearRemovesEverythingAndTheSignInMethodLast)
{
    ApiTestContext api;
    auto &prefs = api.environment.prefs();
    const auto fill = [&] {
        awaitTask(UserStorageHelper::saveCurrentUserData(sampleUser()));
        prefs.setString(QStringLiteral("last_login_method"), QStringLiteral("phone"));
        api.setToken(QStringLiteral("t-1"));
    };
    const QStringList keys { QStringLiteral("user"),
        QStringLiteral("user_id_nodejs"),
        QStringLiteral("user_login_nodejs"),
        QStringLiteral("user_name_nodejs"),
        QStringLiteral("unique_username_nodejs") };

    fill();
    awaitTask(UserStorageHelper::clearUserData());
    for (const QString &key : keys)
        EXPECT_FALSE(prefs.containsKey(key)) << key.toStdString();
    EXPECT_FALSE(prefs.containsKey(QStringLiteral("last_login_method")));
    // The sign-in token is gone from the secure store as well, so the user no longer counts as
    // logged in.
    EXPECT_TRUE(api.secureStore().entries.isEmpty());
    EXPECT_FALSE(User::isLoggedIn());

    // When the token cannot be removed, the sequence ends there.
    fill();
    // With the secure store failing, the user keys, which are removed before the token, are gone,
    // while the last sign-in method, which is removed after it, stays.
    api.secureStore().failing = true;
    ConsoleCapture console;
    awaitTask(UserStorageHelper::clearUserData());
    for (const QString &key : keys)
        EXPECT_FALSE(prefs.containsKey(key)) << key.toStdString();
    EXPECT_EQ(prefs.getString(QStringLiteral("last_login_method")), QStringLiteral("phone"));
    EXPECT_EQ(linesStartingWith(console, QStringLiteral("[E] Failed to clear user data: ")).size(), 1);
}

TEST(UserStorageHelper, IdentifyLocalUserTagsCrashReportsWithEmailElsePhone)
{
    TestEnvironment env;
    CrashReporter &reporter = CrashReporter::instance();
    // Starts with no user on the reporter, so the first check sees empty fields.
    reporter.setUser({}, {});
    // Files one fresh report and returns the id and email it was tagged with.
    const auto reportedUser = [&reporter] {
        reporter.clearReports();
        Environment::instance().captureException(std::make_exception_ptr(std::runtime_error("boom")));
        const auto report = reporter.reports().at(0);
        return std::pair { report.userId, report.userEmail };
    };
    UserStorageHelper::identifyLocalUser(); // no local user: nothing happens
    EXPECT_EQ(reportedUser(), std::pair(QString(), QString()));

    env.prefs().setString(
        QStringLiteral("user"), QStringLiteral(R"({"id":"u-7","email":null,"phoneNumber":"+15550100"})"));
    UserStorageHelper::identifyLocalUser();
    // A null email makes the phone number stand as the reported email.
    EXPECT_EQ(reportedUser(), std::pair(QStringLiteral("u-7"), QStringLiteral("+15550100")));

    UserStorageHelper::writeUser(sampleUser());
    UserStorageHelper::identifyLocalUser();
    EXPECT_EQ(reportedUser(), std::pair(QStringLiteral("u1"), QStringLiteral("ann@example.com")));
    // Resets the reporter's user so that later tests start untagged.
    reporter.setUser({}, {});
}
