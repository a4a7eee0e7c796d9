#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Where the sign-in screen stands. States compare by kind and by the fields of their kind.
struct LoginState {
    Q_GADGET
    QML_VALUE_TYPE(loginState)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isPhoneNumberValidated READ isPhoneNumberValidated)
    Q_PROPERTY(bool isCountryDetected READ isCountryDetected)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString method MEMBER method)
    Q_PROPERTY(QString phoneNumber MEMBER phoneNumber)
    Q_PROPERTY(QString countryCode MEMBER countryCode)
    Q_PROPERTY(QString message MEMBER message)

public:
    enum class Kind { Initial, Loading, PhoneNumberValidated, CountryDetected, Error };

    Kind kind = Kind::Initial;
    QString method; // Loading: always "phone"
    QString phoneNumber; // PhoneNumberValidated
    QString countryCode; // PhoneNumberValidated, CountryDetected
    QString message; // Error

    // A code request has started.
    static LoginState loading() { return { Kind::Loading, QStringLiteral("phone"), {}, {}, {} }; }
    // The server accepted the code request.
    static LoginState phoneNumberValidated(QString phoneNumber, QString countryCode)
    {
        return { Kind::PhoneNumberValidated, {}, std::move(phoneNumber), std::move(countryCode), {} };
    }
    // The geolocation service named the user's country.
    static LoginState countryDetected(QString countryCode)
    {
        return { Kind::CountryDetected, {}, {}, std::move(countryCode), {} };
    }
    // A code request failed; the screen shows the message.
    static LoginState error(QString message) { return { Kind::Error, {}, {}, {}, std::move(message) }; }

    bool isInitial() const { return kind == Kind::Initial; }
    bool isLoading() const { return kind == Kind::Loading; }
    bool isPhoneNumberValidated() const { return kind == Kind::PhoneNumberValidated; }
    bool isCountryDetected() const { return kind == Kind::CountryDetected; }
    bool isError() const { return kind == Kind::Error; }

    friend bool operator==(const LoginState &, const LoginState &) = default;
};
