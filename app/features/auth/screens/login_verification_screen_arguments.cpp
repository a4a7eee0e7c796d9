/*
 * Pulls the phone number out of page arguments: the typed arguments themselves, a QML value
 * wrapping arguments or a map, or a map whose "phoneNumber" is text.
 */
#include "app/features/auth/screens/login_verification_screen_arguments.h"

#include <QJSValue>
#include <QVariantMap>

std::optional<QString> LoginVerificationScreenArguments::phoneNumberOf(const QVariant &pageArguments)
{
    if (pageArguments.metaType() == QMetaType::fromType<LoginVerificationScreenArguments>())
        return pageArguments.value<LoginVerificationScreenArguments>().phoneNumber;
    // A QML value is turned into a variant and tried again, so a JavaScript object arrives here as
    // a map.
    if (pageArguments.metaType() == QMetaType::fromType<QJSValue>())
        return phoneNumberOf(pageArguments.value<QJSValue>().toVariant());
    if (pageArguments.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariant phoneNumber = pageArguments.toMap().value(QStringLiteral("phoneNumber"));
    // A missing key or a non-text entry gives nothing rather than an empty number.
    if (phoneNumber.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return phoneNumber.toString();
}
