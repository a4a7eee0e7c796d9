/*
 * On construction it installs a test-controlled connectivity source and keeps a raw pointer to it
 * after handing ownership to the ConnectivityManager. It signs in and out through the secure token
 * store.
 */
#include "session_hooks.h"

#include "app/platform/connectivity/connectivity_manager.h"
#include "app/utils/token_storage.h"

SessionHooks::SessionHooks(QObject *parent)
    : QObject(parent)
{
    auto source = std::make_unique<ConnectivitySource>();
    // The pointer is taken before the move, because `source` is empty afterwards.
    m_source = source.get();
    ConnectivityManager::instance().replaceSource(std::move(source));
}

void SessionHooks::signIn()
{
    SecureStorageTokenStorage().saveToken(QStringLiteral("view-test-token")); // the test store answers at once
}

void SessionHooks::signOut()
{
    SecureStorageTokenStorage().deleteToken();
}

void SessionHooks::loseConnection()
{
    Q_EMIT m_source->changed({ ConnectivitySource::Kind::None });
}
