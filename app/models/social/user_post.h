#pragma once

#include "app/core/json.h"
#include "app/models/common/base_model.h"
#include "app/models/trading/trade/trade.h"
#include "app/models/user/user.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

// One post of the social feed: the author's text and images, the four interaction counts, whether the
// signed-in user likes it, the author's profile as the server embeds it and an attached trade. Posts
// are never edited in place: a changed post is a new value that takes the old one's place in a list.
struct UserPost : BaseModel {
    QString userId;
    QString content; // may be empty
    QStringList imageUrls;
    int64_t likesCount = 0;
    int64_t commentsCount = 0;
    int64_t sharesCount = 0;
    int64_t viewsCount = 0;
    bool isLikedByUser = false;
    std::optional<User> user;
    std::optional<Trade> trade;
    std::optional<QString> sharedTradeId;

    // "id", "userId" and "content" are required texts; a count is read under its own key, else under its
    // short name ("likes"), and must be a JSON integer (12.0 fails); an unreadable time stamp is now.
    // Throws TypeError, FormatError or StateError (from the embedded user or trade) at the first fault.
    static UserPost fromJson(const Json &json);
    // The keys in the order above; "user", "trade" and "sharedTradeId" only when present. Counts are
    // always written under their long keys.
    Json toJson() const;
};

// A post held in a list. Lists of posts compare their posts as objects: a list in which one post was
// replaced by a new value differs from the old one even when the values are alike.
using PostRef = std::shared_ptr<const UserPost>;
