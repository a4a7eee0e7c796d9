#pragma once

#include "app/models/user/user.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a row of the user list shows of one user, every text made here.
struct FollowUserItem {
    Q_GADGET
    QML_VALUE_TYPE(followUserItem)
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl)
    Q_PROPERTY(QString initial MEMBER initial)
    Q_PROPERTY(QString nameText MEMBER nameText)
    Q_PROPERTY(QString handleText MEMBER handleText)
    Q_PROPERTY(QString bioText MEMBER bioText)
    Q_PROPERTY(QString countsText MEMBER countsText)
    Q_PROPERTY(bool isFollowing MEMBER isFollowing)

public:
    FollowUserItem() = default;
    explicit FollowUserItem(const User &user);

    QString userId;
    QString photoUrl; // empty without a photo
    QString initial; // of the display name, else "U"
    QString nameText; // display name (even empty), else user name, else "Unknown"
    QString handleText; // "@name"; empty without a user name
    QString bioText;
    // "1.5K followers • 12 posts", each part only with its count; empty with neither.
    QString countsText;
    bool isFollowing = false;

    friend bool operator==(const FollowUserItem &, const FollowUserItem &) = default;
};
