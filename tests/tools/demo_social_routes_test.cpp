/*
 * Tests the demo server's social routes through the app's SocialService and UserService. It covers
 * feed paging, agreement among posts, shared trades, cashtags and author pictures, and likes,
 * posts and deletes within a run. It also covers user search and following. SignedInDemo's members
 * (the fixture, a console capture and the service) are built before its constructor body. That
 * body clears crash reports and signs in with the demo account. Its get sends a GET straight to
 * the server's dispatch, skipping the network, to read pictures and quotes.
 */
#include "app/services/api/api_exception.h"
#include "app/services/social/social_service.h"
#include "app/services/user/user_service.h"
#include "app/services/user/user_service_exception.h"
#include "app/utils/crash_reporter.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "tools/demo_fixture.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{
struct SignedInDemo {
    SignedInDemo()
    {
        // Reports are cleared before any request, so the feed test can read any new report as a
        // post the service could not read.
        CrashReporter::instance().clearReports();
        EXPECT_TRUE(
            signInToDemo(QString::fromLatin1(DemoAccounts::demoPhone), QString::fromLatin1(DemoAccounts::demoCode)));
    }

    // The whole feed, newest first.
    QList<UserPost> feed()
    {
        QList<UserPost> posts;
        // Pages by offsets of pageSize and stops at the first page serving fewer than a full page.
        // A feed that is an exact multiple of pageSize ends with one extra, empty request.
        for (int offset = 0;; offset += SocialService::pageSize) {
            const PostPage page = awaitTask(social.getFeed(offset));
            posts += page.posts;
            if (page.served < SocialService::pageSize)
                return posts;
        }
    }
    DemoServer::Reply get(const QString &address)
    {
        // Keeps only the URL's path and drops as many leading characters as apiPrefix has, leaving
        // the route path that dispatch is given.
        const QString path = QUrl(address).path().mid(qsizetype(strlen(DemoServer::apiPrefix)));
        // Only the method and path are set; every other Request field stays empty.
        return demo.server.dispatch(DemoServer::Request { "GET", path, {}, {}, {}, {} });
    }

    DemoFixture demo;
    ConsoleCapture console;
    SocialService social;
};
} // namespace

// The app's own social service reads every answer of the demo feed.
TEST(DemoSocialRoutes, TheFeedPagesThroughReadablePosts)
{
    SignedInDemo signedIn;
    // Offset 20 reads the second page. The first must be full at 20 posts and the second partial,
    // at 11 to 19 posts.
    const QList<UserPost> first = awaitTask(signedIn.social.getFeed(0)).posts;
    const QList<UserPost> second = awaitTask(signedIn.social.getFeed(20)).posts;

    ASSERT_EQ(first.size(), 20);
    EXPECT_GT(second.size(), 10);
    EXPECT_LT(second.size(), 20);
    EXPECT_TRUE(CrashReporter::instance().reports().empty()); // no post was left out
    // Newest first: the first post of page one must be later than the first post of page two.
    EXPECT_TRUE(first.first().createdAt->isAfter(*second.first().createdAt));
    int withTrades = 0, withImages = 0;
    for (const UserPost &post : first + second) {
        ASSERT_TRUE(post.user) << post.id.toStdString();
        withTrades += post.trade.has_value();
        withImages += !post.imageUrls.isEmpty();
    }
    EXPECT_GE(withTrades, 5);
    EXPECT_GE(withImages, 10);

    // The pictures are this server's own PNGs.
    const DemoServer::Reply reply = signedIn.get(first[1].imageUrls.first());
    EXPECT_EQ(reply.contentType, "image/png");
    // The bytes must begin with the standard PNG signature.
    EXPECT_TRUE(reply.file.startsWith("\x89PNG"));
}

// Posts, their shared trades and their authors tell one story: a shared trade is its author's and on a
// ticker that the post names, every ticker named is one the market lists, and each author has a picture
// of their own on this server.
TEST(DemoSocialRoutes, PostsTradesAndAuthorsAgree)
{
    SignedInDemo signedIn;
    QHash<QString, QString> photos; // author id -> picture address
    int shared = 0;
    for (const UserPost &post : signedIn.feed()) {
        SCOPED_TRACE(post.id.toStdString());
        ASSERT_TRUE(post.user);
        // The demo user's own posts are left out of the picture check; its avatar is expected to
        // be missing at the end.
        if (post.user->id != QStringLiteral("demo-user"))
            photos.insert(post.user->id, post.user->photoUrl.value_or(QString()));
        // A ticker in a text opens its company: the market knows each one.
        for (const QRegularExpressionMatch &cashtag :
            QRegularExpression(QStringLiteral("\\$([A-Z]{1,5})\\b")).globalMatch(post.content))
            EXPECT_EQ(signedIn.get("http://h/api/v2/market/" + cashtag.captured(1) + "/quote").status, 200)
                << cashtag.captured(0).toStdString();
        if (!post.trade)
            continue;
        ++shared;
        const Trade &trade = *post.trade;
        // The shared trade's ticker must appear in the post's text as a cashtag.
        EXPECT_TRUE(
            post.content.contains(QRegularExpression(QStringLiteral("\\$") + trade.ticker + QStringLiteral("\\b"))))
            << post.content.toStdString() << " shares " << trade.ticker.toStdString();
        EXPECT_EQ(trade.userId, post.userId);
        EXPECT_EQ(trade.userName, post.user->displayName);
        EXPECT_EQ(post.sharedTradeId, trade.id);
    }
    EXPECT_GE(shared, 8);

    // QHash keys keep one entry per author, so this counts six distinct authors besides the demo
    // user.
    ASSERT_EQ(photos.size(), 6);
    QSet<QByteArray> pictures;
    for (const QString &address : photos) {
        const DemoServer::Reply reply = signedIn.get(address);
        EXPECT_EQ(reply.contentType, "image/png") << address.toStdString();
        EXPECT_TRUE(reply.file.startsWith("\x89PNG"));
        // The set keeps distinct image bytes only, so its size equals the number of authors only
        // when no two pictures are the same.
        pictures.insert(reply.file);
    }
    EXPECT_EQ(pictures.size(), photos.size()); // no two alike
    EXPECT_EQ(signedIn.get(QStringLiteral("http://h/api/v2/social/avatars/demo-user.png")).status, 404);
}

TEST(DemoSocialRoutes, LikesPostsAndDeletesKeepForTheRun)
{
    SignedInDemo signedIn;
    SocialService &social = signedIn.social;
    // This post belongs to someone else, as the 403 for deleting it shows below.
    const UserPost first = awaitTask(social.getFeed(0)).posts.first();

    const UserPost liked = awaitTask(social.likePost(first.id));
    EXPECT_TRUE(liked.isLikedByUser);
    EXPECT_EQ(liked.likesCount, first.likesCount + 1);
    // A second like by the same user leaves the count unchanged.
    EXPECT_EQ(awaitTask(social.likePost(first.id)).likesCount, liked.likesCount); // once per user
    EXPECT_EQ(awaitTask(social.unlikePost(first.id)).likesCount, first.likesCount);

    // A new post becomes the newest in the feed until it is deleted.
    const UserPost mine = awaitTask(social.createPost(QStringLiteral("Watching $SPY into the close"), {}));
    EXPECT_EQ(mine.userId, QStringLiteral("demo-user"));
    EXPECT_EQ(awaitTask(social.getFeed(0)).posts.first().id, mine.id);
    EXPECT_EQ(awaitApiException(social.deletePost(first.id)).statusCode(), 403); // not the author's
    awaitTask(social.deletePost(mine.id));
    EXPECT_NE(awaitTask(social.getFeed(0)).posts.first().id, mine.id);
    // Content of whitespace alone is refused with 400.
    EXPECT_EQ(awaitApiException(social.createPost(QStringLiteral("   "), {})).statusCode(), 400);
}

TEST(DemoSocialRoutes, PeopleAreFoundFollowedAndTheirPostsListed)
{
    SignedInDemo signedIn;
    SocialService &social = signedIn.social;

    // The search for maya must match exactly one user.
    const QList<User> found = awaitTask(social.searchUsers(QStringLiteral("maya"), 0));
    ASSERT_EQ(found.size(), 1);
    const User maya = found.first();
    EXPECT_EQ(maya.username, QStringLiteral("mayatrades"));
    EXPECT_FALSE(awaitTask(social.getUserPosts(maya.id, 0)).posts.isEmpty());
    // An unknown user's posts give 404.
    EXPECT_EQ(awaitApiException(social.getUserPosts(QStringLiteral("nobody"), 0)).statusCode(), 404);

    const QList<User> suggested = awaitTask(social.getFollowSuggestions());
    ASSERT_FALSE(suggested.isEmpty());
    const User next = suggested.first();
    // value_or(true) makes a missing isFollowing fail, so a suggestion must state that it is not
    // followed.
    EXPECT_FALSE(next.isFollowing.value_or(true));
    const User before = awaitTask(UserService::instance().getById(next.id));
    EXPECT_EQ(awaitTask(social.followUser(next.id)).followingId, next.id);
    // Following drops the user from the suggestions, and unfollowing below puts them back.
    EXPECT_EQ(awaitTask(social.getFollowSuggestions()).size(), suggested.size() - 1);
    // A profile carries the run's counts and whether the caller follows.
    const User followed = awaitTask(UserService::instance().getById(next.id));
    EXPECT_EQ(followed.isFollowing, true);
    // before.followersCount is dereferenced, so the profile must carry a follower count.
    EXPECT_EQ(followed.followersCount, *before.followersCount + 1);
    EXPECT_GT(followed.postsCount.value_or(0), 0);
    awaitTask(social.unfollowUser(next.id));
    EXPECT_EQ(awaitTask(social.getFollowSuggestions()).size(), suggested.size());
    // For an unknown id, UserService throws UserServiceException, not the ApiException that the
    // social calls give.
    EXPECT_THROW(awaitTask(UserService::instance().getById(QStringLiteral("nobody"))), UserServiceException);
}
