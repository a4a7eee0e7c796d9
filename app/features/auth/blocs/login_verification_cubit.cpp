#include "app/features/auth/blocs/login_verification_cubit.h"

#include "app/core/errors.h"
#include "app/services/auth/auth_service.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <QPointer>
#include <chrono>
#include <exception>

namespace
{
QString failureText()
{
    return QString::fromStdString(errorText(std::current_exception()));
}
} // namespace

LoginVerificationCubit::LoginVerificationCubit(QObject *parent)
    : SafeCubit(LoginVerificationState {}, parent)
    , m_service(AuthService::instance())
{
    m_timer.setInterval(std::chrono::seconds(1));
    connect(&m_timer, &QTimer::timeout, this, &LoginVerificationCubit::tick);
}

QCoro::Task<void> LoginVerificationCubit::init(std::optional<QString> phoneNumber)
{
    m_service.trackScreenOpen();
    if (phoneNumber)
        co_await sendVerificationCode(*phoneNumber);
}

QCoro::Task<void> LoginVerificationCubit::sendVerificationCode(QString phoneNumber, bool resendCode)
{
    if (state().isResendLocked()) {
        const LoginVerificationState locked = state();
        safeEmit(LoginVerificationState::error(QStringLiteral("We can send another code in ")
            + NumberFormat::qGrouped(locked.secondsLeft, 0) + QStringLiteral(" seconds")));
        safeEmit(locked);
        co_return;
    }
    QPointer self(this);
    safeEmit(LoginVerificationState::loading());
    try {
        co_await m_service.sendPhoneVerificationCode(phoneNumber);
        if (!self)
            co_return;
        _startTimer();
        if (resendCode)
            safeEmit(LoginVerificationState::error(QStringLiteral("New code has been sent")));
        safeEmit(LoginVerificationState::codeSent(phoneNumber, resendWaitSeconds));
    } catch (...) {
        if (!self)
            co_return;
        QString text = failureText();
        if (text.contains(QStringLiteral("substring")))
            text = text.mid(11);
        const QString notice = QStringLiteral("Login Verification Error #17: ") + text;
        if (phoneNumber.isEmpty())
            safeEmit(LoginVerificationState::error(notice));
        else
            reopenResend(notice, phoneNumber);
    }
}

QCoro::Task<void> LoginVerificationCubit::verifyCode(QString phoneNumber, QString code)
{
    if (phoneNumber.isEmpty()) {
        safeEmit(LoginVerificationState::error(QStringLiteral("Phone Number is missing")));
        co_return;
    }
    if (code.size() < 6) {
        const LoginVerificationState before = state();
        safeEmit(LoginVerificationState::error(QStringLiteral("Please enter a valid code")));
        if (before.isCodeSent())
            safeEmit(before);
        co_return;
    }
    QPointer self(this);
    safeEmit(LoginVerificationState::loading());
    try {
        const bool accepted = co_await m_service.verifyPhoneCode(phoneNumber, code);
        if (!self)
            co_return;
        if (!accepted) {
            reopenResend(QStringLiteral("Something went wrong. Please request new code"), phoneNumber);
            co_return;
        }
        m_service.saveLoginMethod();
        m_timer.stop();
        safeEmit(LoginVerificationState::success());
    } catch (...) {
        if (self)
            reopenResend(QStringLiteral("Login Verification Error #18: ") + failureText(), phoneNumber);
    }
}

void LoginVerificationCubit::tick()
{
    --m_counter;
    if (state().isCodeSent())
        safeEmit(state().copyWith(m_counter));
    if (m_counter <= 0)
        m_timer.stop();
}

void LoginVerificationCubit::onClose()
{
    m_timer.stop();
}

void LoginVerificationCubit::_startTimer()
{
    Environment::instance().appLog().d(QStringLiteral("Starting the resend countdown"));
    m_counter = resendWaitSeconds;
    m_timer.start();
}

void LoginVerificationCubit::reopenResend(const QString &notice, const QString &phoneNumber)
{
    safeEmit(LoginVerificationState::error(notice));
    safeEmit(LoginVerificationState::codeSent(phoneNumber, 0));
}
