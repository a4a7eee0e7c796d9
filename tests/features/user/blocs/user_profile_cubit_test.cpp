/*
 * Tests the user profile cubit against a scripted test server. Each test registers canned replies
 * per route, opens a profile by id, user map or signed-in user, and waits until the cubit, its
 * social part and the signed-in-user cubit are all idle. It then checks the published state, the
 * request counts and the notices. A route registered later in a test answers in place of the
 * earlier one, which is how the tests turn success into failure partway through. The fixture hands
 * every cubit the shared signed-in-user cubit before any open.
 */
#include "app/features/user/blocs/user_profile_cubit.h"

#include "app/services/user/user_storage_helper.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/poisoned_box.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// Builds one page of count posts by u2 with ids prefix0 to prefix(count-1), so posts(3, "p") gives
// p0, p1 and p2; the tests use 20-post and 2-post pages to drive paging.
Json posts(int count, const std::string &prefix)
{
    Json page = Json::array();
    for (int i = 0; i < count; ++i)
        page.push_back({ { "id", prefix + std::to_string(i) }, { "userId", "u2" }, { "content", "Hi" } });
    return page;
}

// A follow record wrapped under "data", from me to the given id.
Reply followReply(const std::string &id)
{
    return Reply::data({ { "data", { { "id", "f1" }, { "followerId", "me" }, { "followingId", id } } } });
}

class UserProfileCubitTest : public ::testing::Test
{
protected:
    // The u2 profile has followingCount and postsCount but no followersCount, so tests can check
    // how an absent count is shown.
    void SetUp() override
    {
        api.setToken(QStringLiteral("t-1"));
        api.server.on("GET", "/users/profile", Reply::data(meJson));
        api.server.on("GET", "/users/me-1", Reply::data(meJson));
        api.server.on("GET", "/social/users/me-1/posts", Reply::data(Json::array()));
        api.server.on("GET",
            "/users/u2",
            Reply::data({ { "id", "u2" },
                { "displayName", "Maya Chen" },
                { "username", "mayatrades" },
                { "bio", "Iron condors" },
                { "createdAt", "2024-03-05T12:00:00.000Z" },
                { "followingCount", 7 },
                { "postsCount", 3 } }));
        api.server.on("GET", "/social/users/u2/posts", Reply::data(posts(3, "p")));
        cubit.setMyUser(&me);
    }

    // Follows, saves and deletions start follow-up loads on the other two objects, so all three
    // must be idle before a test reads the state.
    void settle()
    {
        awaitCondition([this] { return !cubit.isBusy() && !cubit.social()->isBusy() && !me.isBusy(); });
    }
    void open(const QString &userId, const QVariant &user = {}, bool asTab = false)
    {
        cubit.open(user, userId, false, asTab);
        settle();
    }
    // Publishes the user built from meJson, which is the own profile the cubits compare against.
    void signIn() { me.publish(User::fromJson(meJson)); }
    int requests(const QByteArray &method, const QString &path) const
    {
        return int(api.server.requests(method, path).size());
    }

    const Json meJson { { "id", "me-1" }, { "displayName", "Kari" }, { "username", "kari" } };
    ApiTestContext api;
    MyUserCubit me;
    UserProfileCubit cubit;
    // Each captured notice is (message, isError), read as [0] and [1].
    QSignalSpy notices { &cubit, &UserProfileCubit::noticeShown };
};
} // namespace

// Each case sets storage and sign-in, opens a fresh profile and checks which id wins: an explicit
// id beats the user map's id, which beats the stored user, which beats the signed-in user.
TEST_F(UserProfileCubitTest, TheIdComesFromTheIdElseTheUserElseTheSignedInUser)
{
    struct Case {
        const char *name;
        QString userId;
        QVariant user;
        bool storeMe;
        bool signedIn;
        QString profileId;
    };
    const QVariantMap given { { QStringLiteral("id"), QStringLiteral("u2") } };
    const Case cases[] = {
        { "the id first",
            QStringLiteral("u2"),
            QVariantMap { { QStringLiteral("id"), QStringLiteral("x") } },
            true,
            true,
            QStringLiteral("u2") },
        { "then the user's id", QString(), given, true, true, QStringLiteral("u2") },
        { "then the stored id", QString(), QVariant(), true, false, QStringLiteral("me-1") },
        { "then the app's user", QString(), QVariant(), false, true, QStringLiteral("me-1") },
    };
    for (const Case &c : cases) {
        // Storage is rewritten every case so that a clear from an earlier case does not carry
        // over.
        UserStorageHelper::writeUser(User::fromJson(meJson));
        if (!c.storeMe)
            awaitTask(UserStorageHelper::clearUserData());
        // Publishing nullopt leaves the signed-in cubit with no user.
        c.signedIn ? signIn() : me.publish(std::nullopt);
        UserProfileCubit profile;
        profile.setMyUser(&me);
        profile.open(c.user, c.userId, false, false);
        // The id is read straight after open without waiting, so it is resolved synchronously.
        EXPECT_EQ(profile.profileId(), c.profileId) << c.name;
        EXPECT_FALSE(profile.state().unavailable) << c.name;
        // Waits for the loads this profile started before storage is rewritten and the profile
        // goes out of scope.
        awaitIdle(*profile.social());
        awaitIdle(me);
    }
}

// The fixture never signs in and nothing is stored, so the profile has no id and must not send a
// single request.
TEST_F(UserProfileCubitTest, WithoutAnyUserTheProfileIsUnavailableAndLoadsNothing)
{
    open(QString());
    EXPECT_TRUE(cubit.state().unavailable);
    EXPECT_TRUE(api.server.requests().isEmpty());
}

TEST_F(UserProfileCubitTest, TheOwnProfileEditsAndPostsAnotherIsFollowed)
{
    signIn();
    open(QStringLiteral("me-1"));
    EXPECT_TRUE(cubit.state().isOwn);
    EXPECT_TRUE(cubit.state().showSettings);
    EXPECT_TRUE(cubit.state().showOwnActions);
    EXPECT_FALSE(cubit.state().showFollow);
    // The own posts route returns an empty array, which gives noPosts.
    EXPECT_TRUE(cubit.state().noPosts);

    UserProfileCubit other;
    other.setMyUser(&me);
    // Opened without settling, so the first asserts see the state before the user arrives.
    other.open({}, QStringLiteral("u2"), false, false);
    EXPECT_TRUE(other.state().headerLoading);
    EXPECT_FALSE(other.state().showFollow); // not before the user is known
    awaitIdle(*other.social());
    const UserProfileState &shown = other.state();
    EXPECT_FALSE(shown.isOwn);
    EXPECT_FALSE(shown.showSettings);
    EXPECT_FALSE(shown.showOwnActions);
    EXPECT_TRUE(shown.showFollow);
    EXPECT_FALSE(shown.isFollowing);
    EXPECT_EQ(shown.title, QStringLiteral("Maya Chen"));
    EXPECT_EQ(shown.userName, QStringLiteral("mayatrades"));
    // createdAt is shown as "Since" with a short month, a two-digit day and the year.
    EXPECT_EQ(shown.sinceText, QStringLiteral("Since Mar 05, 2024"));
    // followersCount is absent from the reply and reads "0", while followingCount 7 reads "7".
    EXPECT_EQ(shown.followersText, QStringLiteral("0")); // absent
    EXPECT_EQ(shown.followingText, QStringLiteral("7"));
    EXPECT_FALSE(shown.noPosts);
    EXPECT_EQ(other.social()->posts()->rowCount(), 3);
}

TEST_F(UserProfileCubitTest, FollowingCountsFromZeroKeepsThePostsAndWaitsForItsAnswer)
{
    signIn();
    // The two replies are served in turn: 20 posts on open, then 2 when paging.
    api.server.on(
        "GET", "/social/users/u2/posts", QList<Reply> { Reply::data(posts(20, "p")), Reply::data(posts(2, "q")) });
    // The delay keeps the first follow in flight, so the second toggle arrives while followBusy is
    // set.
    api.server.on("POST", "/social/follow/u2", followReply("u2").after(100ms));
    api.server.on("DELETE", "/social/follow/u2", Reply::data({ { "data", { { "followingId", "u2" } } } }));
    open(QStringLiteral("u2"));

    cubit.toggleFollow();
    EXPECT_TRUE(cubit.state().followBusy);
    cubit.toggleFollow(); // a second tap while the request runs
    settle();
    // The tap made while busy is dropped, so only one POST is sent.
    EXPECT_EQ(requests("POST", "/social/follow/u2"), 1);
    EXPECT_FALSE(cubit.state().followBusy);
    EXPECT_TRUE(cubit.state().isFollowing);
    // An absent follower count starts at 0, so following shows 1.
    EXPECT_EQ(cubit.state().followersText, QStringLiteral("1"));
    EXPECT_FALSE(cubit.state().noPosts);
    // Following does not reload the posts, so the first 20 remain.
    EXPECT_EQ(cubit.social()->posts()->rowCount(), 20);

    cubit.toggleFollow(); // unfollows
    settle();
    EXPECT_FALSE(cubit.state().isFollowing);
    EXPECT_EQ(cubit.state().followersText, QStringLiteral("0"));

    // Unfollowing a followed user whose count is absent reads 0, not -1.
    api.server.on("GET", "/users/u4", Reply::data({ { "id", "u4" }, { "isFollowing", true } }));
    api.server.on("GET", "/social/users/u4/posts", Reply::data(Json::array()));
    api.server.on("DELETE", "/social/follow/u4", Reply::data({ { "data", { { "followingId", "u4" } } } }));
    // This cubit is not given the signed-in user; it only needs the isFollowing flag from the
    // reply.
    UserProfileCubit followed;
    followed.open({}, QStringLiteral("u4"), false, false);
    awaitIdle(*followed.social());
    ASSERT_TRUE(followed.state().isFollowing);
    followed.toggleFollow();
    awaitIdle(*followed.social());
    // Unfollowing from an absent count would give -1; it must read "0".
    EXPECT_EQ(followed.state().followersText, QStringLiteral("0"));

    // Paging goes on after the follows.
    EXPECT_TRUE(cubit.state().hasMore);
    // A scroll of 950 out of 1000 loads the next page: 20 + 2 = 22 rows, and after that 2-post
    // page hasMore is false.
    cubit.postsScrolled(950, 1000);
    settle();
    EXPECT_EQ(cubit.social()->posts()->rowCount(), 22);
    EXPECT_FALSE(cubit.state().hasMore);
}

TEST_F(UserProfileCubitTest, SavingSendsOnlyTheTouchedFieldsThenReadsTheProfileAgain)
{
    signIn();
    api.server.on(
        "PUT", "/users/me", Reply::data({ { "id", "me-1" }, { "displayName", "Kari N" }, { "username", "kari" } }));
    open(QStringLiteral("me-1"));
    EXPECT_EQ(requests("GET", "/users/me-1"), 1);

    cubit.startEdit();
    EXPECT_TRUE(cubit.state().editMode);
    EXPECT_FALSE(cubit.state().showOwnActions);
    EXPECT_EQ(cubit.state().editDisplayName, QStringLiteral("Kari"));
    cubit.save();
    settle();
    // Nothing was touched, so the PUT body is an empty object, yet the profile is still read again
    // (a second GET).
    EXPECT_EQ(api.server.requests("PUT", "/users/me").last().json(), Json::object());
    EXPECT_EQ(requests("GET", "/users/me-1"), 2);
    EXPECT_FALSE(cubit.state().editMode);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0][0].toString(), QStringLiteral("Profile updated successfully"));
    EXPECT_FALSE(notices[0][1].toBool());

    cubit.startEdit();
    cubit.editDisplayName(QStringLiteral("Kari N"));
    // Clearing the bio counts as a touch, so bio is sent as "" next to the new displayName.
    cubit.editBio(QString());
    EXPECT_EQ(cubit.state().editDisplayName, QStringLiteral("Kari N"));
    cubit.save();
    settle();
    EXPECT_EQ(
        api.server.requests("PUT", "/users/me").last().json(), (Json { { "displayName", "Kari N" }, { "bio", "" } }));
    // A successful save also updates the signed-in user.
    EXPECT_EQ(me.user()->displayName, QStringLiteral("Kari N"));

    // A refused save keeps the form and what was typed.
    api.server.on("PUT", "/users/me", Reply::error(400, "VALIDATION_ERROR", "Username taken"));
    cubit.startEdit();
    cubit.editUserName(QStringLiteral("maya"));
    cubit.save();
    settle();
    EXPECT_TRUE(cubit.state().editMode);
    EXPECT_EQ(cubit.state().editUserName, QStringLiteral("maya"));
    // The failure notice carries the server message after a fixed prefix, with isError set.
    EXPECT_EQ(notices.last()[0].toString(), QStringLiteral("Error updating profile: Exception: Username taken"));
    EXPECT_TRUE(notices.last()[1].toBool());
    cubit.cancelEdit();
    // Cancelling restores the loaded username in place of the typed one.
    EXPECT_EQ(cubit.state().editUserName, QStringLiteral("kari"));
}

TEST_F(UserProfileCubitTest, AFailedLoadShowsAPlaceholderOrTheOwnDataDimmedWithoutANotice)
{
    signIn();
    api.server.on("GET", "/users/u3", Reply::error(500, "SERVER_ERROR", "Down"));
    api.server.on("GET", "/users/me-1", Reply::error(500, "SERVER_ERROR", "Down"));

    open(QStringLiteral("u3"));
    EXPECT_TRUE(cubit.state().failed);
    EXPECT_FALSE(cubit.state().headerLoading);
    // A failed load of another user shows placeholders: "username", a follower count of 0, no
    // follow button and no posts.
    EXPECT_EQ(cubit.state().userName, QStringLiteral("username"));
    EXPECT_EQ(cubit.state().followersText, QStringLiteral("0"));
    EXPECT_FALSE(cubit.state().showFollow);
    EXPECT_TRUE(cubit.state().noPosts);

    UserProfileCubit own;
    own.setMyUser(&me);
    own.open({}, QStringLiteral("me-1"), false, false);
    awaitIdle(*own.social());
    EXPECT_TRUE(own.state().failed);
    // A failed load of the own profile still shows the signed-in user's data.
    EXPECT_EQ(own.state().userName, QStringLiteral("kari"));
    // Neither failure raises a notice.
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(UserProfileCubitTest, APostOrDeletionReadsTheProfileAgainAndAnIdIsEncoded)
{
    signIn();
    // An id containing "/" is percent-encoded as a%2Fb in both the profile path and the posts
    // path.
    api.server.on("GET", "/users/a%2Fb", Reply::data({ { "id", "a/b" } }));
    api.server.on("GET", "/social/users/a%2Fb/posts", Reply::data(posts(1, "p")));
    api.server.on("DELETE", "/social/posts/p0", Reply::data({ { "deleted", true } }));
    open(QStringLiteral("a/b"));
    EXPECT_EQ(cubit.social()->posts()->rowCount(), 1);

    cubit.social()->deletePost(QStringLiteral("p0"));
    settle();
    // Deleting a post through the social part makes the cubit read the profile again.
    EXPECT_EQ(requests("GET", "/users/a%2Fb"), 2);
}

TEST(UserProfileCubitLifetime, DestroyedMidLoadPublishesNothingMore)
{
    ApiTestContext api;
    // The delayed reply keeps the load pending while the cubit is destroyed.
    api.server.on("GET", "/users/u2", Reply::data({ { "id", "u2" } }).after(200ms));
    PoisonedBox<UserProfileCubit> box;
    UserProfileCubit *cubit = box.make();
    cubit->open({}, QStringLiteral("u2"), false, false);
    box.destroy();
    awaitRequestsEnded(); // the answer arrives with nobody to tell
    // The request went out once, and the late answer must reach no destroyed object.
    EXPECT_EQ(api.server.requests("GET", "/users/u2").size(), 1);
}
