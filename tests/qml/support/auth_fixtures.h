#pragma once

#include "app/features/auth/blocs/login_verification_cubit.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class AuthTestContext;

// Sign-in for view tests: a fresh environment and secure store, and a local server that the API
// client and the IP-geolocation request go to. Code requests and codes are accepted (the session of
// user "u7") until told otherwise; the geolocation request fails until a country is given.
class AuthFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AuthFixtures(QObject *parent = nullptr);
    ~AuthFixtures() override;

    Q_INVOKABLE void start();
    // Answers the geolocation request with this country; an empty one fails it.
    Q_INVOKABLE void answerCountry(const QString &countryCode);
    Q_INVOKABLE void refuseCodeRequests();
    Q_INVOKABLE int requestCount(const QString &method, const QString &path) const;
    // The body of the last POST to the path ("" when none).
    Q_INVOKABLE QString lastBody(const QString &path) const;
    Q_INVOKABLE QString storedToken() const;
    Q_INVOKABLE QVariant preference(const QString &key) const;
    Q_INVOKABLE void setPreference(const QString &key, const QString &value);
    // Lets seconds of the resend countdown pass.
    Q_INVOKABLE void passSeconds(LoginVerificationCubit *cubit, int seconds);

private:
    std::unique_ptr<AuthTestContext> m_context;
};
