/*
 * Converts between a User and the profile screen's QML-friendly arguments. of turns the user into
 * a QVariant map through its JSON text, userOf reads such a map back and returns nothing on any
 * failure, and locationOf builds the profile route.
 */
#include "app/features/user/screens/user_profile_screen_arguments.h"

#include "app/core/json_reader.h"

#include <QJSValue>
#include <QJsonDocument>
#include <QUrl>
#include <exception>

UserProfileScreenArguments UserProfileScreenArguments::of(const User &user)
{
    UserProfileScreenArguments arguments;
    // Going through JSON text leaves the map with only JSON-shaped values that QML can read.
    arguments.user = QJsonDocument::fromJson(QByteArray::fromStdString(user.toJson().dump())).toVariant();
    arguments.userId = user.id;
    return arguments;
}

std::optional<User> UserProfileScreenArguments::userOf(const QVariant &user)
{
    // From QML the object may still be a script value.
    const QVariant value
        = user.metaType() == QMetaType::fromType<QJSValue>() ? user.value<QJSValue>().toVariant() : user;
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    try {
        return User::fromJson(JsonReader::parse(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact)));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString UserProfileScreenArguments::locationOf(const QString &userId)
{
    // An id such as "a/b" becomes "/user/a%2Fb", so the whole id stays one path segment.
    return QStringLiteral("/user/") + QString::fromLatin1(QUrl::toPercentEncoding(userId));
}
