#pragma once

#include <QCoro/QCoroTask>

// The Google Sign-In client. Sign-in with Google is not offered on this platform, so signing out only
// has to succeed; it sends nothing.
class GoogleSignIn
{
public:
    static GoogleSignIn &instance();
    QCoro::Task<void> signOut();

private:
    GoogleSignIn() = default;
};
