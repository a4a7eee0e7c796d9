#include "app/models/social/user_post.h"

#include "app/models/common/record_fields.h"

namespace
{
using P = UserPost;
using RecordFields::Read;

void readImageUrls(const Json &object, std::string_view key, P &post)
{
    post.imageUrls = JsonField::textList(object, key);
}

Json writeImageUrls(const P &post)
{
    Json urls = Json::array();
    for (const QString &url : post.imageUrls)
        urls.push_back(url.toStdString());
    return urls;
}

void readUser(const Json &object, std::string_view key, P &post)
{
    post.user = User::fromJson(JsonField::get(object, key));
}

Json writeUser(const P &post)
{
    return post.user ? post.user->toJson() : Json();
}

void readTrade(const Json &object, std::string_view key, P &post)
{
    post.trade = Trade::fromJson(JsonField::get(object, key));
}

Json writeTrade(const P &post)
{
    return post.trade ? post.trade->toJson() : Json();
}

constexpr RecordFields::Field<P> fields[] = {
    { "id", &P::id },
    { "createdAt", &P::createdAt, Read::Stamp },
    { "updatedAt", &P::updatedAt, Read::Stamp },
    { "userId", &P::userId },
    { "content", &P::content },
    { "imageUrls", RecordFields::Custom<P> { &readImageUrls, &writeImageUrls } },
    { .key = "likesCount", .member = &P::likesCount, .fallbackKey = "likes" },
    { .key = "commentsCount", .member = &P::commentsCount, .fallbackKey = "comments" },
    { .key = "sharesCount", .member = &P::sharesCount, .fallbackKey = "shares" },
    { .key = "viewsCount", .member = &P::viewsCount, .fallbackKey = "views" },
    { "isLikedByUser", &P::isLikedByUser },
    { "user", RecordFields::Custom<P> { &readUser, &writeUser } },
    { "trade", RecordFields::Custom<P> { &readTrade, &writeTrade } },
    { "sharedTradeId", &P::sharedTradeId, Read::Optional },
};
} // namespace

UserPost UserPost::fromJson(const Json &json)
{
    return RecordFields::readRecord<P>(json, fields, "UserPost");
}

Json UserPost::toJson() const
{
    return RecordFields::recordJson<P>(*this, fields, RecordFields::Absent::Omit);
}
