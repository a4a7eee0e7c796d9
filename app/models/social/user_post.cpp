/*
 * Reads and writes UserPost through one field table. Image URLs, the embedded user and the
 * embedded trade each need their own read and write pair, placed in the table as Custom entries.
 * Each of the four counts names its short key as a fallback for reading. toJson passes
 * Absent::Omit, which the header ties to leaving out user, trade and sharedTradeId when absent.
 */
#include "app/models/social/user_post.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;

void readImageUrls(const Json &object, std::string_view key, UserPost &post)
{
    // The whole list is replaced by what JsonField::textList returns for the key.
    post.imageUrls = JsonField::textList(object, key);
}

Json writeImageUrls(const UserPost &post)
{
    Json urls = Json::array();
    for (const QString &url : post.imageUrls)
        urls.push_back(url.toStdString());
    return urls;
}

void readUser(const Json &object, std::string_view key, UserPost &post)
{
    // A faulty embedded user throws from User::fromJson, and that ends the read of the whole post.
    post.user = User::fromJson(JsonField::get(object, key));
}

Json writeUser(const UserPost &post)
{
    // An absent user writes a default Json value rather than an object.
    return post.user ? post.user->toJson() : Json();
}

void readTrade(const Json &object, std::string_view key, UserPost &post)
{
    post.trade = Trade::fromJson(JsonField::get(object, key));
}

Json writeTrade(const UserPost &post)
{
    return post.trade ? post.trade->toJson() : Json();
}

// The count rows use designated initializers to set fallbackKey while leaving the read and write
// options at their defaults.
constexpr RecordFields::Field<UserPost> userPostFields[] = {
    { "id", &UserPost::id },
    { "createdAt", &UserPost::createdAt, Read::Stamp },
    { "updatedAt", &UserPost::updatedAt, Read::Stamp },
    { "userId", &UserPost::userId },
    { "content", &UserPost::content },
    { "imageUrls", RecordFields::Custom<UserPost> { &readImageUrls, &writeImageUrls } },
    { .key = "likesCount", .member = &UserPost::likesCount, .fallbackKey = "likes" },
    { .key = "commentsCount", .member = &UserPost::commentsCount, .fallbackKey = "comments" },
    { .key = "sharesCount", .member = &UserPost::sharesCount, .fallbackKey = "shares" },
    { .key = "viewsCount", .member = &UserPost::viewsCount, .fallbackKey = "views" },
    { "isLikedByUser", &UserPost::isLikedByUser },
    { "user", RecordFields::Custom<UserPost> { &readUser, &writeUser } },
    { "trade", RecordFields::Custom<UserPost> { &readTrade, &writeTrade } },
    { "sharedTradeId", &UserPost::sharedTradeId, Read::Optional },
};
} // namespace

UserPost UserPost::fromJson(const Json &json)
{
    return RecordFields::readRecord<UserPost>(json, userPostFields, "UserPost");
}

Json UserPost::toJson() const
{
    return RecordFields::recordJson<UserPost>(*this, userPostFields, RecordFields::Absent::Omit);
}
