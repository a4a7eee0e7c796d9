#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/auth/blocs/login_state.h"
#include "app/features/auth/services/login_service.h"
#include "app/widgets/inputs/phone_input_controller.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The sign-in screen's holder: the phone input (its country is the selected country), the suggested
// country, the code request and the note on the last sign-in method. A result that arrives after the
// screen has gone is dropped.
class LoginCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoginState state READ state NOTIFY stateChanged)
    // A code request is running; further requests wait for it to end.
    Q_PROPERTY(bool isSendingCode READ isSendingCode NOTIFY sendingCodeChanged)
    Q_PROPERTY(PhoneInputController *phoneInput READ phoneInput CONSTANT)
    Q_PROPERTY(QString selectedCountryCode READ selectedCountryCode NOTIFY selectedCountryCodeChanged)
    Q_PROPERTY(QString lastLoginNote READ lastLoginNote NOTIFY lastLoginNoteChanged)
    // The note names a social sign-in (shown quieter than the phone note).
    Q_PROPERTY(bool lastLoginNoteIsSocial READ lastLoginNoteIsSocial NOTIFY lastLoginNoteChanged)

public:
    // Names of the countries that lead the country list.
    static const QStringList &preferredCountries();

    explicit LoginCubit(QObject *parent = nullptr);

    const LoginState &state() const { return m_state.get(); }
    bool isSendingCode() const { return m_sendingCode; }
    PhoneInputController *phoneInput() { return &m_phoneInput; }
    QString selectedCountryCode() const { return m_phoneInput.countryCode(); }
    QString lastLoginNote() const;
    bool lastLoginNoteIsSocial() const;

    // The screen opens: shapes the window for sign-in, records the analytics event, fills in a stored
    // number, notes that the onboarding was shown, and starts initializeScreen.
    Q_INVOKABLE void open();
    // The continue button: requests a code once something was typed (or a number was filled in).
    Q_INVOKABLE void continueWithPhone();
    // Opens the privacy policy in the browser; a failure is reported, not shown.
    Q_INVOKABLE void openPrivacyPolicy();

    // The window's effect, then the country suggestion unless a Firebase sign-in is still kept.
    void initializeScreen();
    // Publishes LoginCountryDetected (and switches the input, keeping the digits) when the geolocation
    // service names a country.
    void detectCountry();
    // Requests a code by SMS: LoginLoading, then LoginPhoneNumberValidated (and verificationRequested)
    // or LoginError. Does nothing while an earlier request runs.
    void authenticateWithPhone(const QString &phoneNumber, const QString &countryCode);

Q_SIGNALS:
    void sendingCodeChanged();
    void selectedCountryCodeChanged();
    void lastLoginNoteChanged();
    // The code was sent: the verification screen opens with these arguments
    // (LoginVerificationScreenArguments).
    void verificationRequested(const QVariant &arguments);

private:
    void setSendingCode(bool sending);
    void readLastLoginMethod();

    StateCell<LoginState> m_state { *this };
    LoginService m_service;
    PhoneInputController m_phoneInput;
    QString m_lastLoginMethod;
    bool m_sendingCode = false;
    Request m_windowRequest;
    Request m_countryRequest;
    Request m_codeRequest;
};
