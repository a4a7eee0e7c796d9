#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Where the code-verification screen stands. States compare by kind and by the fields of their kind,
// so a state equal to the current one is not published again.
struct LoginVerificationState {
    Q_GADGET
    QML_VALUE_TYPE(loginVerificationState)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isCodeSent READ isCodeSent)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(bool isSuccess READ isSuccess)
    Q_PROPERTY(QString phoneNumber MEMBER phoneNumber)
    Q_PROPERTY(int secondsLeft MEMBER secondsLeft)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool isResendLocked READ isResendLocked)
    Q_PROPERTY(QString countdownText READ countdownText)

public:
    enum class Kind { Initial, Loading, CodeSent, Error, Success };

    Kind kind = Kind::Initial;
    QString phoneNumber; // CodeSent
    int secondsLeft = 0; // CodeSent: the resend is locked while above 0
    QString message; // Error: a notice for the user

    static LoginVerificationState loading() { return { Kind::Loading, {}, 0, {} }; }
    static LoginVerificationState codeSent(QString phoneNumber, int secondsLeft)
    {
        return { Kind::CodeSent, std::move(phoneNumber), secondsLeft, {} };
    }
    static LoginVerificationState error(QString message) { return { Kind::Error, {}, 0, std::move(message) }; }
    static LoginVerificationState success() { return { Kind::Success, {}, 0, {} }; }

    // A code-sent state with the same number and other seconds left.
    LoginVerificationState copyWith(int seconds) const { return codeSent(phoneNumber, seconds); }

    bool isInitial() const { return kind == Kind::Initial; }
    bool isLoading() const { return kind == Kind::Loading; }
    bool isCodeSent() const { return kind == Kind::CodeSent; }
    bool isError() const { return kind == Kind::Error; }
    bool isSuccess() const { return kind == Kind::Success; }
    bool isResendLocked() const { return isCodeSent() && secondsLeft > 0; }
    // "00:" and the seconds left without a leading zero ("00:59" ... "00:9" ... "00:1"); empty when the
    // resend is open.
    QString countdownText() const;

    friend bool operator==(const LoginVerificationState &, const LoginVerificationState &) = default;
};
