#pragma once

#include "app/core/date_time.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class AuthService;

// The code-verification screen's calls: request a code, verify it and keep the session, remember the
// sign-in method, and the analytics of the screen. Neither the code nor the token is ever logged. Its
// coroutines use nothing of the service after they resume, so the service may go with its holder
// while they run.
class LoginVerificationService
{
public:
    explicit LoginVerificationService(AuthService &authService);

    // Completes once the server has sent a code; otherwise fails with
    // PlainException("Failed to send verification code"), after reporting it.
    QCoro::Task<void> sendPhoneVerificationCode(QString phoneNumber);
    // When the server last accepted a code request for this number in this run, from either screen.
    std::optional<DateTime> lastCodeRequest(const QString &phoneNumber) const;
    // True once the server accepted the code and the session (token and user id) is stored; false when
    // the server refused it or could not be reached. A session that cannot be stored is reported and
    // fails the call.
    QCoro::Task<bool> verifyPhoneCode(QString phoneNumber, QString code);
    // "last_login_method" = "phone", and the analytics event of a sign-in.
    void saveLoginMethod();
    void trackScreenOpen();

private:
    AuthService &m_authService;
};
