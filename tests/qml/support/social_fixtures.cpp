/*
 * Scripts the social routes of a test server and reads back what the app sent. `start` replaces
 * the previous context with one holding token "t-1", serves one empty feed page, lets posting
 * succeed and answers deletes of "p0" to "p39". The other members act on that context, so `start`
 * must run first. Every post comes from post(n), so its id, likes and text all follow from n.
 */
#include "social_fixtures.h"

#include "support/api_test_context.h"

using Reply = TestServer::Reply;

namespace
{
Json post(int n)
{
    // post(3) has id "p3", content "Post 3 about $AAPL" and 3 likes; its views and timestamp are
    // fixed.
    const std::string id = "p" + std::to_string(n);
    return Json { { "id", id },
        { "createdAt", "2024-05-01T10:00:00.000Z" },
        { "userId", "u1" },
        { "content", "Post " + std::to_string(n) + " about $AAPL" },
        { "likesCount", n },
        { "viewsCount", 1500 },
        { "user", { { "id", "u1" }, { "displayName", "Ann Lee" }, { "username", "ann" } } } };
}
} // namespace

SocialFixtures::SocialFixtures(QObject *parent)
    : QObject(parent)
{
}

SocialFixtures::~SocialFixtures() = default;

void SocialFixtures::start()
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    m_context->setToken(QStringLiteral("t-1"));
    feedPages({ 0 });
    setPostingFails(false);
    // Only "p0" to "p39" answer deletes; a post numbered 40 or higher, including the created
    // "p99", has no delete route.
    for (int n = 0; n < 40; ++n)
        m_context->server.on(
            "DELETE", QStringLiteral("/social/posts/p%1").arg(n), Reply::data({ { "deleted", true } }));
}

void SocialFixtures::publishMe(MyUserCubit *cubit, bool complete)
{
    Json me { { "id", "u1" }, { "displayName", "Ann Lee" } };
    // Without `complete` the user has no username field.
    if (complete)
        me["username"] = "ann";
    cubit->publish(User::fromJson(me));
}

void SocialFixtures::feedPages(const QList<int> &counts)
{
    QList<Reply> replies;
    // Numbering runs on across pages: counts {20, 5} give p0 to p19 in the first answer and p20 to
    // p24 in the second.
    int next = 0;
    for (int count : counts) {
        Json posts = Json::array();
        for (int i = 0; i < count; ++i)
            posts.push_back(post(next++));
        replies.append(Reply::data(posts));
    }
    m_context->server.on("GET", QStringLiteral("/social/feed"), replies);
}

void SocialFixtures::setPostingFails(bool fails)
{
    m_context->server.on("POST",
        QStringLiteral("/social/posts"),
        fails ? Reply::error(500, "SERVER_ERROR", "Posting is down") : Reply::data({ { "data", post(99) } }));
}

int SocialFixtures::feedRequestCount() const
{
    return int(m_context->server.requests("GET", QStringLiteral("/social/feed")).size());
}

QString SocialFixtures::lastFeedQuery() const
{
    const auto requests = m_context->server.requests("GET", QStringLiteral("/social/feed"));
    return requests.isEmpty() ? QString() : requests.last().query;
}

int SocialFixtures::postRequestCount() const
{
    return int(m_context->server.requests("POST", QStringLiteral("/social/posts")).size());
}

QString SocialFixtures::lastPostedContent() const
{
    const auto requests = m_context->server.requests("POST", QStringLiteral("/social/posts"));
    // Returns empty when nothing was posted or when the body has no content field.
    return requests.isEmpty() ? QString() : QString::fromStdString(requests.last().json().value("content", ""));
}

int SocialFixtures::deleteRequestCount(const QString &postId) const
{
    return int(m_context->server.requests("DELETE", QStringLiteral("/social/posts/") + postId).size());
}
