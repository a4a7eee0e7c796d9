/*
 * Builds the texts of one user-list row from a User, choosing a fallback for each missing optional
 * field so the row never needs the User itself.
 */
#include "app/features/social/widgets/follow_user_item.h"

#include "app/utils/number_format.h"

#include <QStringList>

FollowUserItem::FollowUserItem(const User &user)
    : userId(user.id)
    , photoUrl(user.photoUrl.value_or(QString()))
    , nameText(user.displayName ? *user.displayName : user.username.value_or(QStringLiteral("Unknown")))
    , bioText(user.bio.value_or(QString()))
    , isFollowing(user.isFollowing.value_or(false))
{
    const QString displayName = user.displayName.value_or(QString());
    // The initial comes only from the display name, never the user name: "ann" gives "A", while an
    // absent or empty display name gives "U".
    initial = displayName.isEmpty() ? QStringLiteral("U") : displayName.left(1).toUpper();
    if (user.username)
        handleText = QStringLiteral("@") + *user.username;
    QStringList counts;
    if (user.followersCount)
        counts.append(
            QString::fromStdString(NumberFormat::compactCount(*user.followersCount)) + QStringLiteral(" followers"));
    if (user.postsCount)
        counts.append(QString::fromStdString(NumberFormat::compactCount(*user.postsCount)) + QStringLiteral(" posts"));
    // Only present counts join, so posts alone give "12 posts" with no separator, and neither
    // gives an empty text.
    countsText = counts.join(QStringLiteral(" • "));
}
