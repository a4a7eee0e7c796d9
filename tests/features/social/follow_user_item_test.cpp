/*
 * Checks that FollowUserItem turns a User read from JSON into its display texts: compact follower
 * and post counts, a name with a fallback, an initial, a handle and the follow flag. Each case
 * builds its User through the local user() helper, so only the listed fields vary between cases.
 */
#include "app/features/social/widgets/follow_user_item.h"

#include <gtest/gtest.h>

namespace
{
// Copies the given fields and sets the id to "u1", replacing any id a case supplies, so every case
// differs only in the fields it names.
User user(const Json &fields)
{
    Json json = fields;
    json["id"] = "u1";
    return User::fromJson(json);
}
} // namespace

TEST(FollowUserItem, CountsReadCompactWithEachPartOnlyWhenKnown)
{
    struct Case {
        Json fields;
        const char *counts;
    };
    // A part appears whenever its count is present, even at zero ("0 posts"); with both parts
    // missing the text is empty. 999999 reads "1000.0K", so the switch to M comes at 1000000
    // itself and not from rounding.
    const Case cases[] = {
        { { { "followersCount", 999 }, { "postsCount", 1000 } }, "999 followers • 1.0K posts" },
        { { { "followersCount", 999999 } }, "1000.0K followers" },
        { { { "followersCount", 1000000 }, { "postsCount", 0 } }, "1.0M followers • 0 posts" },
        { { { "postsCount", 12 } }, "12 posts" },
        { Json::object(), "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(FollowUserItem(user(c.fields)).countsText, QString::fromUtf8(c.counts)) << c.fields.dump();
}

TEST(FollowUserItem, NamesAndInitialFallBack)
{
    struct Case {
        Json fields;
        const char *name;
        const char *initial;
        const char *handle;
    };
    // The initial is the upper-cased first letter of displayName ("maya Chen" gives "M"), and "U"
    // otherwise. An empty displayName stays empty rather than falling back to "Unknown", so
    // presence, not emptiness, picks the name. The handle is "@" plus username, or empty.
    const Case cases[] = {
        { { { "displayName", "maya Chen" }, { "username", "mayatrades" } }, "maya Chen", "M", "@mayatrades" },
        { { { "username", "leo" } }, "leo", "U", "@leo" },
        { { { "displayName", "" }, { "username", "leo" } }, "", "U", "@leo" },
        { Json::object(), "Unknown", "U", "" },
    };
    for (const Case &c : cases) {
        const FollowUserItem item(user(c.fields));
        EXPECT_EQ(item.nameText, QString::fromUtf8(c.name)) << c.fields.dump();
        EXPECT_EQ(item.initial, QString::fromUtf8(c.initial)) << c.fields.dump();
        EXPECT_EQ(item.handleText, QString::fromUtf8(c.handle)) << c.fields.dump();
    }
    EXPECT_FALSE(FollowUserItem(user(Json::object())).isFollowing); // absent reads as not following
}
