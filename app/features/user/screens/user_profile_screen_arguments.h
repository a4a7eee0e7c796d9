#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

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
