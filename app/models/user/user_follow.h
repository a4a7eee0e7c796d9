#pragma once

#include "app/core/date_time.h"
#include "app/core/json.h"

#include <QHash>
#include <QString>

// One follow relation. Two relations are the same when their three ids match; the time is not compared.
struct UserFollow {
    QString id;
    QString followerId;
    QString followingId;
    DateTime createdAt;

    // "id", "followerId" and "followingId" must be texts; an unreadable "createdAt" becomes now.
    static UserFollow fromJson(const Json &json);
    Json toJson() const;

    friend bool operator==(const UserFollow &a, const UserFollow &b)
    {
        return a.id == b.id && a.followerId == b.followerId && a.followingId == b.followingId;
    }
};

inline size_t qHash(const UserFollow &follow, size_t seed = 0)
{
    return qHash(follow.id, seed) ^ qHash(follow.followerId, seed) ^ qHash(follow.followingId, seed);
}
