/*
 * Tests for SocialService: the exact requests it sends (percent-encoded ids and values, fixed page
 * size, bodies) and how unreadable posts are left out of a page while the page is still returned.
 * Answers of the wrong shape and server errors fail the call. The fixture gives each test a
 * signed-in context and an empty crash reporter, and sent() flattens the recorded requests into
 * "METHOD path?query" lines for comparison in call order.
 */
#include "app/services/social/social_service.h"

#include "app/core/errors.h"
#include "app/services/api/api_exception.h"
#include "app/utils/crash_reporter.h"
#include "support/api_test_context.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <functional>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
// The base post reads; update() overrides fields, e.g. likesCount 12.0 or "many", to make one
// unreadable.
Json postJson(const char *id, const Json &fields = Json::object())
{
    Json json { { "id", id }, { "userId", "u1" }, { "content", std::string("Post ") + id }, { "likesCount", 1 } };
    json.update(fields);
    return json;
}

// The path and query of each request, as sent.
QStringList sent(const TestServer &server)
{
    QStringList lines;
    // The query is appended with '?' only when it is non-empty, so a request without parameters
    // shows only its path.
    for (const auto &request : server.requests())
        lines.append(QString::fromLatin1(request.method) + u' ' + request.path
            + (request.query.isEmpty() ? QString() : u'?' + request.query));
    return lines;
}

class SocialServiceTest : public ::testing::Test
{
protected:
    // Runs before each test: sets the token and clears crash reports so counts start at zero.
    void SetUp() override
    {
        api.setToken(QStringLiteral("t-1"));
        CrashReporter::instance().clearReports();
    }

    // api is declared before service, so it is constructed first and destroyed after the service.
    ApiTestContext api;
    SocialService service;
};
} // namespace

TEST_F(SocialServiceTest, RequestsAreExactWithEncodedIdsAndValues)
{
    const Json wrappedPost { { "data", postJson("p/1") } };
    api.server.on("GET", "/social/feed", Reply::data(Json::array()));
    // Routes are registered in encoded form: the id "a/b?" must go out as a%2Fb%3F, and "p/1" as
    // p%2F1.
    api.server.on("GET", "/social/users/a%2Fb%3F/posts", Reply::data(Json::array()));
    api.server.on("POST", "/social/posts/p%2F1/like", Reply::data(wrappedPost));
    api.server.on("DELETE", "/social/posts/p%2F1/like", Reply::data(wrappedPost));
    api.server.on("DELETE", "/social/posts/p%2F1", Reply::data({ { "deleted", true } }));
    api.server.on("POST",
        "/social/follow/a%2Fb%3F",
        Reply::data({ { "data", { { "id", "f1" }, { "followerId", "me" }, { "followingId", "a/b?" } } } }));
    api.server.on("DELETE", "/social/follow/a%2Fb%3F", Reply::data(Json::object()));
    api.server.on("GET", "/social/users/search", Reply::data({ { "data", Json::array() } }));
    api.server.on("GET", "/social/suggestions", Reply::data({ { "data", Json::array() } }));

    // The argument is the offset; the limit is always 20, so getFeed(40) asks for
    // limit=20&offset=40.
    awaitTask(service.getFeed(0));
    awaitTask(service.getFeed(40));
    awaitTask(service.getUserPosts(QStringLiteral("a/b?"), 20));
    EXPECT_EQ(awaitTask(service.likePost(QStringLiteral("p/1"))).id, QStringLiteral("p/1"));
    awaitTask(service.unlikePost(QStringLiteral("p/1")));
    awaitTask(service.deletePost(QStringLiteral("p/1")));
    EXPECT_EQ(awaitTask(service.followUser(QStringLiteral("a/b?"))).followingId, QStringLiteral("a/b?"));
    awaitTask(service.unfollowUser(QStringLiteral("a/b?")));
    // In the search text, '+' is sent as %2B, a space as %20 and '&' as %26, so none of them can
    // be read as query syntax.
    awaitTask(service.searchUsers(QStringLiteral("a+b & c"), 0));
    awaitTask(service.getFollowSuggestions());

    EXPECT_EQ(sent(api.server),
        (QStringList { "GET /social/feed?limit=20&offset=0",
            "GET /social/feed?limit=20&offset=40",
            "GET /social/users/a%2Fb%3F/posts?limit=20&offset=20",
            "POST /social/posts/p%2F1/like",
            "DELETE /social/posts/p%2F1/like",
            "DELETE /social/posts/p%2F1",
            "POST /social/follow/a%2Fb%3F",
            "DELETE /social/follow/a%2Fb%3F",
            "GET /social/users/search?q=a%2Bb%20%26%20c&limit=20&offset=0",
            "GET /social/suggestions" }));
    // The fourth request, the like POST, carries no body.
    EXPECT_TRUE(api.server.requests()[3].body.isEmpty());
}

TEST_F(SocialServiceTest, CreatePostSendsImagesOnlyWhenThereAreAny)
{
    api.server.on("POST", "/social/posts", Reply::data({ { "data", postJson("p9", { { "content", "hi" } }) } }));

    // With an empty image list the body holds only content; imageUrls appears only when there is
    // at least one URL.
    const UserPost created = awaitTask(service.createPost(QStringLiteral("hi"), {}));
    awaitTask(service.createPost(QStringLiteral("hi"), { QStringLiteral("https://img.example/a.png") }));

    EXPECT_EQ(created.id, QStringLiteral("p9"));
    const auto requests = api.server.requests("POST", "/social/posts");
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].json(), (Json { { "content", "hi" } }));
    EXPECT_EQ(requests[1].json(), (Json { { "content", "hi" }, { "imageUrls", { "https://img.example/a.png" } } }));
}

// Unreadable posts are left out and the rest of the page kept. However many there are, the page costs one
// log line and one crash report, with the first few failures as examples.
TEST_F(SocialServiceTest, UnreadablePostsAreLeftOutAndReportedOncePerPage)
{
    // A page of 2002 posts, 2000 of them unreadable through a float likesCount, with a readable
    // post at each end.
    Json many = Json::array({ postJson("p1") });
    for (int i = 0; i < 2000; ++i)
        many.push_back(postJson("bad", { { "likesCount", 12.0 } }));
    many.push_back(postJson("p2"));
    // A feed of three posts whose middle one is unreadable.
    api.server.on("GET",
        "/social/feed",
        Reply::data(Json::array({ postJson("p1"), postJson("p2", { { "likesCount", 12.0 } }), postJson("p3") })));
    api.server.on("GET", "/social/users/u1/posts", Reply::data(many));

    struct Case {
        std::function<QCoro::Task<PostPage>()> page;
        QStringList ids;
        // served counts every post the server returned, readable or not: 3 for the feed and 2002
        // for the user's page.
        int served;
        QString line;
    };
    const Case cases[] = {
        { [&] { return service.getFeed(0); }, { "p1", "p3" }, 3, "[E] Skipped 1 of 3 posts that could not be read: " },
        { [&] { return service.getUserPosts(QStringLiteral("u1"), 0); },
            { "p1", "p2" },
            2002,
            "[E] Skipped 2000 of 2002 posts that could not be read: " },
    };
    for (const Case &c : cases) {
        CrashReporter::instance().clearReports();
        ConsoleCapture console;
        const PostPage page = awaitTask(c.page());
        QStringList ids;
        for (const UserPost &post : page.posts)
            ids.append(post.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(page.served, c.served); // what paging counts
        const QStringList errors = console.lines().filter(QStringLiteral("[E]"));
        ASSERT_EQ(errors.size(), 1) << c.line.toStdString();
        EXPECT_TRUE(errors[0].startsWith(c.line)) << errors[0].toStdString();
        // Even with 2000 failures, the single log line stays within 1500 characters.
        EXPECT_LE(errors[0].size(), 1500);
        ASSERT_EQ(CrashReporter::instance().reports().size(), 1u);
        // The report message is the log line without its four-character "[E] " prefix.
        EXPECT_TRUE(CrashReporter::instance().reports()[0].message.startsWith(c.line.mid(4)));
    }
}

TEST_F(SocialServiceTest, PayloadsOfTheWrongShapeFail)
{
    // The envelope's data of the wrong kind fails inside the client's reading of the answer.
    api.server.on("GET", "/social/feed", Reply::data({ { "data", Json::array() } }));
    // The wrapped data here is an object holding a list, not the list itself, and the client's
    // reading fails with PARSE_ERROR.
    EXPECT_EQ(awaitApiException(service.getFeed(0)).code(), QStringLiteral("PARSE_ERROR"));

    // A like answer that is the post itself, not wrapped once more, is no answer.
    api.server.on("POST", "/social/posts/p1/like", Reply::data(postJson("p1")));
    EXPECT_THROW(awaitTask(service.likePost(QStringLiteral("p1"))), TypeError);
    // A wrapped single post that cannot be read fails the call.
    api.server.on("POST", "/social/posts", Reply::data({ { "data", postJson("p1", { { "likesCount", "many" } }) } }));
    EXPECT_THROW(awaitTask(service.createPost(QStringLiteral("hi"), {})), TypeError);
    // Server failures pass unchanged.
    api.server.on("GET", "/social/suggestions", Reply::error(403, "FORBIDDEN", "No"));
    // awaitApiException returns the caught exception, so its code and status can be checked
    // unchanged.
    const ApiException refused = awaitApiException(service.getFollowSuggestions());
    EXPECT_EQ(refused.code(), QStringLiteral("FORBIDDEN"));
    EXPECT_EQ(refused.statusCode(), 403);
}
