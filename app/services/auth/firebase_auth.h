#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The Firebase Authentication client of the default Firebase app, as far as the app uses it. This
// machine has no Firebase SDK: nobody is ever signed in to Firebase here, and signing out sends nothing.
class FirebaseAuth
{
public:
    struct FirebaseUser {
        QString uid;
        std::optional<QString> idToken;
    };

    static FirebaseAuth &instance();

    std::optional<FirebaseUser> currentUser() const { return m_currentUser; }
    QCoro::Task<void> signOut();

private:
    FirebaseAuth() = default;
    std::optional<FirebaseUser> m_currentUser;
};
