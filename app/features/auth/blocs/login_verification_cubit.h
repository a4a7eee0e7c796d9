#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/auth/blocs/login_verification_state.h"
#include "app/features/auth/services/login_verification_service.h"

#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The code-verification screen's holder: the number the screen was opened with, the code requests
// with the 59 seconds after each successful one during which no new code can be asked for, and the
// verification. Closing it stops the countdown; results that arrive after that are dropped.
class LoginVerificationCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoginVerificationState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool hasPhoneNumber READ hasPhoneNumber NOTIFY phoneNumberChanged)

public:
    static constexpr int resendWaitSeconds = 59;

    explicit LoginVerificationCubit(QObject *parent = nullptr);

    const LoginVerificationState &state() const { return m_state.get(); }
    bool hasPhoneNumber() const { return m_phoneNumber.has_value(); }

    // The screen opens with its page arguments: takes the number from them (the first time only), sets
    // the window's effect and runs init with the number.
    Q_INVOKABLE void open(const QVariant &pageArguments);
    // The login button: verifies the code when there is a number.
    Q_INVOKABLE void login(const QString &code);
    // The resend button: requests a new code when there is a number and the resend is open.
    Q_INVOKABLE void resend();

    // Records the screen's opening, then requests a code when there is a number (an empty one too),
    // unless the server accepted a code request for that number less than the resend wait ago: then
    // that code stands and the countdown runs on from its request.
    void init(const std::optional<QString> &phoneNumber);
    // Requests a code unless the resend is locked (then says how long to wait). A failure becomes a
    // notice and opens the resend at once.
    void sendVerificationCode(const QString &phoneNumber, bool resendCode = false);
    // Verifies a code of at least 6 characters; on success the session is stored, the countdown stops
    // and signedIn follows.
    void verifyCode(const QString &phoneNumber, const QString &code);

    // One second of the countdown; the countdown's timer calls it.
    void tick();
    bool isCountdownRunning() const { return m_timer.isActive(); }

Q_SIGNALS:
    void phoneNumberChanged();
    // A notice for the snack bar (every error state's message).
    void noticeShown(const QString &message);
    // The code was accepted and the session stored.
    void signedIn();

protected:
    void onClose() override;

private:
    void publish(const LoginVerificationState &next);
    // Seconds of the resend wait left after the last accepted code request for the number; 0 when
    // there was none.
    int secondsUntilResend(const QString &phoneNumber) const;
    void _startTimer(int seconds = resendWaitSeconds);
    // Publishes a notice and then the state that opens the resend at once.
    void reopenResend(const QString &notice, const QString &phoneNumber);

    StateCell<LoginVerificationState> m_state { *this };
    LoginVerificationService m_service;
    QTimer m_timer;
    int m_counter = 0;
    std::optional<QString> m_phoneNumber;
    bool m_argumentsRead = false;
    Request m_codeRequest;
    Request m_verification;
};
