#pragma once

#include "app/core/date_time.h"
#include "app/core/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// Sign-in by phone code and sign-out against the server's "/auth" endpoints, and the stored access
// token. It never fails its caller: every failure is reported to the crash reports and the result is
// nothing (false for signOut).
class AuthService
{
public:
    static AuthService &instance();

    // {"success": true, "message": the server's message or "Verification code sent"}.
    QCoro::Task<std::optional<Json>> sendPhoneVerification(QString phoneNumber);
    // When the server last accepted a code request for this number in this run (Clock time); nothing
    // when the last accepted request was for another number or there was none. The code-verification
    // screen uses it so that one sign-in sends one code.
    std::optional<DateTime> lastCodeRequest(const QString &phoneNumber) const;
    void forgetCodeRequests() { m_lastCodeRequest.reset(); }
    // {"success", "token", "accessToken", "refreshToken", "isNewUser", "user"} when the server accepted
    // the code and issued a token; nothing otherwise.
    QCoro::Task<std::optional<Json>> verifyPhoneCode(QString code, QString phoneNumber);
    // Keeps the session of a successful verification: the access token in the secure store (waited
    // for), then the user's id in the preferences. Throws when either cannot be stored.
    QCoro::Task<void> saveSession(Json verification);

    QCoro::Task<std::optional<QString>> getAccessToken();
    QCoro::Task<std::optional<QString>> getIdToken();

    // Tells the server, signs out of Firebase and Google, then forgets the token and the user id. The
    // first failure ends it with false, so the token then stays stored.
    QCoro::Task<bool> signOut();

private:
    struct CodeRequest {
        QString phoneNumber;
        DateTime at;
    };

    AuthService() = default;

    std::optional<CodeRequest> m_lastCodeRequest;
};
