#pragma once

#include "app/features/auth/blocs/login_verification_cubit.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The code-verification screen's own state: the number it was opened with (read once from its page
// arguments), the actions of its buttons, and its reactions to its holder's states.
class LoginVerificationScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoginVerificationCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(bool hasPhoneNumber READ hasPhoneNumber NOTIFY phoneNumberChanged)

public:
    explicit LoginVerificationScreenState(QObject *parent = nullptr);

    LoginVerificationCubit *cubit() const { return m_cubit; }
    void setCubit(LoginVerificationCubit *cubit);
    bool hasPhoneNumber() const { return m_phoneNumber.has_value(); }

    // The screen opens with its page arguments: takes the number from them (the first time only),
    // sets the window's effect and starts the holder, which requests a code for the number.
    Q_INVOKABLE void open(const QVariant &pageArguments);
    // The login button: verifies the code when there is a number.
    Q_INVOKABLE void login(const QString &code);
    // The screen goes away: its holder closes (and stops whatever it runs).
    Q_INVOKABLE void close();
    // The resend button: requests a new code when there is a number and the resend is open.
    Q_INVOKABLE void resend();

Q_SIGNALS:
    void cubitChanged();
    void phoneNumberChanged();
    // A notice for the snack bar.
    void noticeShown(const QString &message);
    // The code was accepted and the session stored.
    void signedIn();

private:
    void onStateChanged();

    QPointer<LoginVerificationCubit> m_cubit;
    QMetaObject::Connection m_stateConnection;
    std::optional<QString> m_phoneNumber;
    bool m_argumentsRead = false;
};
