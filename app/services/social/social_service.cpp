#include "app/services/social/social_service.h"

#include "app/core/errors.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_url.h"
#include "app/utils/environment.h"

namespace
{
// The envelope's "data" as it is, once its kind is right; a wrong kind fails inside the client's
// reading of the answer, as "PARSE_ERROR".
Json arrayPayload(const Json &data)
{
    return JsonField::listValue(data, "data");
}

Json objectPayload(const Json &data)
{
    return JsonField::requireObject(data, "data");
}

// The result inside a wrapped payload.
const Json &inner(const Json &payload)
{
    const Json &result = JsonField::get(payload, "data");
    if (result.is_null())
        throw TypeError("The answer holds no \"data\"");
    return result;
}

Json pageQuery(int offset)
{
    return Json { { "limit", SocialService::pageSize }, { "offset", offset } };
}

QString postPath(const QString &postId)
{
    return QStringLiteral("/social/posts/") + ApiUrl::segment(postId);
}

QList<User> readUsers(const Json &payload)
{
    QList<User> users;
    for (const Json &item : JsonField::listValue(inner(payload), "data"))
        users.append(User::fromJson(item));
    return users;
}
} // namespace

PostPage SocialService::readPosts(const Json &items)
{
    PostPage page { {}, int(items.size()) };
    page.posts.reserve(qsizetype(items.size()));
    for (const Json &item : items) {
        try {
            page.posts.append(UserPost::fromJson(item));
        } catch (const std::exception &error) {
            Environment &environment = Environment::instance();
            environment.appLog().e(
                QStringLiteral("Skipped an unreadable post: ") + QString::fromStdString(errorText(error)));
            environment.captureException(error, QStringLiteral("SocialService::readPosts"));
        }
    }
    return page;
}

QCoro::Task<PostPage> SocialService::getFeed(int offset) const
{
    const Json items
        = co_await ApiClient::instance().get(QStringLiteral("/social/feed"), arrayPayload, pageQuery(offset));
    co_return readPosts(items);
}

QCoro::Task<PostPage> SocialService::getUserPosts(QString userId, int offset) const
{
    const QString path = QStringLiteral("/social/users/") + ApiUrl::segment(userId) + QStringLiteral("/posts");
    const Json items = co_await ApiClient::instance().get(path, arrayPayload, pageQuery(offset));
    co_return readPosts(items);
}

QCoro::Task<UserPost> SocialService::createPost(QString content, QStringList imageUrls) const
{
    Json body { { "content", content.toStdString() } };
    if (!imageUrls.isEmpty()) {
        Json urls = Json::array();
        for (const QString &url : imageUrls)
            urls.push_back(url.toStdString());
        body["imageUrls"] = std::move(urls);
    }
    const Json payload
        = co_await ApiClient::instance().post(QStringLiteral("/social/posts"), objectPayload, std::move(body));
    co_return UserPost::fromJson(inner(payload));
}

QCoro::Task<void> SocialService::deletePost(QString postId) const
{
    co_await ApiClient::instance().deleteResource(postPath(postId), objectPayload);
}

QCoro::Task<UserPost> SocialService::likePost(QString postId) const
{
    const Json payload = co_await ApiClient::instance().post(postPath(postId) + QStringLiteral("/like"), objectPayload);
    co_return UserPost::fromJson(inner(payload));
}

QCoro::Task<UserPost> SocialService::unlikePost(QString postId) const
{
    const Json payload
        = co_await ApiClient::instance().deleteResource(postPath(postId) + QStringLiteral("/like"), objectPayload);
    co_return UserPost::fromJson(inner(payload));
}

QCoro::Task<UserFollow> SocialService::followUser(QString userId) const
{
    const Json payload = co_await ApiClient::instance().post(
        QStringLiteral("/social/follow/") + ApiUrl::segment(userId), objectPayload);
    co_return UserFollow::fromJson(inner(payload));
}

QCoro::Task<void> SocialService::unfollowUser(QString userId) const
{
    co_await ApiClient::instance().deleteResource(
        QStringLiteral("/social/follow/") + ApiUrl::segment(userId), objectPayload);
}

QCoro::Task<QList<User>> SocialService::searchUsers(QString query, int offset) const
{
    Json params { { "q", query.toStdString() }, { "limit", pageSize }, { "offset", offset } };
    const Json payload
        = co_await ApiClient::instance().get(QStringLiteral("/social/users/search"), objectPayload, std::move(params));
    co_return readUsers(payload);
}

QCoro::Task<QList<User>> SocialService::getFollowSuggestions() const
{
    const Json payload = co_await ApiClient::instance().get(QStringLiteral("/social/suggestions"), objectPayload);
    co_return readUsers(payload);
}
