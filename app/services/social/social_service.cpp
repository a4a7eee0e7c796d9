/*
 * Turns each social request into one ApiClient call: a path, a query or body, and a reader that
 * first checks the kind of the envelope's "data" and then builds the records. Page reads go
 * through readPosts, which keeps the readable posts and counts every item served. Single-record
 * replies go through inner, which takes the result nested under "data" once more. Each public
 * method awaits the client and takes the result out of the outcome, so failures of the exchange or
 * of the reading reach the caller.
 */
#include "app/services/social/social_service.h"

#include "app/core/errors.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_url.h"
#include "app/services/common/api_data.h"
#include "app/services/common/unreadable_items.h"

namespace
{
// The envelope's "data" as it is, once its kind is right; a wrong kind fails inside the client's
// reading of the answer, as "PARSE_ERROR".
const Json &arrayPayload(const Json &data)
{
    return JsonField::listValue(data, "data");
}

// The counterpart of arrayPayload for answers that carry one object under "data"; the
// single-record readers are given its result.
const Json &objectPayload(const Json &data)
{
    return JsonField::requireObject(data, "data");
}

// The payload that carries nothing the app reads.
void ignoredObject(const Json &data)
{
    // The returned reference is dropped: only the kind check on "data" can fail a delete.
    objectPayload(data);
}

// The result inside a wrapped payload.
const Json &inner(const Json &payload)
{
    // payload is already the envelope's "data", and the result sits under that object's own
    // "data"; a null there fails with TypeError before any record is built.
    const Json &result = JsonField::get(payload, "data");
    if (result.is_null())
        throw TypeError("The answer holds no \"data\"");
    return result;
}

Json pageQuery(int offset)
{
    // Every paged request asks for pageSize items, so offset 40 asks for items 40 to 59.
    return Json { { "limit", SocialService::pageSize }, { "offset", offset } };
}

QString postPath(const QString &postId)
{
    // The id goes through ApiUrl::segment so that it stays one path segment; like and unlike
    // append "/like" to this path.
    return QStringLiteral("/social/posts/") + ApiUrl::segment(postId);
}

QList<User> readUsers(const Json &payload)
{
    QList<User> users;
    // The users sit two levels down, in a list under the inner "data".
    const Json &items = JsonField::listValue(inner(payload), "data");
    users.reserve(qsizetype(items.size()));
    for (const Json &item : items)
        users.append(User::fromJson(item));
    return users;
}

UserPost readInnerPost(const Json &payload)
{
    return UserPost::fromJson(inner(payload));
}
} // namespace

PostPage SocialService::readPosts(const Json &items)
{
    // served counts every item before reading, so a page of 20 items with 2 unreadable posts holds
    // 18 posts and still has served 20, which is what paging goes by.
    PostPage page { {}, int(items.size()) };
    page.posts.reserve(qsizetype(items.size()));
    UnreadableItems unreadable(QStringLiteral("posts"));
    for (const Json &item : items) {
        // Any std::exception from one post is collected, so one bad post does not fail the page.
        try {
            page.posts.append(UserPost::fromJson(item));
        } catch (const std::exception &error) {
            unreadable.add(error);
        }
    }
    // Reported once after the loop, against the total number of items.
    unreadable.report(qsizetype(items.size()), QStringLiteral("SocialService::readPosts"));
    return page;
}

QCoro::Task<PostPage> SocialService::getFeed(int offset) const
{
    // arrayPayload checks that "data" is a list and readPosts builds the page; take() hands the
    // page out of the outcome.
    auto page = co_await ApiClient::instance().get(
        QStringLiteral("/social/feed"), ApiData::reading(arrayPayload, &readPosts), pageQuery(offset));
    co_return std::move(page).take();
}

QCoro::Task<PostPage> SocialService::getUserPosts(QString userId, int offset) const
{
    // Only the user id is encoded; the fixed parts stay as they are.
    const QString path = QStringLiteral("/social/users/") + ApiUrl::segment(userId) + QStringLiteral("/posts");
    auto page = co_await ApiClient::instance().get(path, ApiData::reading(arrayPayload, &readPosts), pageQuery(offset));
    co_return std::move(page).take();
}

QCoro::Task<UserPost> SocialService::createPost(QString content, QStringList imageUrls) const
{
    Json body { { "content", content.toStdString() } };
    // With no URLs the "imageUrls" key is left out entirely rather than sent as an empty array.
    if (!imageUrls.isEmpty()) {
        Json urls = Json::array();
        for (const QString &url : imageUrls)
            urls.push_back(url.toStdString());
        body["imageUrls"] = std::move(urls);
    }
    auto created = co_await ApiClient::instance().post(
        QStringLiteral("/social/posts"), ApiData::reading(objectPayload, readInnerPost), std::move(body));
    co_return std::move(created).take();
}

QCoro::Task<void> SocialService::deletePost(QString postId) const
{
    // ignoredObject is the reader itself, so the call succeeds once "data" is an object.
    co_await ApiClient::instance().deleteResource(postPath(postId), ignoredObject);
}

QCoro::Task<UserPost> SocialService::likePost(QString postId) const
{
    // Liking is a POST and unliking a DELETE on the same "/like" path; both answer the updated
    // post nested in "data".
    auto liked = co_await ApiClient::instance().post(
        postPath(postId) + QStringLiteral("/like"), ApiData::reading(objectPayload, readInnerPost));
    co_return std::move(liked).take();
}

QCoro::Task<UserPost> SocialService::unlikePost(QString postId) const
{
    auto unliked = co_await ApiClient::instance().deleteResource(
        postPath(postId) + QStringLiteral("/like"), ApiData::reading(objectPayload, readInnerPost));
    co_return std::move(unliked).take();
}

QCoro::Task<UserFollow> SocialService::followUser(QString userId) const
{
    auto follow = co_await ApiClient::instance().post(QStringLiteral("/social/follow/") + ApiUrl::segment(userId),
        ApiData::reading(objectPayload, [](const Json &payload) { return UserFollow::fromJson(inner(payload)); }));
    co_return std::move(follow).take();
}

QCoro::Task<void> SocialService::unfollowUser(QString userId) const
{
    co_await ApiClient::instance().deleteResource(
        QStringLiteral("/social/follow/") + ApiUrl::segment(userId), ignoredObject);
}

QCoro::Task<QList<User>> SocialService::searchUsers(QString query, int offset) const
{
    // Search pages like the post pages: pageSize items from offset, beside the query text under
    // "q".
    Json params { { "q", query.toStdString() }, { "limit", pageSize }, { "offset", offset } };
    auto users = co_await ApiClient::instance().get(
        QStringLiteral("/social/users/search"), ApiData::reading(objectPayload, readUsers), std::move(params));
    co_return std::move(users).take();
}

QCoro::Task<QList<User>> SocialService::getFollowSuggestions() const
{
    // Suggestions send no query, so no paging is asked for.
    auto users = co_await ApiClient::instance().get(
        QStringLiteral("/social/suggestions"), ApiData::reading(objectPayload, readUsers));
    co_return std::move(users).take();
}
