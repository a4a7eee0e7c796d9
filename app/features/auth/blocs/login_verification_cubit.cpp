/*
 * Drives the code screen. open reads the phone number from the page arguments once, then init
 * either resumes the countdown of a code requested moments ago or requests a new one. A one-second
 * timer counts m_counter down and refreshes a code-sent state with it. Every state goes through
 * publish, which turns an accepted error into noticeShown and success into signedIn. An error is
 * often followed at once by a code-sent state, so a notice shows and the form stays usable.
 */
#include "app/features/auth/blocs/login_verification_cubit.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/features/auth/screens/login_verification_screen_arguments.h"
#include "app/platform/window/window_effects.h"
#include "app/services/auth/auth_service.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace
{
QString failureText(std::exception_ptr error)
{
    return QString::fromStdString(errorText(error));
}
} // namespace

LoginVerificationCubit::LoginVerificationCubit(QObject *parent)
    : StateHolder(parent)
    , m_service(AuthService::instance())
{
    // One tick per second; tick stops the timer once the count reaches zero, and onClose stops it
    // too.
    m_timer.setInterval(std::chrono::seconds(1));
    connect(&m_timer, &QTimer::timeout, this, &LoginVerificationCubit::tick);
}

void LoginVerificationCubit::open(const QVariant &pageArguments)
{
    // The arguments are read only on the first open, so reopening keeps the number. A missing
    // number makes login and resend do nothing.
    if (!m_argumentsRead) {
        m_argumentsRead = true;
        m_phoneNumber = LoginVerificationScreenArguments::phoneNumberOf(pageArguments);
        Q_EMIT phoneNumberChanged();
    }
    // Unlike the sign-in screen, the effect here uses a transparent tint.
    WindowEffects::instance().setEffect(WindowEffects::Effect::Aero, Qt::transparent, true);
    init(m_phoneNumber);
}

void LoginVerificationCubit::login(const QString &code)
{
    if (m_phoneNumber)
        verifyCode(*m_phoneNumber, code);
}

void LoginVerificationCubit::resend()
{
    // Resend is ignored while the countdown locks it.
    if (m_phoneNumber && !state().isResendLocked())
        sendVerificationCode(*m_phoneNumber, true);
}

void LoginVerificationCubit::init(const std::optional<QString> &phoneNumber)
{
    // The visit is tracked even without a number, but then no code is requested.
    m_service.trackScreenOpen();
    if (!phoneNumber)
        return;
    // The sign-in screen has just had a code sent to this number: that code stands (a second request
    // would send a second text and void the first), and the countdown runs from its request.
    if (const int secondsLeft = secondsUntilResend(*phoneNumber); secondsLeft > 0) {
        _startTimer(secondsLeft);
        publish(LoginVerificationState::codeSent(*phoneNumber, secondsLeft));
        return;
    }
    sendVerificationCode(*phoneNumber);
}

int LoginVerificationCubit::secondsUntilResend(const QString &phoneNumber) const
{
    // No request on record means there is nothing to wait for.
    const std::optional<DateTime> requested = m_service.lastCodeRequest(phoneNumber);
    if (!requested)
        return 0;
    const int64_t elapsed = Clock::now().differenceInMicroseconds(*requested);
    if (elapsed < 0) // the clock was set back: the request's age is unknown
        return 0;
    // Whole seconds elapsed are subtracted: 15,500,000 microseconds counts as 15, giving
    // resendWaitSeconds minus 15. At or past the wait the result is 0.
    return int(std::max<int64_t>(0, resendWaitSeconds - elapsed / 1'000'000));
}

void LoginVerificationCubit::sendVerificationCode(const QString &phoneNumber, bool resendCode)
{
    // A locked resend flashes an error with the seconds left, then republishes the locked state so
    // the countdown and form come back.
    if (state().isResendLocked()) {
        const LoginVerificationState locked = state();
        publish(LoginVerificationState::error(QStringLiteral("We can send another code in ")
            + NumberFormat::qGrouped(locked.secondsLeft, 0) + QStringLiteral(" seconds")));
        publish(locked);
        return;
    }
    // The lock notice above still shows on a closed holder; only the request is skipped.
    if (isClosed())
        return;
    publish(LoginVerificationState::loading());
    launch(
        m_codeRequest,
        m_service.sendPhoneVerificationCode(phoneNumber),
        [this, phoneNumber, resendCode] {
            // The countdown restarts before the code-sent state is published, so the ticks refresh
            // the new state.
            _startTimer();
            // A resend confirms itself through the error path, as a notice, just before the
            // code-sent state.
            if (resendCode)
                publish(LoginVerificationState::error(QStringLiteral("New code has been sent")));
            publish(LoginVerificationState::codeSent(phoneNumber, resendWaitSeconds));
        },
        [this, phoneNumber](std::exception_ptr error) {
            QString text = failureText(error);
            if (text.contains(QStringLiteral("substring")))
                text = text.mid(11);
            const QString notice = QStringLiteral("Login Verification Error #17: ") + text;
            // With no number there is nothing to resend to, so only the notice is shown; otherwise
            // the form reopens.
            if (phoneNumber.isEmpty())
                publish(LoginVerificationState::error(notice));
            else
                reopenResend(notice, phoneNumber);
        });
}

void LoginVerificationCubit::verifyCode(const QString &phoneNumber, const QString &code)
{
    if (phoneNumber.isEmpty()) {
        publish(LoginVerificationState::error(QStringLiteral("Phone Number is missing")));
        return;
    }
    // Fewer than six characters gives a notice, then restores the code-sent state if one was
    // showing, so its countdown carries on.
    if (code.size() < 6) {
        const LoginVerificationState before = state();
        publish(LoginVerificationState::error(QStringLiteral("Please enter a valid code")));
        if (before.isCodeSent())
            publish(before);
        return;
    }
    if (isClosed())
        return;
    publish(LoginVerificationState::loading());
    launch(
        m_verification,
        m_service.verifyPhoneCode(phoneNumber, code),
        [this, phoneNumber](bool accepted) {
            // A rejected code reopens the form with zero seconds left and a prompt to request
            // another code.
            if (!accepted) {
                reopenResend(QStringLiteral("Something went wrong. Please request new code"), phoneNumber);
                return;
            }
            // The method is saved and the countdown stopped before publish raises signedIn.
            m_service.saveLoginMethod();
            m_timer.stop();
            publish(LoginVerificationState::success());
        },
        [this, phoneNumber](std::exception_ptr error) {
            reopenResend(QStringLiteral("Login Verification Error #18: ") + failureText(error), phoneNumber);
        });
}

void LoginVerificationCubit::tick()
{
    // The count falls on every tick whatever the state, but only a code-sent state is refreshed
    // with it. For example, a count of 1 becomes 0 and the timer stops.
    --m_counter;
    if (state().isCodeSent())
        publish(state().copyWith(m_counter));
    if (m_counter <= 0)
        m_timer.stop();
}

void LoginVerificationCubit::onClose()
{
    // No tick runs after the screen has gone.
    m_timer.stop();
}

void LoginVerificationCubit::publish(const LoginVerificationState &next)
{
    // A state that m_state does not take (publish returns false) raises no signal.
    if (!m_state.publish(next))
        return;
    if (next.isError())
        Q_EMIT noticeShown(next.message);
    else if (next.isSuccess())
        Q_EMIT signedIn();
}

void LoginVerificationCubit::_startTimer(int seconds)
{
    Environment::instance().appLog().d(QStringLiteral("Starting the resend countdown"));
    // The seconds are set before start, so the first tick lowers the given count.
    m_counter = seconds;
    m_timer.start();
}

void LoginVerificationCubit::reopenResend(const QString &notice, const QString &phoneNumber)
{
    publish(LoginVerificationState::error(notice));
    // A code-sent state with zero seconds left, so the form returns with nothing to wait for.
    publish(LoginVerificationState::codeSent(phoneNumber, 0));
}
