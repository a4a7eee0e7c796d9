/*
 * Process-wide client whose sign-out completes at once, doing nothing.
 */
#include "app/services/auth/google_sign_in.h"

GoogleSignIn &GoogleSignIn::instance()
{
    static GoogleSignIn signIn;
    return signIn;
}

QCoro::Task<void> GoogleSignIn::signOut()
{
    co_return;
}
