/*
 * Process-wide Firebase client; signing out only clears the kept user.
 */
#include "app/services/auth/firebase_auth.h"

FirebaseAuth &FirebaseAuth::instance()
{
    static FirebaseAuth auth;
    return auth;
}

QCoro::Task<void> FirebaseAuth::signOut()
{
    m_currentUser.reset();
    co_return;
}
