#pragma once

#include "app/services/auth/auth_service.h"
#include "support/await_task.h"
#include "tools/demo_server/routes/demo_accounts.h"

// Signs the demo user in against the demo server the environment points at and stores the session;
// false when the server refuses.
inline bool signInDemoUser()
{
    AuthService &auth = AuthService::instance();
    const QString phone = QString::fromLatin1(DemoAccounts::demoPhone);
    awaitTask(auth.sendPhoneVerification(phone));
    const auto session = awaitTask(auth.verifyPhoneCode(QString::fromLatin1(DemoAccounts::demoCode), phone));
    if (!session)
        return false;
    awaitTask(auth.saveSession(*session));
    return true;
}
