#pragma once

#include "app/core/state_holder.h"
#include "app/features/auth/blocs/login_verification_state.h"
#include "app/features/auth/services/login_verification_service.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The code-verification screen's holder: requests codes, counts down the 59 seconds after each
// successful request during which no new code can be asked for, and verifies the code. Closing it
// stops the countdown; results that arrive after that are dropped.
class LoginVerificationCubit : public SafeCubit<LoginVerificationState>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoginVerificationState state READ state NOTIFY stateChanged)

public:
    static constexpr int resendWaitSeconds = 59;

    explicit LoginVerificationCubit(QObject *parent = nullptr);

    // Records the screen's opening, then requests a code when there is a number (an empty one too).
    QCoro::Task<void> init(std::optional<QString> phoneNumber);
    // Requests a code unless the resend is locked (then says how long to wait). Never fails: a failure
    // becomes a notice and opens the resend at once.
    QCoro::Task<void> sendVerificationCode(QString phoneNumber, bool resendCode = false);
    // Verifies a code of at least 6 characters; on success the session is stored and the countdown
    // stops. Never fails.
    QCoro::Task<void> verifyCode(QString phoneNumber, QString code);

    // One second of the countdown; the countdown's timer calls it.
    void tick();
    bool isCountdownRunning() const { return m_timer.isActive(); }

protected:
    void onClose() override;

private:
    void _startTimer();
    // Publishes a notice and then the state that opens the resend at once.
    void reopenResend(const QString &notice, const QString &phoneNumber);

    LoginVerificationService m_service;
    QTimer m_timer;
    int m_counter = 0;
};
