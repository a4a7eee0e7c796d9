#pragma once

#include "app/core/json.h"
#include "app/models/common/base_model.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// A person: the signed-in user or anyone whose profile or posts are shown. An immutable value; the
// reader is strict (a wrong-typed field fails the whole read instead of taking a default).
struct User : BaseModel {
    std::optional<QString> email;
    std::optional<QString> phoneNumber;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> displayName;
    std::optional<QString> photoUrl;
    bool isEmailVerified = false;
    bool isPhoneVerified = false;
    std::optional<QString> googleId;
    std::optional<QString> appleId;
    std::optional<QString> facebookId;
    std::optional<QString> username;
    std::optional<QString> bio;
    std::optional<QString> location;
    std::optional<QString> website;
    QStringList watchlist;
    // Saved strategy filters keyed by strategy id, in the server's order.
    Json strategyFilters = Json::object();
    std::optional<int64_t> followersCount;
    std::optional<int64_t> followingCount;
    std::optional<int64_t> postsCount;
    std::optional<bool> isFollowing;

    User(QString id, DateTime createdAt, DateTime updatedAt);

    // Throws on a missing or non-text "id" and on any field of the wrong JSON kind.
    static User fromJson(const Json &json);
    Json toJson() const;

    // Fields that callers change; unset members keep the current value. updatedAt always becomes now.
    struct Changes {
        std::optional<int64_t> followersCount = std::nullopt;
        std::optional<bool> isFollowing = std::nullopt;
        std::optional<Json> strategyFilters = std::nullopt;
    };
    User copyWith(const Changes &changes) const;

    const std::optional<QString> &name() const { return displayName; }
    // Ids of the enabled saved strategies, in their saved order.
    QStringList strategies() const;
    bool isProfileComplete() const;

    // The signed-in user as stored on this machine; these read the preference store and so throw
    // StateError before the environment is initialised.
    static std::optional<QString> currentUserId();
    static std::optional<QString> currentUserLogin();
    // Whether an access token is stored; answers at once (the router's redirect cannot wait).
    static bool isLoggedIn();

    friend bool operator==(const User &, const User &) = default;
};
