#include "app/models/user/user.h"

#include "app/core/clock.h"
#include "app/models/user/user_json_fields.h"
#include "app/utils/environment.h"
#include "app/utils/user_preference_keys.h"

#include <string>
#include <utility>

namespace
{
Json textJson(const std::optional<QString> &text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}
} // namespace

User::User(QString id, DateTime createdAt, DateTime updatedAt)
    : BaseModel { std::move(id), createdAt, updatedAt }
{
}

User User::fromJson(const Json &json)
{
    using namespace StrictFields;
    requireObject(json, "User");
    User user(text(json, "id"), dateTimeOrNow(json, "createdAt"), dateTimeOrNow(json, "updatedAt"));
    user.email = optionalText(json, "email");
    user.phoneNumber = optionalText(json, "phoneNumber");
    user.firstName = optionalText(json, "firstName");
    user.lastName = optionalText(json, "lastName");
    user.displayName = optionalText(json, "displayName");
    user.photoUrl = optionalText(json, "photoUrl");
    user.isEmailVerified = optionalFlag(json, "isEmailVerified").value_or(false);
    user.isPhoneVerified = optionalFlag(json, "isPhoneVerified").value_or(false);
    user.googleId = optionalText(json, "googleId");
    user.appleId = optionalText(json, "appleId");
    user.facebookId = optionalText(json, "facebookId");
    user.username = optionalText(json, "username");
    user.bio = optionalText(json, "bio");
    user.location = optionalText(json, "location");
    user.website = optionalText(json, "website");
    user.watchlist = textList(json, "watchlist");
    const Json &filters = member(json, "strategyFilters");
    if (!filters.is_null())
        user.strategyFilters = requireObject(filters, "strategyFilters");
    user.followersCount = optionalInteger(json, "followersCount");
    user.followingCount = optionalInteger(json, "followingCount");
    user.postsCount = optionalInteger(json, "postsCount");
    user.isFollowing = optionalFlag(json, "isFollowing");
    return user;
}

Json User::toJson() const
{
    Json json = Json::object();
    json["id"] = id.toStdString();
    json["createdAt"] = createdAt ? Json(createdAt->toIso8601String()) : Json(nullptr);
    json["updatedAt"] = updatedAt ? Json(updatedAt->toIso8601String()) : Json(nullptr);
    json["email"] = textJson(email);
    json["phoneNumber"] = textJson(phoneNumber);
    json["firstName"] = textJson(firstName);
    json["lastName"] = textJson(lastName);
    json["displayName"] = textJson(displayName);
    json["photoUrl"] = textJson(photoUrl);
    json["isEmailVerified"] = isEmailVerified;
    json["isPhoneVerified"] = isPhoneVerified;
    json["googleId"] = textJson(googleId);
    json["appleId"] = textJson(appleId);
    json["facebookId"] = textJson(facebookId);
    json["username"] = textJson(username);
    json["bio"] = textJson(bio);
    json["location"] = textJson(location);
    json["website"] = textJson(website);
    Json tickers = Json::array();
    for (const QString &ticker : watchlist)
        tickers.push_back(ticker.toStdString());
    json["watchlist"] = std::move(tickers);
    json["strategyFilters"] = strategyFilters;
    if (followersCount)
        json["followersCount"] = *followersCount;
    if (followingCount)
        json["followingCount"] = *followingCount;
    if (postsCount)
        json["postsCount"] = *postsCount;
    if (isFollowing)
        json["isFollowing"] = *isFollowing;
    return json;
}

User User::copyWith(const Changes &changes) const
{
    User copy = *this;
    if (changes.followersCount)
        copy.followersCount = changes.followersCount;
    if (changes.isFollowing)
        copy.isFollowing = changes.isFollowing;
    if (changes.strategyFilters)
        copy.strategyFilters = *changes.strategyFilters;
    copy.updatedAt = Clock::now();
    return copy;
}

QStringList User::strategies() const
{
    QStringList ids;
    for (const auto &[key, value] : strategyFilters.items()) {
        const bool enabled
            = value.is_object() ? StrictFields::member(value, "enabled") == Json(true) : value == Json(true);
        if (enabled)
            ids.append(QString::fromStdString(key)); // known ids and unknown keys alike
    }
    return ids;
}

bool User::isProfileComplete() const
{
    return username && !username->isEmpty() && (displayName || (firstName && lastName));
}

std::optional<QString> User::currentUserId()
{
    return Environment::instance().prefs().getString(UserPreferenceKeys::userId);
}

std::optional<QString> User::currentUserLogin()
{
    return Environment::instance().prefs().getString(UserPreferenceKeys::login);
}
