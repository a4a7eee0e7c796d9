#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the code-verification screen is opened with: the number that a code goes to.
struct LoginVerificationScreenArguments {
    Q_GADGET
    QML_VALUE_TYPE(loginVerificationScreenArguments)
    Q_PROPERTY(QString phoneNumber MEMBER phoneNumber)

public:
    QString phoneNumber;

    // The number that page arguments carry: these arguments, or a string-keyed map whose
    // "phoneNumber" is a text; nothing for anything else.
    static std::optional<QString> phoneNumberOf(const QVariant &pageArguments);

    friend bool operator==(const LoginVerificationScreenArguments &, const LoginVerificationScreenArguments &)
        = default;
};

Q_DECLARE_METATYPE(LoginVerificationScreenArguments)
