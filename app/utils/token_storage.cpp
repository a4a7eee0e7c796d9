#include "app/utils/token_storage.h"

#include "app/utils/environment.h"
#include "app/utils/secure_store.h"

const QString SecureStorageTokenStorage::tokenKey = QStringLiteral("user_access_token_nodejs");

namespace
{
bool present(const std::optional<QString> &token)
{
    return token && !token->isEmpty();
}

// Takes out a token that an earlier installation left in the preferences, in clear: it leaves the
// preference file in every case.
std::optional<QString> takeLegacyToken(const QString &key)
{
    Environment &environment = Environment::instance();
    if (!environment.isInitialized())
        return std::nullopt;
    PreferenceStore &prefs = environment.prefs();
    if (!prefs.containsKey(key))
        return std::nullopt;
    std::optional<QString> legacy;
    try {
        legacy = prefs.getString(key);
    } catch (...) {
        // Not a text: nothing to move, but it goes all the same.
    }
    prefs.remove(key);
    return present(legacy) ? legacy : std::nullopt;
}

QCoro::Task<std::optional<QString>> readOrMigrate()
{
    const QString key = SecureStorageTokenStorage::tokenKey;
    std::exception_ptr unreadable;
    std::optional<QString> token;
    try {
        token = co_await SecureStore::instance().read(key);
    } catch (...) {
        unreadable = std::current_exception();
    }
    const std::optional<QString> legacy = takeLegacyToken(key);
    if (present(token))
        co_return token; // the secure entry wins over an older copy
    if (legacy) {
        // It moves into the secure store when that takes it (the keychain, or the session's memory where no
        // keychain works); when even that fails it is gone, and the user signs in again.
        co_await SecureStore::instance().write(key, *legacy);
        co_return legacy;
    }
    if (unreadable)
        std::rethrow_exception(unreadable);
    co_return std::nullopt;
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
