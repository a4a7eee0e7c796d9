/*
 * Checks the User model and two helpers beside it. Reading needs only a string id: absent or null
 * keys take defaults, with both timestamps falling back to the clock's now, which PinnedClock
 * fixes, while any present value of the wrong JSON kind fails the whole read. Writing reproduces a
 * full document exactly, and further tests cover strategies(), copyWith, profile completeness, the
 * stored current user, StrategyMapper and UserFollow.
 */
#include "app/models/user/user.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/models/user/strategy_mapper.h"
#include "app/models/user/user_follow.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

namespace
{
// Built without a zone, so a defaulted time is written without the trailing Z, as the first test
// shows.
const DateTime userPinnedNow = DateTime::local(2024, 5, 6, 7, 8, 9, 10);

// Keys appear in the writer's order, with absent optional strings as explicit nulls, so the
// written dump can match this text exactly.
Json fullUserJson()
{
    return Json::parse(R"({
        "id": "u1", "createdAt": "2023-01-02T03:04:05.006Z", "updatedAt": "2024-01-02T03:04:05.006007Z",
        "email": "ann@example.com", "phoneNumber": "+15550100", "firstName": "Ann", "lastName": "Lee",
        "displayName": "Ann L", "photoUrl": "https://img.example.com/a.png", "isEmailVerified": true,
        "isPhoneVerified": false, "googleId": null, "appleId": "apple-1", "facebookId": null,
        "username": "annl", "bio": "Options", "location": "Oslo", "website": null,
        "watchlist": ["MSFT", "AAPL"], "strategyFilters": {"SHORT_PUT": {"enabled": true}, "LONG_CALL": true},
        "followersCount": 12, "followingCount": 0, "postsCount": 3, "isFollowing": false
    })");
}
} // namespace

TEST(User, MinimalJsonTakesEveryDefault)
{
    PinnedClock clock(userPinnedNow);
    // Unknown keys are ignored on reading and never written.
    const User user = User::fromJson(Json { { "id", "u1" }, { "unknownKey", 5 } });
    EXPECT_EQ(user.id, QStringLiteral("u1"));
    EXPECT_EQ(user.createdAt, userPinnedNow);
    EXPECT_EQ(user.updatedAt, userPinnedNow);
    EXPECT_FALSE(user.email || user.phoneNumber || user.displayName || user.username || user.website);
    EXPECT_FALSE(user.isEmailVerified || user.isPhoneVerified);
    EXPECT_TRUE(user.watchlist.isEmpty());
    EXPECT_EQ(user.strategyFilters, Json::object());
    EXPECT_FALSE(user.followersCount || user.followingCount || user.postsCount || user.isFollowing);

    // The counters and isFollowing are written only when they hold a value, unlike optional
    // strings such as email, which are written as null.
    const Json written = user.toJson();
    for (const char *key : { "followersCount", "followingCount", "postsCount", "isFollowing", "unknownKey" })
        EXPECT_FALSE(written.contains(key)) << key;
    EXPECT_TRUE(written.at("email").is_null());
    EXPECT_EQ(written.at("createdAt"), "2024-05-06T07:08:09.010");
}

TEST(User, NullsReadAsDefaults)
{
    PinnedClock clock(userPinnedNow);
    // Unlike a value of the wrong kind, a null or unparseable date falls back to now, and nulls
    // give empty lists, an empty filter object or absent values.
    const User user = User::fromJson(Json::parse(
        R"({"id": "u1", "createdAt": null, "updatedAt": "not a date", "watchlist": null, "strategyFilters": null,
            "isEmailVerified": null, "followersCount": null, "isFollowing": null, "email": null})"));
    EXPECT_EQ(user.createdAt, userPinnedNow);
    EXPECT_EQ(user.updatedAt, userPinnedNow);
    EXPECT_TRUE(user.watchlist.isEmpty());
    EXPECT_EQ(user.strategyFilters, Json::object());
    EXPECT_FALSE(user.isEmailVerified);
    EXPECT_FALSE(user.followersCount || user.isFollowing || user.email);
}

TEST(User, WrongKindsFailTheWholeRead)
{
    // An empty object fails for lacking id, a float 12.0 fails though the integer 12 reads, a
    // number past the counter's range fails, and a top-level array fails.
    const char *cases[] = {
        R"({})",
        R"({"id": 7})",
        R"({"id": null})",
        R"({"id": "u1", "email": 5})",
        R"({"id": "u1", "isEmailVerified": "true"})",
        R"({"id": "u1", "isPhoneVerified": 1})",
        R"({"id": "u1", "watchlist": ["AAPL", 1]})",
        R"({"id": "u1", "watchlist": "AAPL"})",
        R"({"id": "u1", "strategyFilters": []})",
        R"({"id": "u1", "followersCount": 12.0})",
        R"({"id": "u1", "postsCount": "3"})",
        R"({"id": "u1", "followingCount": 18446744073709551615})",
        R"({"id": "u1", "isFollowing": "yes"})",
        R"(["u1"])",
    };
    for (const char *text : cases)
        EXPECT_THROW(User::fromJson(Json::parse(text)), AppError) << text;
    EXPECT_EQ(User::fromJson(Json::parse(R"({"id": "u1", "followersCount": 12})")).followersCount, 12);
}

TEST(User, WritesEveryFieldInOrderAndReadsItBack)
{
    const Json input = fullUserJson();
    const User user = User::fromJson(input);
    EXPECT_EQ(user.watchlist, (QStringList { QStringLiteral("MSFT"), QStringLiteral("AAPL") }));
    // The sixth fraction digit of updatedAt survives as its microsecond part.
    EXPECT_EQ(user.updatedAt, DateTime::utc(2024, 1, 2, 3, 4, 5, 6, 7));

    const Json written = user.toJson();
    // Comparing dumps checks key order and number text, not just values.
    EXPECT_EQ(written.dump(), input.dump()); // same keys, same order, same values
    EXPECT_EQ(User::fromJson(written), user);
}

TEST(User, StrategiesAreTheEnabledFiltersInOrder)
{
    User user = User::fromJson(Json { { "id", "u1" } });
    user.strategyFilters = Json::parse(
        R"({"SHORT_PUT": {"enabled": true}, "LONG_CALL": true, "SHORT_CALL": {"enabled": false},
            "LONG_PUT": 1, "MY_OWN": true, "DEBIT_PUT_SPREAD": {"enabled": "true"}, "COVERED_CALL": {}})");
    // Only keys whose value is JSON true, or an object whose enabled is JSON true, count, kept in
    // object order; 1, the string true, false and an empty object do not, and unknown names like
    // MY_OWN are kept.
    EXPECT_EQ(user.strategies(),
        (QStringList { QStringLiteral("SHORT_PUT"), QStringLiteral("LONG_CALL"), QStringLiteral("MY_OWN") }));
}

TEST(User, CopyWithReplacesOnlyTheGivenFieldsAndTouchesUpdatedAt)
{
    const User user = User::fromJson(fullUserJson());
    // The clock is pinned after reading, so only copyWith sees the new now.
    PinnedClock clock(userPinnedNow);
    const User followed = user.copyWith({ .followersCount = 4, .isFollowing = true });
    EXPECT_EQ(followed.followersCount, 4);
    EXPECT_EQ(followed.isFollowing, true);
    EXPECT_EQ(followed.updatedAt, userPinnedNow);
    EXPECT_EQ(followed.createdAt, user.createdAt);
    EXPECT_EQ(followed.id, user.id);
    EXPECT_EQ(followed.displayName, user.displayName);
    EXPECT_EQ(followed.watchlist, user.watchlist);
    EXPECT_EQ(followed.strategyFilters, user.strategyFilters);

    const User unchanged = user.copyWith({});
    EXPECT_EQ(unchanged.followersCount, user.followersCount);
    // updatedAt moves to now even when no field changes.
    EXPECT_EQ(unchanged.updatedAt, userPinnedNow);
    EXPECT_EQ(user.copyWith({ .strategyFilters = Json::object() }).strategies(), QStringList());
}

// Complete needs a username that is neither null nor empty, plus a name: a displayName that is
// present, even if empty, or both firstName and lastName.
TEST(User, ProfileIsCompleteWithAUsernameAndAName)
{
    struct Case {
        std::optional<QString> username, displayName, firstName, lastName;
        bool complete;
    };
    const Case cases[] = {
        { std::nullopt, QStringLiteral("Ann"), std::nullopt, std::nullopt, false },
        { QString(), QStringLiteral("Ann"), std::nullopt, std::nullopt, false },
        { QStringLiteral("annl"), std::nullopt, QStringLiteral("Ann"), std::nullopt, false },
        { QStringLiteral("annl"), std::nullopt, QStringLiteral("Ann"), QStringLiteral("Lee"), true },
        { QStringLiteral("annl"), QString(), std::nullopt, std::nullopt, true },
    };
    for (const Case &c : cases) {
        User user = User::fromJson(Json { { "id", "u1" } });
        user.username = c.username;
        user.displayName = c.displayName;
        user.firstName = c.firstName;
        user.lastName = c.lastName;
        EXPECT_EQ(user.isProfileComplete(), c.complete) << c.username.value_or("-").toStdString();
    }
}

TEST(User, CurrentUserComesFromThePreferences)
{
    {
        // Without preferences both reads throw StateError; with preferences but no stored id the
        // id is empty.
        TestEnvironment env(false);
        EXPECT_THROW(User::currentUserId(), StateError);
        EXPECT_THROW(User::currentUserLogin(), StateError);
    }
    TestEnvironment env;
    EXPECT_FALSE(User::currentUserId());
    env.prefs().setString(QStringLiteral("user_id_nodejs"), QStringLiteral("u1"));
    env.prefs().setString(QStringLiteral("user_login_nodejs"), QStringLiteral("+15550100"));
    EXPECT_EQ(User::currentUserId(), QStringLiteral("u1"));
    EXPECT_EQ(User::currentUserLogin(), QStringLiteral("+15550100"));
}

// Matching is exact and case-sensitive: lowercase or a name not in the mapper's list gives an
// empty result.
TEST(StrategyMapper, KnowsOnlyTheExactIds)
{
    EXPECT_EQ(
        StrategyMapper::toKnownStrategyId(QStringLiteral("LONG_IRON_CONDOR")), QStringLiteral("LONG_IRON_CONDOR"));
    EXPECT_EQ(StrategyMapper::toKnownStrategyId(QStringLiteral("COVERED_PUT")), QStringLiteral("COVERED_PUT"));
    EXPECT_FALSE(StrategyMapper::toKnownStrategyId(QStringLiteral("short_put")));
    EXPECT_FALSE(StrategyMapper::toKnownStrategyId(QStringLiteral("IRON_CONDOR")));
}

// A missing createdAt defaults to now, yet equality and qHash still match the dated follow, while
// a different id breaks equality; a missing followingId or a non-string followerId fails the read.
TEST(UserFollow, ReadsWritesAndComparesByTheIds)
{
    const Json json = Json::parse(
        R"({"id": "f1", "followerId": "u1", "followingId": "u2", "createdAt": "2024-02-03T04:05:06.000Z"})");
    const UserFollow follow = UserFollow::fromJson(json);
    EXPECT_EQ(follow.toJson().dump(), json.dump());

    PinnedClock clock(userPinnedNow);
    const UserFollow later
        = UserFollow::fromJson(Json { { "id", "f1" }, { "followerId", "u1" }, { "followingId", "u2" } });
    EXPECT_EQ(later.createdAt, userPinnedNow);
    EXPECT_EQ(later, follow);
    EXPECT_EQ(qHash(later), qHash(follow));
    EXPECT_NE(UserFollow::fromJson(Json { { "id", "f2" }, { "followerId", "u1" }, { "followingId", "u2" } }), follow);

    EXPECT_THROW(UserFollow::fromJson(Json { { "id", "f1" }, { "followerId", "u1" } }), AppError);
    EXPECT_THROW(UserFollow::fromJson(Json { { "id", "f1" }, { "followerId", 1 }, { "followingId", "u2" } }), AppError);
}
