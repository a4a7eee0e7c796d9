#pragma once

#include "app/services/auth/auth_service.h"
#include "app/services/user/user_service.h"
#include "app/strategies/shared/strategy_catalogue.h"
#include "bench/bench_watchlist.h"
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

// The signed-in user watches the twenty bench companies and has every searchable kind enabled.
inline void watchBenchCompaniesWithEveryKind()
{
    UserService &users = UserService::instance();
    for (const QString &ticker : benchWatchlist)
        awaitTask(users.addToWatchlist(ticker));
    QStringList kinds;
    for (const std::unique_ptr<Strategy> &strategy : StrategyCatalogue::getAllStrategies())
        kinds.append(strategy->id().value_or(QString()));
    awaitTask(users.setUserStrategies(kinds));
}

// The demo user, signed in, with the twenty bench companies watched and every searchable kind enabled;
// false when the server refuses the sign-in.
inline bool prepareDemoSearchUser()
{
    if (!signInDemoUser())
        return false;
    watchBenchCompaniesWithEveryKind();
    return true;
}
