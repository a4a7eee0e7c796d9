#include "app/features/auth/blocs/login_cubit.h"

#include "app/main/window_effects.h"
#include "app/utils/environment.h"
#include "app/utils/user_preference_keys.h"

#include <QPointer>
#include <exception>

LoginCubit::LoginCubit(QObject *parent)
    : SafeCubit(LoginState {}, parent)
{
}

QCoro::Task<void> LoginCubit::initializeScreen()
{
    QPointer self(this);
    try {
        co_await _setupWindowEffects();
        if (!self || m_service.checkExistingAuth())
            co_return;
        co_await detectCountry();
    } catch (...) {
        Environment::instance().captureException(std::current_exception());
    }
}

QCoro::Task<void> LoginCubit::detectCountry()
{
    QPointer self(this);
    const auto countryCode = co_await m_service.detectCountry();
    if (self && countryCode)
        safeEmit(LoginState::countryDetected(*countryCode));
}

QCoro::Task<void> LoginCubit::authenticateWithPhone(QString phoneNumber, QString countryCode)
{
    if (m_sendingCode)
        co_return;
    QPointer self(this);
    setSendingCode(true);
    LoginState outcome;
    try {
        safeEmit(LoginState::loading());
        const Json result = co_await m_service.authenticateWithPhoneNumber(phoneNumber, countryCode);
        if (result.value("success", false)) {
            Environment::instance().prefs().setString(UserPreferenceKeys::lastLoginMethod, QStringLiteral("phone"));
            outcome = LoginState::phoneNumberValidated(phoneNumber, countryCode);
        } else {
            outcome
                = LoginState::error(QString::fromStdString(result.value("error", "Failed to send verification code")));
        }
    } catch (...) {
        Environment::instance().captureException(std::current_exception());
        outcome = LoginState::error(QStringLiteral("Authentication failed"));
    }
    if (!self)
        co_return;
    setSendingCode(false);
    safeEmit(std::move(outcome));
}

QCoro::Task<void> LoginCubit::_setupWindowEffects()
{
    co_await WindowEffects::instance().setEffect(WindowEffects::Effect::Aero, QColor::fromRgba(0xCC222222), true);
}

void LoginCubit::setSendingCode(bool sending)
{
    if (sending == m_sendingCode)
        return;
    m_sendingCode = sending;
    Q_EMIT sendingCodeChanged();
}
