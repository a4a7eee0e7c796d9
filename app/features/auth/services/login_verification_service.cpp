/*
 * Puts the auth service at the verification screen's disposal: requesting a code, the time of the
 * last request for a number, checking a code and storing the session, plus the login and
 * screen-open records. Unlike the sign-in service, failures here are logged and reported and then
 * rethrown, so the caller decides what to show; a code that is merely rejected comes back as
 * false.
 */
#include "app/features/auth/services/login_verification_service.h"

#include "app/core/errors.h"
#include "app/services/auth/auth_service.h"
#include "app/utils/environment.h"
#include "app/utils/user_preference_keys.h"

#include <QVariantMap>
#include <exception>

namespace
{
// Logs and reports the failure that is being handled; the caller rethrows it.
void reportFailure(const QString &what)
{
    // Called only from inside a catch, so the current exception is the one being handled.
    Environment &environment = Environment::instance();
    environment.appLog().e(what + QStringLiteral(": ") + QString::fromStdString(errorText(std::current_exception())));
    environment.captureException(std::current_exception());
}
} // namespace

LoginVerificationService::LoginVerificationService(AuthService &authService)
    : m_authService(authService)
{
}

QCoro::Task<void> LoginVerificationService::sendPhoneVerificationCode(QString phoneNumber)
{
    // Nothing of the service is read after a resume: its holder may have gone meanwhile.
    AuthService &auth = m_authService;
    const AppLog &log = Environment::instance().appLog();
    try {
        log.d(QStringLiteral("Requesting a verification code"));
        const auto result = co_await auth.sendPhoneVerification(phoneNumber);
        // A missing result and a "success" other than exactly true both raise the same exception,
        // which the catch reports and rethrows.
        if (!result || result->value("success", Json()) != Json(true))
            throw PlainException("Failed to send verification code");
        log.d(QStringLiteral("Verification code sent"));
    } catch (...) {
        reportFailure(QStringLiteral("Verification code request failed"));
        throw;
    }
}

std::optional<DateTime> LoginVerificationService::lastCodeRequest(const QString &phoneNumber) const
{
    return m_authService.lastCodeRequest(phoneNumber);
}

QCoro::Task<bool> LoginVerificationService::verifyPhoneCode(QString phoneNumber, QString code)
{
    // Nothing of the service is read after a resume: its holder may have gone meanwhile.
    AuthService &auth = m_authService;
    try {
        // The service takes the code first and the number second.
        const auto result = co_await auth.verifyPhoneCode(code, phoneNumber);
        // A rejected code returns false without a report; only thrown errors are reported.
        if (!result || result->value("success", Json()) != Json(true))
            co_return false;
        // The session is saved only after success is true; if saving throws, the failure is
        // reported and rethrown instead of returning true.
        co_await auth.saveSession(*result);
        co_return true;
    } catch (...) {
        reportFailure(QStringLiteral("Phone verification failed"));
        throw;
    }
}

void LoginVerificationService::saveLoginMethod()
{
    // The method is stored before the login is recorded.
    Environment::instance().prefs().setString(UserPreferenceKeys::lastLoginMethod, QStringLiteral("phone"));
    Environment::instance().trackLogin();
}

void LoginVerificationService::trackScreenOpen()
{
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Phone Verification Screen") },
        { QStringLiteral("matomoName"), QStringLiteral("Phone Verification Screen") },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}
