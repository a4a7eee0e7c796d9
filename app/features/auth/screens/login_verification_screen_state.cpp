/*
 * Joins the verification page to its holder: the first open reads the number, and every open
 * re-applies the window effect and runs the holder's init. login and resend reach the holder only
 * when a number was read, and the holder's states come back through onStateChanged, which turns an
 * error into a notice and success into signedIn.
 */
#include "app/features/auth/screens/login_verification_screen_state.h"

#include "app/features/auth/screens/login_verification_screen_arguments.h"
#include "app/main/window_effects.h"

LoginVerificationScreenState::LoginVerificationScreenState(QObject *parent)
    : QObject(parent)
{
}

void LoginVerificationScreenState::setCubit(LoginVerificationCubit *cubit)
{
    if (cubit == m_cubit)
        return;
    disconnect(m_stateConnection);
    m_cubit = cubit;
    if (cubit) {
        m_stateConnection
            = connect(cubit, &StateHolder::stateChanged, this, &LoginVerificationScreenState::onStateChanged);
    }
    Q_EMIT cubitChanged();
}

void LoginVerificationScreenState::open(const QVariant &pageArguments)
{
    // Later opens keep the first number even when they bring other arguments.
    if (!m_argumentsRead) {
        m_argumentsRead = true;
        m_phoneNumber = LoginVerificationScreenArguments::phoneNumberOf(pageArguments);
        Q_EMIT phoneNumberChanged();
    }
    WindowEffects::instance().setEffect(WindowEffects::Effect::Aero, Qt::transparent, true);
    if (m_cubit)
        m_cubit->init(m_phoneNumber); // not awaited: its progress arrives as states
}

void LoginVerificationScreenState::login(const QString &code)
{
    if (m_cubit && m_phoneNumber)
        m_cubit->verifyCode(*m_phoneNumber, code);
}

void LoginVerificationScreenState::resend()
{
    // The lock is read from the holder's current state, so a running countdown blocks the request
    // here as well.
    if (m_cubit && m_phoneNumber && !m_cubit->state().isResendLocked())
        m_cubit->sendVerificationCode(*m_phoneNumber, true);
}

void LoginVerificationScreenState::close()
{
    if (m_cubit)
        m_cubit->close();
}

void LoginVerificationScreenState::onStateChanged()
{
    const LoginVerificationState &state = m_cubit->state();
    // Loading, code-sent and initial states emit nothing.
    if (state.isError())
        Q_EMIT noticeShown(state.message);
    else if (state.isSuccess())
        Q_EMIT signedIn();
}
