#pragma once

#include "app/features/auth/blocs/login_cubit.h"
#include "app/widgets/inputs/phone_input_controller.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The sign-in screen's own state: the phone input (its country is the selected country), the note on
// the last sign-in method, and the screen's reactions to its holder's states.
class LoginScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoginCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(PhoneInputController *phoneInput READ phoneInput CONSTANT)
    Q_PROPERTY(QString selectedCountryCode READ selectedCountryCode NOTIFY selectedCountryCodeChanged)
    Q_PROPERTY(QString lastLoginNote READ lastLoginNote NOTIFY lastLoginNoteChanged)
    // The note names a social sign-in (shown quieter than the phone note).
    Q_PROPERTY(bool lastLoginNoteIsSocial READ lastLoginNoteIsSocial NOTIFY lastLoginNoteChanged)

public:
    // Names of the countries that lead the country list.
    static const QStringList &preferredCountries();

    explicit LoginScreenState(QObject *parent = nullptr);

    LoginCubit *cubit() const { return m_cubit; }
    void setCubit(LoginCubit *cubit);
    PhoneInputController *phoneInput() { return &m_phoneInput; }
    QString selectedCountryCode() const { return m_phoneInput.countryCode(); }
    QString lastLoginNote() const;
    bool lastLoginNoteIsSocial() const;

    // The screen opens: shapes the window for sign-in, records the analytics event, fills in a stored
    // number, notes that the onboarding was shown, and starts the holder's set-up. Throws StateError
    // when the environment is not initialised.
    Q_INVOKABLE void open();
    // The continue button: requests a code once something was typed (or a number was filled in).
    Q_INVOKABLE void continueWithPhone();
    // The screen goes away: its holder closes (and stops whatever it runs).
    Q_INVOKABLE void close();
    // Opens the privacy policy in the browser; a failure is reported, not shown.
    Q_INVOKABLE void openPrivacyPolicy();

Q_SIGNALS:
    void cubitChanged();
    void selectedCountryCodeChanged();
    void lastLoginNoteChanged();
    // The code was sent: the verification screen opens with these arguments.
    void verificationRequested(const QVariant &arguments);

private:
    void onStateChanged();
    void readLastLoginMethod();

    QPointer<LoginCubit> m_cubit;
    QMetaObject::Connection m_stateConnection;
    PhoneInputController m_phoneInput;
    QString m_lastLoginMethod;
};
