/*
 * Drives SocialCubit against the TestServer of an ApiTestContext: paging of the feed, user posts
 * and user search, likes, follows, posting, deleting, error reporting, and dropping answers that
 * arrive after a refresh, a clear or the cubit's destruction. Each test registers replies per
 * method and path, calls cubit methods, then waits with awaitIdle before reading the held state,
 * the recorded states and the requests the server saw. The fixture attaches a fatal model tester
 * to posts(), a StateRecorder to every published state and a spy to errorShown. As a result, any
 * inconsistent model signal or any unexpected state or error shows up in the assertions.
 */
#include "app/features/social/blocs/social_cubit.h"

#include "app/core/clock.h"
#include "features/auth/blocs/state_recorder.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/poisoned_box.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;
using SocialKind = SocialState::Kind;

namespace
{
// A minimal post by u2. liked sets both likesCount to 1 and isLikedByUser, and toggleLike reads
// isLikedByUser to choose between POST and DELETE.
Json postJson(const QString &id, bool liked = false)
{
    return Json { { "id", id.toStdString() },
        { "userId", "u2" },
        { "content", "About $AAPL" },
        { "likesCount", liked ? 1 : 0 },
        { "isLikedByUser", liked } };
}

// `count` posts named prefix0, prefix1, ...
Json page(int count, const QString &prefix)
{
    Json posts = Json::array();
    for (int i = 0; i < count; ++i)
        posts.push_back(postJson(prefix + QString::number(i)));
    return posts;
}

// Members are built in declaration order, so the API context exists before the cubit, and the
// tester, recorder and spy are built only after the cubit they point at.
class SocialCubitTest : public ::testing::Test
{
protected:
    // Every test starts with a token set on the API context before any request is made.
    void SetUp() override { api.setToken(QStringLiteral("t-1")); }

    // Only the kind of each recorded state, so that whole sequences can be compared in one
    // assertion.
    std::vector<SocialKind> kinds() const
    {
        std::vector<SocialKind> result;
        for (const SocialState &state : recorder.states())
            result.push_back(state.kind);
        return result;
    }
    // The query strings of every GET to path, in arrival order; tests use them to prove which
    // limit and offset were sent.
    QStringList queries(const QString &path) const
    {
        QStringList result;
        for (const auto &request : api.server.requests("GET", path))
            result.append(request.query);
        return result;
    }
    // The first page of the feed, loaded.
    void loadFirstPage(const Json &posts)
    {
        api.server.on("GET", "/social/feed", Reply::data(posts));
        cubit.loadFeed();
        awaitIdle(cubit);
        // Clearing here means kinds() in the calling test starts after the first page.
        recorder.clear();
    }

    ApiTestContext api;
    SocialCubit cubit;
    // In Fatal mode the first inconsistent insert, remove or change signal from posts() aborts the
    // test, so every list update below is also checked as a model update.
    QAbstractItemModelTester tester { cubit.posts(), QAbstractItemModelTester::FailureReportingMode::Fatal };
    StateRecorder<SocialCubit> recorder { cubit };
    QSignalSpy errors { &cubit, &SocialCubit::errorShown };
};
} // namespace

// The limit is 20. The first page of 20 leaves hasMore true with offset 20, and the page of 5 ends
// it with offset 25. The third loadMoreFeed therefore sends nothing, which is why only two queries
// are made. Pages after the first publish FeedLoaded without a Loading state first.
TEST_F(SocialCubitTest, TheFeedPagesUntilAShortPage)
{
    api.server.on("GET", "/social/feed", QList<Reply> { Reply::data(page(20, "a")), Reply::data(page(5, "b")) });

    cubit.loadFeed();
    awaitIdle(cubit);
    cubit.loadMoreFeed();
    awaitIdle(cubit);
    cubit.loadMoreFeed();
    awaitIdle(cubit);

    EXPECT_EQ(kinds(), (std::vector { SocialKind::Loading, SocialKind::FeedLoaded, SocialKind::FeedLoaded }));
    const SocialState &first = recorder.states()[1];
    EXPECT_TRUE(first.hasMore);
    EXPECT_EQ(first.offset, 20);
    const SocialState &held = cubit.state();
    EXPECT_EQ(held.posts.size(), 25);
    EXPECT_FALSE(held.hasMore);
    EXPECT_EQ(held.offset, 25);
    EXPECT_EQ(held.posts[0], first.posts[0]); // the held posts stay the same objects
    EXPECT_EQ(queries("/social/feed"), (QStringList { "limit=20&offset=0", "limit=20&offset=20" }));
    EXPECT_EQ(cubit.posts()->rowCount(), 25);
    // The role read here gives the post id; row 24 is the last of the 25 posts, "b4".
    EXPECT_EQ(cubit.posts()->data(cubit.posts()->index(24), Qt::UserRole + 2).toString(), QStringLiteral("b4"));
}

// A full page with one post that cannot be read shows 19 posts, yet the server sent 20: there may be
// more, and the next page starts after all 20.
TEST_F(SocialCubitTest, AnUnreadablePostMovesNeitherTheOffsetNorTheEndOfAPagedList)
{
    struct Case {
        const char *name;
        const char *path;
        std::function<void(SocialCubit &)> first;
        std::function<void(SocialCubit &)> more;
    };
    // Every case shares one cubit and server. The profile case also fetches /users/u2 before its
    // posts.
    const Case cases[] = {
        { "feed", "/social/feed", [](SocialCubit &c) { c.loadFeed(); }, [](SocialCubit &c) { c.loadMoreFeed(); } },
        { "user posts",
            "/social/users/u2/posts",
            [](SocialCubit &c) { c.loadUserPosts(QStringLiteral("u2")); },
            [](SocialCubit &c) { c.loadMoreUserPosts(QStringLiteral("u2")); } },
        { "profile",
            "/social/users/u2/posts",
            [](SocialCubit &c) { c.loadUserProfile(QStringLiteral("u2")); },
            [](SocialCubit &c) { c.loadMoreUserPosts(QStringLiteral("u2")); } },
    };
    api.server.on("GET", "/users/u2", Reply::data({ { "id", "u2" }, { "username", "ann" } }));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Json first = page(20, "a");
        first[7]["likesCount"] = 3.0; // unreadable: a count must be a whole number
        Json second = page(20, "b");
        // After the erase the second page holds 19 posts, so it is short and ends the list.
        // Dropping the id then leaves 18 readable: 19 + 18 = 37 shown, offset 20 + 19 = 39.
        second.erase(second.begin() + 5);
        second[0].erase("id");
        // The count of earlier requests to this path, so that mid() keeps only this case's two
        // queries.
        const qsizetype asked = queries(c.path).size();
        api.server.on("GET", c.path, QList<Reply> { Reply::data(first), Reply::data(second) });

        c.first(cubit);
        awaitIdle(cubit);
        EXPECT_EQ(cubit.state().posts.size(), 19);
        EXPECT_TRUE(cubit.state().hasMore);
        EXPECT_EQ(cubit.state().offset, 20);

        c.more(cubit);
        awaitIdle(cubit);
        EXPECT_EQ(queries(c.path).mid(asked), (QStringList { "limit=20&offset=0", "limit=20&offset=20" }));
        EXPECT_EQ(cubit.state().posts.size(), 37);
        EXPECT_EQ(cubit.posts()->rowCount(), 37);
        EXPECT_FALSE(cubit.state().hasMore); // the server sent 19: the end
        EXPECT_EQ(cubit.state().offset, 39);
    }
}

// An empty first page still reads as loaded, with nothing more to ask for and the offset left at
// 0.
TEST_F(SocialCubitTest, AnEmptyFirstPageHasNoMore)
{
    loadFirstPage(Json::array());
    EXPECT_EQ(cubit.state().kind, SocialKind::FeedLoaded);
    EXPECT_FALSE(cubit.state().hasMore);
    EXPECT_EQ(cubit.state().offset, 0);
}

// The reply is held for 150 ms, so the second loadMoreFeed arrives while the first request is
// running. It sends nothing: only one query at offset 20 follows the first page, and 40 posts
// result.
TEST_F(SocialCubitTest, OneNextPageAtATime)
{
    loadFirstPage(page(20, "a"));
    api.server.on("GET", "/social/feed", Reply::data(page(20, "b")).after(150ms));

    cubit.loadMoreFeed();
    cubit.loadMoreFeed();
    awaitIdle(cubit);

    EXPECT_EQ(queries("/social/feed"), (QStringList { "limit=20&offset=0", "limit=20&offset=20" }));
    EXPECT_EQ(cubit.state().posts.size(), 40);
    EXPECT_EQ(cubit.state().offset, 40);
}

// Replies are handed out in order. The delayed "b" page answers the loadMoreFeed, "c" answers the
// refresh and "d" answers the later page. Only Loading and FeedLoaded are recorded, and the list
// starts at c0, so the late "b" answer is discarded.
TEST_F(SocialCubitTest, ARefreshDropsTheNextPageUnderWay)
{
    loadFirstPage(page(20, "a"));
    api.server.on("GET",
        "/social/feed",
        QList<Reply> {
            Reply::data(page(20, "b")).after(200ms), Reply::data(page(20, "c")), Reply::data(page(1, "d")) });

    cubit.loadMoreFeed();
    cubit.loadFeed();
    awaitIdle(cubit);

    EXPECT_EQ(kinds(), (std::vector { SocialKind::Loading, SocialKind::FeedLoaded }));
    EXPECT_EQ(cubit.state().posts.first()->id, QStringLiteral("c0"));
    EXPECT_EQ(cubit.state().offset, 20);
    // The dropped page does not block the next one.
    cubit.loadMoreFeed();
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().posts.size(), 21);
    EXPECT_EQ(cubit.state().posts.last()->id, QStringLiteral("d0"));
}

// The like answer wraps the post in "data". The PostLiked state carries the server's post with
// likesCount 8, not a locally counted one. The feed then returns to FeedLoaded with A and C as the
// same objects and the answer in B's slot. loadedAt, offset and hasMore are unchanged, and exactly
// one dataChanged at row 1 shows an in-place replace rather than a reset.
TEST_F(SocialCubitTest, ALikeReplacesOnlyThatPost)
{
    loadFirstPage(Json::array({ postJson("A"), postJson("B"), postJson("C") }));
    const SocialState before = cubit.state();
    Json liked = postJson("B", true);
    liked["likesCount"] = 8;
    api.server.on("POST", "/social/posts/B/like", Reply::data({ { "data", liked } }));
    api.server.on("DELETE", "/social/posts/B/like", Reply::data({ { "data", postJson("B") } }));
    QSignalSpy changed(cubit.posts(), &QAbstractItemModel::dataChanged);

    cubit.toggleLike(QStringLiteral("B"));
    awaitIdle(cubit);

    ASSERT_EQ(kinds(), (std::vector { SocialKind::PostLiked, SocialKind::FeedLoaded }));
    const PostRef answer = recorder.states()[0].post;
    EXPECT_EQ(answer->likesCount, 8);
    const SocialState &after = cubit.state();
    EXPECT_EQ(after.posts, (QList<PostRef> { before.posts[0], answer, before.posts[2] }));
    EXPECT_EQ(after.loadedAt, before.loadedAt);
    EXPECT_EQ(after.offset, before.offset);
    EXPECT_EQ(after.hasMore, before.hasMore);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);

    cubit.toggleLike(QStringLiteral("B")); // now liked: the second tap unlikes
    awaitIdle(cubit);
    EXPECT_EQ(api.server.requests("DELETE", "/social/posts/B/like").size(), 1);
    EXPECT_FALSE(cubit.state().posts[1]->isLikedByUser);
}

// None of the three failures publishes a state or touches the list. Each one emits errorShown with
// "ApiException: [code] message (HTTP status)". Because the failed page did not move the offset,
// the retry asks for it again and adds 2 posts to the 20.
TEST_F(SocialCubitTest, FailuresOfNextPagesLikesAndDeletesKeepTheList)
{
    loadFirstPage(page(20, "a"));
    const QList<PostRef> held = cubit.state().posts;
    api.server.on("GET", "/social/feed", Reply::error(500, "SERVER_ERROR", "Down"));
    api.server.on("POST", "/social/posts/a1/like", Reply::error(500, "SERVER_ERROR", "Down"));
    api.server.on("DELETE", "/social/posts/a1", Reply::error(403, "FORBIDDEN", "Not yours"));

    cubit.loadMoreFeed();
    awaitIdle(cubit);
    cubit.likePost(QStringLiteral("a1"));
    awaitIdle(cubit);
    cubit.deletePost(QStringLiteral("a1"));
    awaitIdle(cubit);

    EXPECT_TRUE(recorder.states().empty());
    EXPECT_EQ(cubit.state().posts, held);
    EXPECT_EQ(cubit.posts()->rowCount(), 20);
    ASSERT_EQ(errors.size(), 3);
    EXPECT_EQ(errors[0][0].toString(), QStringLiteral("ApiException: [SERVER_ERROR] Down (HTTP 500)"));
    EXPECT_EQ(errors[2][0].toString(), QStringLiteral("ApiException: [FORBIDDEN] Not yours (HTTP 403)"));
    // The failed page may be asked for again.
    api.server.on("GET", "/social/feed", Reply::data(page(2, "b")));
    cubit.loadMoreFeed();
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().posts.size(), 22);
}

// Both calls fail in the same way, yet Loading and Error are each recorded once and errorShown
// fires once. A state equal to the held one is therefore not published again.
TEST_F(SocialCubitTest, AFailedActionShowsTheErrorOnceForEqualFailures)
{
    api.server.on("POST", "/social/posts", Reply::error(500, "SERVER_ERROR", "Down"));

    cubit.createPost(QStringLiteral("One"));
    cubit.createPost(QStringLiteral("Two"));
    awaitIdle(cubit);

    EXPECT_EQ(kinds(), (std::vector { SocialKind::Loading, SocialKind::Error }));
    EXPECT_EQ(cubit.state().message, QStringLiteral("ApiException: [SERVER_ERROR] Down (HTTP 500)"));
    EXPECT_EQ(errors.size(), 1);
}

// followChanged reads a missing count as 0. It adds one on follow and takes one away on unfollow,
// with 0 as the floor. The flag is set to the given value.
TEST(SocialStateFollow, CountsMoveByOneAndNeverBelowZero)
{
    struct Case {
        std::optional<int64_t> before;
        bool following;
        int64_t after;
    };
    const Case cases[] = {
        { std::nullopt, true, 1 },
        { std::nullopt, false, 0 },
        { 0, false, 0 },
        { 5, true, 6 },
        { 5, false, 4 },
    };
    for (const Case &c : cases) {
        User user(QStringLiteral("u2"), Clock::now(), Clock::now());
        user.followersCount = c.before;
        const User changed = SocialState::followChanged(user, c.following);
        EXPECT_EQ(changed.followersCount, c.after) << c.before.value_or(-1) << " " << c.following;
        EXPECT_EQ(changed.isFollowing, c.following);
    }
}

// Twenty results fill the search page, so hasMore is true. u1 has no count and ends at 1; u2 goes
// from 5 to 4. The follow reply waits 100 ms, so the second followUser is ignored while the first
// runs. Each action publishes its own kind and then restores UserSearchResults with the changed
// user, keeping the query and offset. Four followRunningChanged signals are one start and one end
// for each of the two requests.
TEST_F(SocialCubitTest, AFollowKeepsTheListOnShowWithTheUserChanged)
{
    Json users = Json::array({ { { "id", "u1" }, { "username", "ann" } },
        { { "id", "u2" }, { "followersCount", 5 }, { "isFollowing", true } } });
    for (int i = 3; i <= 20; ++i)
        users.push_back({ { "id", "u" + std::to_string(i) } });
    api.server.on("GET", "/social/users/search", Reply::data({ { "data", users } }));
    api.server.on("POST",
        "/social/follow/u1",
        Reply::data({ { "data", { { "id", "f1" }, { "followerId", "me" }, { "followingId", "u1" } } } }).after(100ms));
    api.server.on("DELETE", "/social/follow/u2", Reply::data({ { "data", { { "followingId", "u2" } } } }));
    cubit.searchUsers(QStringLiteral("a"));
    awaitIdle(cubit);
    recorder.clear();
    QSignalSpy running(&cubit, &SocialCubit::followRunningChanged);

    cubit.followUser(QStringLiteral("u1"));
    EXPECT_TRUE(cubit.isFollowRunning(QStringLiteral("u1")));
    cubit.followUser(QStringLiteral("u1")); // ignored while the first runs
    awaitIdle(cubit);
    cubit.unfollowUser(QStringLiteral("u2"));
    awaitIdle(cubit);

    EXPECT_EQ(api.server.requests("POST", "/social/follow/u1").size(), 1);
    EXPECT_FALSE(cubit.isFollowRunning(QStringLiteral("u1")));
    EXPECT_EQ(running.size(), 4); // each request started and ended
    EXPECT_EQ(kinds(),
        (std::vector { SocialKind::UserFollowed,
            SocialKind::UserSearchResults,
            SocialKind::UserUnfollowed,
            SocialKind::UserSearchResults }));
    const SocialState &held = cubit.state();
    EXPECT_EQ(held.users[0].isFollowing, true);
    EXPECT_EQ(held.users[0].followersCount, 1);
    EXPECT_EQ(held.users[1].isFollowing, false);
    EXPECT_EQ(held.users[1].followersCount, 4);
    EXPECT_EQ(held.query, QStringLiteral("a"));
    EXPECT_TRUE(held.hasMore); // paging goes on after a follow
    cubit.loadMoreSearchResults(QStringLiteral("a"));
    awaitIdle(cubit);
    EXPECT_EQ(queries("/social/users/search").last(), QStringLiteral("q=a&limit=20&offset=20"));
}

// The failed follow publishes nothing, and the state, including profile and posts, compares equal
// to before. The running flag for u2 is cleared, and the error is reported once.
TEST_F(SocialCubitTest, AFailedFollowKeepsTheProfileAndPostsAndOnlyReports)
{
    api.server.on("GET", "/users/u2", Reply::data({ { "id", "u2" }, { "followersCount", 3 } }));
    api.server.on("GET", "/social/users/u2/posts", Reply::data(page(2, "p")));
    api.server.on("POST", "/social/follow/u2", Reply::error(500, "SERVER_ERROR", "Down"));
    cubit.loadUserProfile(QStringLiteral("u2"));
    awaitIdle(cubit);
    const SocialState before = cubit.state();
    recorder.clear();

    cubit.followUser(QStringLiteral("u2"));
    awaitIdle(cubit);

    EXPECT_TRUE(recorder.states().empty());
    EXPECT_EQ(cubit.state(), before);
    EXPECT_EQ(cubit.posts()->rowCount(), 2);
    EXPECT_FALSE(cubit.isFollowRunning(QStringLiteral("u2")));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][0].toString(), QStringLiteral("ApiException: [SERVER_ERROR] Down (HTTP 500)"));
}

// The search answer is delayed 100 ms. Clearing before it arrives returns the state to initial,
// and the late answer does not bring results back.
TEST_F(SocialCubitTest, ClearingTheSearchDropsTheSearchUnderWay)
{
    api.server.on(
        "GET", "/social/users/search", Reply::data({ { "data", Json::array({ { { "id", "u1" } } }) } }).after(100ms));

    cubit.searchUsers(QStringLiteral("an"));
    cubit.clearSearchResults();
    awaitIdle(cubit);

    EXPECT_EQ(cubit.state(), SocialState::initial());
}

// Whitespace-only content sends no request. Other content is trimmed before sending. Deletion
// publishes PostDeleted with the deleted id, without a Loading state first, and each action emits
// its signal once.
TEST_F(SocialCubitTest, PostingAndDeletingReportTheirResult)
{
    api.server.on("POST", "/social/posts", Reply::data({ { "data", postJson("n1") } }));
    api.server.on("DELETE", "/social/posts/n1", Reply::data({ { "deleted", true } }));
    QSignalSpy created(&cubit, &SocialCubit::postCreated);
    QSignalSpy deleted(&cubit, &SocialCubit::postDeleted);

    cubit.createPost(QStringLiteral(" \n\t "));
    cubit.createPost(QStringLiteral("  Hello $SPY \n"));
    awaitIdle(cubit);
    cubit.deletePost(QStringLiteral("n1"));
    awaitIdle(cubit);

    const auto posted = api.server.requests("POST", "/social/posts");
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0].json(), (Json { { "content", "Hello $SPY" } }));
    EXPECT_EQ(kinds(), (std::vector { SocialKind::Loading, SocialKind::PostCreated, SocialKind::PostDeleted }));
    EXPECT_EQ(recorder.states()[1].post->id, QStringLiteral("n1"));
    EXPECT_EQ(cubit.state().postId, QStringLiteral("n1"));
    EXPECT_EQ(created.size(), 1);
    EXPECT_EQ(deleted.size(), 1);
}

// Only an HTTP 404 status makes the posts load count as an empty list. A 500 whose code and
// message contain "404" is still an Error.
TEST_F(SocialCubitTest, AUserWithoutPostsIsKnownByTheStatusCode)
{
    struct Case {
        const char *name;
        Reply reply;
        SocialKind kind;
    };
    const Case cases[] = {
        { "404", Reply::error(404, "GONE", "No such user"), SocialKind::UserPostsLoaded },
        { "404 in a message only", Reply::error(500, "NOT_FOUND_404", "Lookup 404 failed"), SocialKind::Error },
    };
    for (const Case &c : cases) {
        api.server.on("GET", "/social/users/u2/posts", c.reply);
        cubit.loadUserPosts(QStringLiteral("u2"));
        awaitIdle(cubit);
        EXPECT_EQ(cubit.state().kind, c.kind) << c.name;
    }
    api.server.on("GET", "/social/users/u2/posts", Reply::error(404, "GONE", "No such user"));
    cubit.loadUserPosts(QStringLiteral("u2"));
    awaitIdle(cubit);
    // An empty list, no more pages, offset 0 and no profile.
    EXPECT_EQ(cubit.state(), SocialState::userPostsLoaded(QStringLiteral("u2"), {}, false, 0, std::nullopt));
}

// The profile fetches /users/u2 before the posts. Reloading the posts alone keeps the fetched
// user. When the user fetch fails, the state is Error and the posts are never requested.
TEST_F(SocialCubitTest, AProfileLoadsTheUserThenThePosts)
{
    api.server.on("GET", "/users/u2", Reply::data({ { "id", "u2" }, { "username", "ann" } }));
    api.server.on("GET", "/social/users/u2/posts", Reply::data(page(3, "p")));
    api.server.on("GET", "/users/nobody", Reply::error(404, "NOT_FOUND", "User not found"));

    cubit.loadUserProfile(QStringLiteral("u2"));
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().kind, SocialKind::UserPostsLoaded);
    EXPECT_EQ(cubit.state().user->username, QStringLiteral("ann"));
    EXPECT_EQ(cubit.state().posts.size(), 3);

    // Reloading the posts keeps the profile.
    cubit.loadUserPosts(QStringLiteral("u2"));
    awaitIdle(cubit);
    EXPECT_TRUE(cubit.state().user.has_value());

    cubit.loadUserProfile(QStringLiteral("nobody"));
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().kind, SocialKind::Error);
    EXPECT_TRUE(api.server.requests("GET", "/social/users/nobody/posts").isEmpty());
}

// loadMoreSearchResults for a query other than the held one sends nothing. For the held query it
// asks from offset 20 and appends, giving 40. clearSearchResults takes effect at once, without
// awaitIdle.
TEST_F(SocialCubitTest, MoreSearchResultsOnlyForTheHeldQuery)
{
    Json users = Json::array();
    for (int i = 0; i < 20; ++i)
        users.push_back({ { "id", "u" + std::to_string(i) } });
    api.server.on("GET", "/social/users/search", Reply::data({ { "data", users } }));

    cubit.searchUsers(QStringLiteral("ann"));
    awaitIdle(cubit);
    cubit.loadMoreSearchResults(QStringLiteral("bob"));
    awaitIdle(cubit);
    EXPECT_EQ(api.server.requests("GET", "/social/users/search").size(), 1);

    cubit.loadMoreSearchResults(QStringLiteral("ann"));
    awaitIdle(cubit);
    EXPECT_EQ(queries("/social/users/search").last(), QStringLiteral("q=ann&limit=20&offset=20"));
    EXPECT_EQ(cubit.state().users.size(), 40);
    EXPECT_EQ(cubit.state().offset, 40);

    cubit.clearSearchResults();
    EXPECT_EQ(cubit.state(), SocialState::initial());
}

// The feed reply waits 200 ms and the cubit is destroyed before it arrives. Only the Loading state
// from loadFeed is ever published.
TEST(SocialCubitLifetime, DestroyedMidRequestPublishesNothingMore)
{
    ApiTestContext api;
    api.server.on("GET", "/social/feed", Reply::data(page(3, "a")).after(200ms));
    PoisonedBox<SocialCubit> box;
    SocialCubit *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->loadFeed();
    box.destroy();
    awaitRequestsEnded(); // the answer arrives with nobody to tell
    EXPECT_EQ(published, 1); // Loading only
}
