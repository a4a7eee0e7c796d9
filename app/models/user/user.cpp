/*
 * Reads and writes the user record as JSON, makes changed copies, and derives the enabled
 * strategies and profile completeness. It also answers who is signed in on this machine, from the
 * preference store and the token storage. fromJson and toJson use the same keys, so a written user
 * reads back to the same fields. copyWith returns a new value and always stamps updatedAt with the
 * current time.
 */
#include "app/models/user/user.h"

#include "app/core/clock.h"
#include "app/models/common/json_fields.h"
#include "app/utils/environment.h"
#include "app/utils/token_storage.h"
#include "app/utils/user_preference_keys.h"

#include <string>
#include <utility>

User::User(QString id, DateTime createdAt, DateTime updatedAt)
    : BaseModel { std::move(id), createdAt, updatedAt }
{
}

User User::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "User");
    User user(text(json, "id"), dateTimeOrNow(json, "createdAt"), dateTimeOrNow(json, "updatedAt"));
    user.email = optionalText(json, "email");
    user.phoneNumber = optionalText(json, "phoneNumber");
    user.firstName = optionalText(json, "firstName");
    user.lastName = optionalText(json, "lastName");
    user.displayName = optionalText(json, "displayName");
    user.photoUrl = optionalText(json, "photoUrl");
    user.isEmailVerified = flag(json, "isEmailVerified", false);
    user.isPhoneVerified = flag(json, "isPhoneVerified", false);
    user.googleId = optionalText(json, "googleId");
    user.appleId = optionalText(json, "appleId");
    user.facebookId = optionalText(json, "facebookId");
    user.username = optionalText(json, "username");
    user.bio = optionalText(json, "bio");
    user.location = optionalText(json, "location");
    user.website = optionalText(json, "website");
    user.watchlist = textList(json, "watchlist");
    // An absent or null "strategyFilters" keeps the default empty object; any other value must be
    // an object.
    const Json &filters = get(json, "strategyFilters");
    if (!filters.is_null())
        user.strategyFilters = requireObject(filters, "strategyFilters");
    user.followersCount = optionalInteger(json, "followersCount");
    user.followingCount = optionalInteger(json, "followingCount");
    user.postsCount = optionalInteger(json, "postsCount");
    user.isFollowing = optionalBoolean(json, "isFollowing");
    return user;
}

Json User::toJson() const
{
    Json json = Json::object();
    json["id"] = id.toStdString();
    json["createdAt"] = JsonValue::of(createdAt);
    json["updatedAt"] = JsonValue::of(updatedAt);
    json["email"] = JsonValue::of(email);
    json["phoneNumber"] = JsonValue::of(phoneNumber);
    json["firstName"] = JsonValue::of(firstName);
    json["lastName"] = JsonValue::of(lastName);
    json["displayName"] = JsonValue::of(displayName);
    json["photoUrl"] = JsonValue::of(photoUrl);
    json["isEmailVerified"] = isEmailVerified;
    json["isPhoneVerified"] = isPhoneVerified;
    json["googleId"] = JsonValue::of(googleId);
    json["appleId"] = JsonValue::of(appleId);
    json["facebookId"] = JsonValue::of(facebookId);
    json["username"] = JsonValue::of(username);
    json["bio"] = JsonValue::of(bio);
    json["location"] = JsonValue::of(location);
    json["website"] = JsonValue::of(website);
    Json tickers = Json::array();
    for (const QString &ticker : watchlist)
        tickers.push_back(ticker.toStdString());
    json["watchlist"] = std::move(tickers);
    json["strategyFilters"] = strategyFilters;
    // The counts and isFollowing are written only when set, so an unset one is left out of the
    // output instead of appearing as a value.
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
    // Starts from a full copy, so every field not named in changes keeps its value; because unset
    // means keep, a change cannot clear a field back to empty.
    User copy = *this;
    if (changes.followersCount)
        copy.followersCount = changes.followersCount;
    if (changes.isFollowing)
        copy.isFollowing = changes.isFollowing;
    if (changes.strategyFilters)
        copy.strategyFilters = *changes.strategyFilters;
    // Even an empty Changes gives a copy with a new updatedAt.
    copy.updatedAt = Clock::now();
    return copy;
}

QStringList User::strategies() const
{
    QStringList ids;
    for (const auto &[key, value] : strategyFilters.items()) {
        // A filter counts as enabled either as an object whose "enabled" member is exactly true,
        // or as the value true itself; for example {"LONG_CALL": {"enabled": true}, "X": true,
        // "SHORT_PUT": {"enabled": "yes"}} gives LONG_CALL and X.
        const bool enabled = value.is_object() ? JsonField::get(value, "enabled") == Json(true) : value == Json(true);
        if (enabled)
            ids.append(QString::fromStdString(key)); // known ids and unknown keys alike
    }
    return ids;
}

bool User::isProfileComplete() const
{
    // Needs a non-empty username plus either a displayName (even an empty one) or both first and
    // last names; a user with username "a" and only a firstName is incomplete.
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

bool User::isLoggedIn()
{
    return SecureStorageTokenStorage::hasToken();
}
