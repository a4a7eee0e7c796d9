#include "app/utils/token_storage.h"

#include "app/utils/environment.h"
#include "app/utils/secure_store.h"

const QString SecureStorageTokenStorage::tokenKey = QStringLiteral("user_access_token_nodejs");

namespace {
bool present(const std::optional<QString> &token)
{
    return token && !token->isEmpty();
}

QCoro::Task<std::optional<QString>> readOrMigrate()
{
    const QString key = SecureStorageTokenStorage::tokenKey;
    auto token = co_await SecureStore::instance().read(key);
    if (present(token))
        co_return token;
    PreferenceStore &prefs = Environment::instance().prefs();
    const auto legacy = prefs.getString(key);
    if (!present(legacy))
        co_return std::nullopt;
    // The preference copy goes only once the secure store holds the token.
    co_await SecureStore::instance().write(key, *legacy);
    prefs.remove(key);
    co_return legacy;
}
} // namespace

QCoro::Task<std::optional<QString>> SecureStorageTokenStorage::getToken() const
{
    try {
        co_return co_await readOrMigrate();
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<void> SecureStorageTokenStorage::saveToken(QString token) const
{
    co_await SecureStore::instance().write(tokenKey, token);
}

QCoro::Task<void> SecureStorageTokenStorage::deleteToken() const
{
    co_await SecureStore::instance().remove(tokenKey);
}

bool SecureStorageTokenStorage::hasToken()
{
    return present(SecureStore::instance().known(tokenKey));
}
