/*
 * Tests UserPost reading and writing. Counts accept a long key or a short one, optional parts take
 * defaults, and values of the wrong kind throw. The written form uses only the long count keys and
 * appends user, trade and sharedTradeId at the end when they are present. Nested trade JSON comes
 * from JournalReplies::tradeJson.
 */
#include "app/models/social/user_post.h"

#include "app/core/errors.h"
#include "support/journal_replies.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

namespace
{
// Installed through PinnedClock wherever a test checks a fallback timestamp.
const DateTime pinnedNow = DateTime::local(2024, 5, 6, 7, 8, 9, 10);

// Builds a minimal post and overlays fields with update, which replaces matching keys and adds new
// ones.
Json postJson(const Json &fields = Json::object())
{
    Json json { { "id", "p1" },
        { "createdAt", "2024-05-01T10:00:00.000Z" },
        { "updatedAt", "2024-05-01T10:00:00.000Z" },
        { "userId", "u1" },
        { "content", "Buy $AAPL" } };
    json.update(fields);
    return json;
}
} // namespace

// The long key wins when it is not null, a null long key falls back to the short one, and neither
// gives 0. Likewise, views 1250 with a null viewsCount gives 1250.
TEST(UserPost, CountsReadTheirLongKeyElseTheShortOne)
{
    struct Case {
        const char *name;
        Json fields;
        int64_t likes;
    };
    const Case cases[] = {
        { "short key only", { { "likes", 4 } }, 4 },
        { "long key wins", { { "likesCount", 9 }, { "likes", 4 } }, 9 },
        { "null long key", { { "likesCount", nullptr }, { "likes", 7 } }, 7 },
        { "neither", Json::object(), 0 },
    };
    for (const Case &c : cases) {
        const UserPost post = UserPost::fromJson(postJson(c.fields));
        EXPECT_EQ(post.likesCount, c.likes) << c.name;
    }
    const UserPost post = UserPost::fromJson(
        postJson({ { "comments", 2 }, { "shares", 3 }, { "views", 1250 }, { "viewsCount", nullptr } }));
    EXPECT_EQ(post.commentsCount, 2);
    EXPECT_EQ(post.sharesCount, 3);
    EXPECT_EQ(post.viewsCount, 1250);
}

// Unparsable createdAt text takes the pinned now, while the valid updatedAt is kept in UTC. A null
// user or imageUrls becomes empty, with no failure.
TEST(UserPost, MissingOptionalPartsTakeTheirDefaults)
{
    PinnedClock clock(pinnedNow);
    const UserPost post
        = UserPost::fromJson(postJson({ { "createdAt", "yesterday" }, { "user", nullptr }, { "imageUrls", nullptr } }));
    EXPECT_TRUE(post.imageUrls.isEmpty());
    EXPECT_FALSE(post.isLikedByUser);
    EXPECT_FALSE(post.user || post.trade || post.sharedTradeId);
    EXPECT_EQ(post.createdAt, pinnedNow);
    EXPECT_EQ(post.updatedAt, DateTime::utc(2024, 5, 1, 10, 0, 0));
    EXPECT_EQ(UserPost::fromJson(postJson({ { "content", "" } })).content, QString());
}

// Each case overrides one field. A float count, a text short count, a non-text image entry, a text
// flag, a numeric sharedTradeId, null content, a numeric userId and a user without an id all throw
// TypeError.
TEST(UserPost, AValueOfTheWrongKindFailsTheRead)
{
    const Json cases[] = {
        { { "likesCount", 12.0 } },
        { { "likes", "3" } },
        { { "imageUrls", Json::array({ "a.png", 5 }) } },
        { { "isLikedByUser", "yes" } },
        { { "sharedTradeId", 7 } },
        { { "content", nullptr } },
        { { "userId", 1 } },
        { { "user", { { "displayName", "No id" } } } },
    };
    for (const Json &fields : cases)
        EXPECT_THROW(UserPost::fromJson(postJson(fields)), TypeError) << fields.dump();

    // A nested trade missing its ticker, or with status "PENDING", also fails the post read. Here
    // any exception type is accepted.
    Json trade = JournalReplies::tradeJson("t1");
    trade.erase("ticker");
    EXPECT_ANY_THROW(UserPost::fromJson(postJson({ { "trade", trade } })));
    Json badStatus = JournalReplies::tradeJson("t1", "PENDING");
    EXPECT_ANY_THROW(UserPost::fromJson(postJson({ { "trade", badStatus } })));
}

TEST(UserPost, WritesItsKeysInOrderUnderTheLongCountKeys)
{
    // The short key likes 5 is written as likesCount, the absent user, trade and sharedTradeId
    // keys are left out, and createdAt is written back with its Z suffix.
    const UserPost bare = UserPost::fromJson(postJson({ { "likes", 5 }, { "imageUrls", Json::array({ "a.png" }) } }));
    const Json written = bare.toJson();
    EXPECT_EQ(jsonKeys(written),
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "userId",
            "content",
            "imageUrls",
            "likesCount",
            "commentsCount",
            "sharesCount",
            "viewsCount",
            "isLikedByUser" }));
    EXPECT_EQ(written.at("likesCount"), 5);
    EXPECT_EQ(written.at("imageUrls"), Json::array({ "a.png" }));
    EXPECT_EQ(written.at("createdAt"), "2024-05-01T10:00:00.000Z");

    const UserPost full = UserPost::fromJson(postJson({ { "user", { { "id", "u1" }, { "username", "ann" } } },
        { "trade", JournalReplies::tradeJson("t1") },
        { "sharedTradeId", "s1" } }));
    const std::vector<std::string> keys = jsonKeys(full.toJson());
    // The three optional keys come last and in this order, and a second read keeps the user, the
    // trade's ticker and sharedTradeId.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
        (std::vector<std::string> { "user", "trade", "sharedTradeId" }));
    const UserPost again = UserPost::fromJson(full.toJson());
    EXPECT_EQ(again.user, full.user);
    EXPECT_EQ(again.trade->ticker, "AAPL");
    EXPECT_EQ(again.sharedTradeId, QStringLiteral("s1"));
}
