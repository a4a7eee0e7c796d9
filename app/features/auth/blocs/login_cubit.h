#pragma once

#include "app/core/state_holder.h"
#include "app/features/auth/blocs/login_state.h"
#include "app/features/auth/services/login_service.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The sign-in screen's holder: suggests the user's country and requests a code for the number. A
// result that arrives after the screen has gone is dropped.
class LoginCubit : public SafeCubit<LoginState>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoginState state READ state NOTIFY stateChanged)
    // A code request is running; further requests wait for it to end.
    Q_PROPERTY(bool isSendingCode READ isSendingCode NOTIFY sendingCodeChanged)

public:
    explicit LoginCubit(QObject *parent = nullptr);

    bool isSendingCode() const { return m_sendingCode; }

    // The window's effect, then the country suggestion unless a Firebase sign-in is still kept.
    // Never fails: errors go to the crash reports.
    QCoro::Task<void> initializeScreen();
    // Publishes LoginCountryDetected when the geolocation service names a country.
    QCoro::Task<void> detectCountry();
    // Requests a code by SMS: LoginLoading, then LoginPhoneNumberValidated or LoginError. Does nothing
    // while an earlier request runs.
    QCoro::Task<void> authenticateWithPhone(QString phoneNumber, QString countryCode);

Q_SIGNALS:
    void sendingCodeChanged();

private:
    QCoro::Task<void> _setupWindowEffects();
    void setSendingCode(bool sending);

    LoginService m_service;
    bool m_sendingCode = false;
};
