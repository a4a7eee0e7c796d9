/*
 * Tests UserService, reached through its shared instance, against the local test server and test
 * environment. Each test queues replies per route, calls a method, then checks the returned value,
 * the requests sent and what was stored in preferences. On failure it checks the
 * UserServiceException raised, with its message, code and status. Tickers are checked before a
 * watchlist add but not before a remove, and refused tokens are recognised from several kinds of
 * exception.
 */
#include "app/services/user/user_service.h"

#include "app/services/api/api_exception.h"
#include "app/services/user/user_service_exception.h"
#include "support/api_test_context.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
UserService &users()
{
    return UserService::instance();
}

// Awaits a task that must fail and returns the UserServiceException it failed with, so the
// message, code and status can be checked.
template <typename T> UserServiceException failureOf(QCoro::Task<T> task)
{
    return awaitFailure(std::move(task), UserServiceException(""));
}

// A profile with a null email but a phone number, so the stored login falls back to the phone.
const Json annJson = { { "id", "u1" },
    { "email", nullptr },
    { "phoneNumber", "+15550100" },
    { "displayName", "Ann" },
    { "username", "annl" },
    { "watchlist", { "AAPL" } } };
} // namespace

TEST(UserService, GetMeKeepsTheUserOnThisMachine)
{
    ApiTestContext api;
    api.setToken(QStringLiteral("t-1"));
    api.server.on("GET", "/users/profile", Reply::data(annJson));

    const User me = awaitTask(users().getMe());
    EXPECT_EQ(me.id, QStringLiteral("u1"));
    // The token set on the context travels as a Bearer Authorization header.
    EXPECT_EQ(api.server.requests().last().header("Authorization"), "Bearer t-1");
    auto &prefs = api.environment.prefs();
    EXPECT_EQ(prefs.getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u1"));
    // The whole user is kept as the dump of its toJson(), next to the id, login, name and username
    // under their own keys.
    EXPECT_EQ(prefs.getString(QStringLiteral("user")), QString::fromStdString(me.toJson().dump()));
    EXPECT_EQ(prefs.getString(QStringLiteral("user_login_nodejs")), QStringLiteral("+15550100"));
    EXPECT_EQ(prefs.getString(QStringLiteral("user_name_nodejs")), QStringLiteral("Ann"));
    EXPECT_EQ(prefs.getString(QStringLiteral("unique_username_nodejs")), QStringLiteral("annl"));
}

TEST(UserService, GetMeWithoutContactKeepsTheStoredLogin)
{
    ApiTestContext api;
    api.environment.prefs().setString(QStringLiteral("user_login_nodejs"), QStringLiteral("old@example.com"));
    // A profile with only an id: with no email or phone the earlier login stays, while the id is
    // still replaced.
    api.server.on("GET", "/users/profile", Reply::data({ { "id", "u2" } }));
    awaitTask(users().getMe());
    EXPECT_EQ(
        api.environment.prefs().getString(QStringLiteral("user_login_nodejs")), QStringLiteral("old@example.com"));
    EXPECT_EQ(api.environment.prefs().getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u2"));
}

TEST(UserService, ARefusedTokenCarriesItsStatusAndCode)
{
    ApiTestContext api;
    // A 401 with a plain-text body, not JSON.
    api.server.on("GET", "/users/profile", Reply::text(401, "expired"));
    const UserServiceException error = failureOf(users().getMe());
    // The fixed message and code replace the body text, and toString() adds the "Exception: "
    // prefix.
    EXPECT_STREQ(error.what(), "Authentication required");
    EXPECT_EQ(error.toString(), "Exception: Authentication required");
    EXPECT_EQ(error.statusCode(), 401);
    EXPECT_EQ(error.code(), QStringLiteral("UNAUTHORIZED"));
    EXPECT_TRUE(isUnauthorizedFailure(error));
    // A refused token is not retried: only one request goes out, and no user is stored.
    EXPECT_EQ(api.server.requests().size(), 1);
    EXPECT_FALSE(api.environment.prefs().containsKey(QStringLiteral("user")));
}

TEST(UserService, AnUnreadableUserFailsAfterEveryAttemptAndStoresNothing)
{
    ApiTestContext api;
    // A profile without an id cannot be read as a User.
    api.server.on("GET", "/users/profile", Reply::data({ { "name", "no id" } }));
    const UserServiceException error = failureOf(users().getMe());
    EXPECT_STREQ(error.what(), "Failed to parse response");
    EXPECT_EQ(error.code(), QStringLiteral("PARSE_ERROR"));
    // Unlike a 401, a parse failure is retried, for four requests in all before the error comes
    // back.
    EXPECT_EQ(api.server.requests().size(), 4);
    EXPECT_FALSE(api.environment.prefs().containsKey(QStringLiteral("user_id_nodejs")));
    EXPECT_FALSE(isUnauthorizedFailure(error));
}

TEST(UserService, GetMeBeforeStartUpFailsWithItsOwnMessage)
{
    ApiTestContext api;
    api.server.on("GET", "/users/profile", Reply::data(annJson));
    // An environment built with false stays uninitialised for the rest of the test, so getMe fails
    // with a fixed message and no status or code.
    TestEnvironment uninitialised(false);
    const UserServiceException error = failureOf(users().getMe());
    EXPECT_STREQ(error.what(), "Could not get user data");
    EXPECT_FALSE(error.statusCode());
    EXPECT_FALSE(error.code());
}

TEST(UserService, ReadsChangesAndDeletesUsers)
{
    ApiTestContext api;
    // The slash in the id is percent-encoded, so u/2 stays one path segment.
    api.server.on("GET", "/users/u%2F2", Reply::data({ { "id", "u/2" }, { "isFollowing", true } }));
    api.server.on("PUT", "/users/me", Reply::data({ { "id", "u1" }, { "bio", "New" } }));
    api.server.on("DELETE", "/users/profile", Reply::data(nullptr));

    EXPECT_EQ(awaitTask(users().getById(QStringLiteral("u/2"))).isFollowing, true);
    const Json fields = { { "displayName", "Ann" }, { "bio", "New" } };
    EXPECT_EQ(awaitTask(users().updateProfile(fields)).bio, QStringLiteral("New"));
    // The profile fields go out as the request body unchanged.
    EXPECT_EQ(api.server.requests().last().json(), fields);
    // A null data reply counts as a successful delete.
    EXPECT_TRUE(awaitTask(users().deleteAccount()));
}

TEST(UserService, EditsTheWatchlist)
{
    ApiTestContext api;
    // Two replies queued for one route are served in turn: first a list, then an object without a
    // watchlist.
    api.server.on("POST",
        "/users/me/watchlist",
        { Reply::data({ { "watchlist", { "AAPL", "MSFT" } } }), Reply::data(Json::object()) });
    // BRK.B goes into the path as it is; the dot needs no escaping.
    api.server.on("DELETE", "/users/me/watchlist/BRK.B", Reply::data({ { "watchlist", { "AAPL" } } }));

    EXPECT_EQ(awaitTask(users().addToWatchlist(QStringLiteral("MSFT"))),
        (QStringList { QStringLiteral("AAPL"), QStringLiteral("MSFT") }));
    EXPECT_EQ(api.server.requests().last().json(), Json({ { "ticker", "MSFT" } }));
    // A reply with no watchlist gives an empty list, not an error.
    EXPECT_TRUE(awaitTask(users().addToWatchlist(QStringLiteral("MSFT"))).isEmpty());
    EXPECT_EQ(awaitTask(users().removeFromWatchlist(QStringLiteral("BRK.B"))), QStringList { QStringLiteral("AAPL") });
}

// A ticker that cannot be one is never added; the message says what a ticker may be.
TEST(UserService, TheWatchlistTakesOnlyTickers)
{
    ApiTestContext api;
    api.server.on("POST", "/users/me/watchlist", Reply::data({ { "watchlist", { "BRK.B" } } }));
    struct Case {
        QString ticker;
        const char *message;
    };
    // Spaces alone count as blank, length is capped at 15, and only ASCII letters are allowed, so
    // Å is refused.
    const Case cases[] = {
        { QString(), "A ticker cannot be blank" },
        { QStringLiteral("   "), "A ticker cannot be blank" },
        { QString(100'000, u'A'), "A ticker has at most 15 characters" },
        { QStringLiteral("AAPL MSFT"), "A ticker holds only letters, digits, \".\", \"-\" and \"^\"" },
        { QStringLiteral("../users"), "A ticker holds only letters, digits, \".\", \"-\" and \"^\"" },
        { QStringLiteral("\u00c5BC"), "A ticker holds only letters, digits, \".\", \"-\" and \"^\"" },
    };
    for (const Case &c : cases) {
        const UserServiceException refused = failureOf(users().addToWatchlist(c.ticker));
        EXPECT_STREQ(refused.what(), c.message) << c.ticker.left(20).toStdString();
        // Every refusal carries the code INVALID_TICKER.
        EXPECT_EQ(refused.code(), QStringLiteral("INVALID_TICKER"));
    }
    // No refused ticker reached the server.
    EXPECT_TRUE(api.server.requests().isEmpty());
    // Dots, hyphens, a leading caret, a single character and exactly 15 characters are all
    // accepted.
    for (const char *ticker : { "BRK.B", "BF-B", "^GSPC", "A", "ABCDEFGHIJKLMNO" })
        EXPECT_EQ(awaitTask(users().addToWatchlist(QString::fromLatin1(ticker))), QStringList { "BRK.B" }) << ticker;
}

// A ticker stored before the rules for adding, or by another client, can still be removed: it travels as
// one encoded path segment.
TEST(UserService, AnyStoredTickerCanBeRemoved)
{
    ApiTestContext api;
    // Removal skips the ticker rules: "/" and " " are percent-encoded within the one path segment.
    api.server.on("DELETE", "/users/me/watchlist/BRK%2FB", Reply::data({ { "watchlist", { "AAPL" } } }));
    api.server.on("DELETE", "/users/me/watchlist/AAPL%20MSFT", Reply::data({ { "watchlist", Json::array() } }));

    EXPECT_EQ(awaitTask(users().removeFromWatchlist(QStringLiteral("BRK/B"))), QStringList { QStringLiteral("AAPL") });
    EXPECT_TRUE(awaitTask(users().removeFromWatchlist(QStringLiteral("AAPL MSFT"))).isEmpty());
    ASSERT_EQ(api.server.requests().size(), 2);
    EXPECT_EQ(api.server.requests()[0].path, "/users/me/watchlist/BRK%2FB");
}

TEST(UserService, FailuresCarryTheServersMessageOrTheFixedOne)
{
    ApiTestContext api;
    // Each route fails in its own way: a JSON error, a non-JSON 404, a strategies list holding a
    // number, strategies as a string, and data that is a bare string.
    api.server.on("POST",
        "/users/me/watchlist",
        Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No such ticker")));
    api.server.on("DELETE", "/users/me/watchlist/AAPL", Reply::text(404, "<html>"));
    api.server.on("GET", "/users/profile/strategies", Reply::data({ { "strategies", { "SHORT_PUT", 3 } } }));
    api.server.on("PUT", "/users/profile/strategies", Reply::data({ { "strategies", "SHORT_PUT" } }));
    api.server.on("POST", "/users/me/devices", Reply::data("registered"));

    const UserServiceException added = failureOf(users().addToWatchlist(QStringLiteral("ZZZZ")));
    EXPECT_STREQ(added.what(), "No such ticker");
    EXPECT_EQ(added.statusCode(), 404);
    // Without a readable error body, the message comes from the status, here "Resource not found"
    // for a 404.
    EXPECT_STREQ(failureOf(users().removeFromWatchlist(QStringLiteral("AAPL"))).what(), "Resource not found");
    // A strategy list with a non-string member fails with that method's own fixed message.
    EXPECT_STREQ(failureOf(users().getUserStrategies()).what(), "Could not get user strategies");
    EXPECT_STREQ(failureOf(users().setUserStrategies({ QStringLiteral("SHORT_PUT") })).what(),
        "Could not update user strategies");
    const UserServiceException device = failureOf(users().updateDeviceToken(std::nullopt, Json::object(), false));
    EXPECT_STREQ(device.what(), "Failed to parse response");
    // An unreadable success reply still carries its 200 status.
    EXPECT_EQ(device.statusCode(), 200);
}

TEST(UserService, ReadsAndWritesTheSavedStrategies)
{
    ApiTestContext api;
    api.server.on("GET",
        "/users/profile/strategies",
        { Reply::data({ { "strategies", { "SHORT_PUT" } } }), Reply::data(Json::object()) });
    api.server.on("PUT", "/users/profile/strategies", Reply::data({ { "strategies", { "LONG_CALL", "SHORT_PUT" } } }));

    EXPECT_EQ(awaitTask(users().getUserStrategies()), QStringList { QStringLiteral("SHORT_PUT") });
    EXPECT_TRUE(awaitTask(users().getUserStrategies()).isEmpty());
    const QStringList saved { QStringLiteral("LONG_CALL"), QStringLiteral("SHORT_PUT") };
    EXPECT_EQ(awaitTask(users().setUserStrategies(saved)), saved);
    EXPECT_EQ(api.server.requests().last().json(), Json({ { "strategies", { "LONG_CALL", "SHORT_PUT" } } }));
}

TEST(UserService, RegistersTheDeviceWithoutLoggingThePushToken)
{
    ApiTestContext api;
    api.server.on("POST", "/users/me/devices", Reply::data({ { "registered", true } }));
    const Json deviceInfo = { { "appVersion", "1.0.0" }, { "pushAllowed", "yes" }, { "deviceType", "WINDOWS" } };
    ConsoleCapture console;

    EXPECT_TRUE(awaitTask(users().updateDeviceToken(QStringLiteral("push-secret"), deviceInfo, true)));
    // pushAllowed comes from the argument, overriding the "yes" in the device info, and leads the
    // body; the token follows, then the device info's other keys in their own order.
    EXPECT_EQ(api.server.requests().last().body,
        R"({"pushAllowed":true,"token":"push-secret","appVersion":"1.0.0","deviceType":"WINDOWS"})");
    EXPECT_TRUE(console.lines().contains(QStringLiteral("=== SENDING DEVICE DATA TO BACKEND ===")));
    // The push token appears in no console line, though the sending banner is printed.
    for (const QString &line : console.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("push-secret"))) << line.toStdString();

    awaitTask(users().updateDeviceToken(std::nullopt, deviceInfo, false));
    // With no token, the token key is left out, and pushAllowed goes out as false.
    EXPECT_EQ(
        api.server.requests().last().body, R"({"pushAllowed":false,"appVersion":"1.0.0","deviceType":"WINDOWS"})");
}

TEST(UserService, RecognisesARefusedTokenByStatusCodeOrText)
{
    struct Case {
        const char *name;
        std::exception_ptr error;
        bool unauthorized;
    };
    // A refused token is recognised from a 401 status, the code UNAUTHORIZED, the text "401" or
    // the word "Unauthorized", across exception types; a 403 and other messages are not.
    const Case cases[] = {
        { "status", std::make_exception_ptr(UserServiceException("Session expired", QStringLiteral("X"), 401)), true },
        { "code",
            std::make_exception_ptr(UserServiceException("Session expired", QStringLiteral("UNAUTHORIZED"))),
            true },
        { "client error",
            std::make_exception_ptr(ApiException(QStringLiteral("UNAUTHORIZED"), QStringLiteral("x"), 401)),
            true },
        { "text", std::make_exception_ptr(std::runtime_error("HTTP 401")), true },
        { "word", std::make_exception_ptr(PlainException("Unauthorized")), true },
        { "other status",
            std::make_exception_ptr(UserServiceException("Forbidden", QStringLiteral("FORBIDDEN"), 403)),
            false },
        { "plain", std::make_exception_ptr(PlainException("Could not get user data")), false },
    };
    for (const Case &c : cases) {
        try {
            // Rethrowing makes each case reach isUnauthorizedFailure as a plain std::exception, so
            // the check has to work from the base type.
            std::rethrow_exception(c.error);
        } catch (const std::exception &error) {
            EXPECT_EQ(isUnauthorizedFailure(error), c.unauthorized) << c.name;
        }
    }
}
