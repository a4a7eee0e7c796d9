#pragma once

#include "app/models/user/user.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What a profile opens with: the user (or only the user's id), whether it starts in edit mode, and
// whether it is the profile tab (the signed-in user's own actions).
struct UserProfileScreenArguments {
    Q_GADGET
    QML_VALUE_TYPE(userProfileScreenArguments)
    Q_PROPERTY(QVariant user MEMBER user)
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(bool startInEditMode MEMBER startInEditMode)
    Q_PROPERTY(bool openedAsTab MEMBER openedAsTab)

public:
    // The user's JSON object, when the user is known.
    QVariant user;
    // Empty when not given.
    QString userId;
    bool startInEditMode = false;
    bool openedAsTab = false;

    // The arguments of a known user: the user and its id, both flags false.
    static UserProfileScreenArguments of(const User &user);
    // The user of `user`'s JSON object; nothing when there is none or it does not read as a user.
    static std::optional<User> userOf(const QVariant &user);
    // The route of a user's profile, "/user/" and the id percent-encoded.
    static QString locationOf(const QString &userId);

    // The profile screen's properties.
    QVariantMap toProperties() const
    {
        return { { QStringLiteral("user"), user },
            { QStringLiteral("userId"), userId },
            { QStringLiteral("startInEditMode"), startInEditMode },
            { QStringLiteral("openedAsTab"), openedAsTab } };
    }

    friend bool operator==(const UserProfileScreenArguments &, const UserProfileScreenArguments &) = default;
};
