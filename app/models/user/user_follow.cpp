/*
 * Converts one follow relation to and from a JSON object with the keys id, followerId, followingId
 * and createdAt; the time is written as ISO-8601 text.
 */
#include "app/models/user/user_follow.h"

#include "app/models/common/json_fields.h"

UserFollow UserFollow::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "UserFollow");
    return { text(json, "id"), text(json, "followerId"), text(json, "followingId"), dateTimeOrNow(json, "createdAt") };
}

Json UserFollow::toJson() const
{
    return Json { { "id", id.toStdString() },
        { "followerId", followerId.toStdString() },
        { "followingId", followingId.toStdString() },
        { "createdAt", createdAt.toIso8601String() } };
}
