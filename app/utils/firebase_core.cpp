/*
 * Remembers the default app's options after checking that an API key, app id and project id are
 * set. A second call or an empty option throws before anything is stored.
 */
#include "app/utils/firebase_core.h"

#include "app/core/errors.h"

FirebaseCore &FirebaseCore::instance()
{
    static FirebaseCore core;
    return core;
}

QCoro::Task<void> FirebaseCore::initializeApp(FirebaseOptions options)
{
    if (m_options)
        throw PlainException("[core/duplicate-app] A Firebase App named \"[DEFAULT]\" already exists");
    if (options.apiKey.isEmpty() || options.appId.isEmpty() || options.projectId.isEmpty())
        throw PlainException("[core/invalid-options] The Firebase options need an API key, an app id and a project id");
    m_options = std::move(options);
    co_return;
}
