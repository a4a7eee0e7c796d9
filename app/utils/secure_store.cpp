/*
 * Holds one process-wide SecureStore, made as the keychain store on first use unless one was
 * installed, and wraps the subclass's entry calls so that each read, write or removal that
 * completes is copied into m_known for known().
 */
#include "app/utils/secure_store.h"

#include "app/utils/keychain_secure_store.h"

namespace {
std::unique_ptr<SecureStore> &current()
{
    static std::unique_ptr<SecureStore> store;
    return store;
}
} // namespace

SecureStore &SecureStore::instance()
{
    auto &store = current();
    if (!store)
        store = std::make_unique<KeychainSecureStore>();
    return *store;
}

std::unique_ptr<SecureStore> SecureStore::replaceInstance(std::unique_ptr<SecureStore> store)
{
    return std::exchange(current(), std::move(store));
}

QCoro::Task<std::optional<QString>> SecureStore::read(QString key)
{
    // When readEntry throws, the insert below never runs and the copy keeps its earlier value.
    auto value = co_await readEntry(key);
    m_known.insert(key, value);
    co_return value;
}

QCoro::Task<void> SecureStore::write(QString key, QString value)
{
    co_await writeEntry(key, value);
    m_known.insert(key, value);
}

QCoro::Task<void> SecureStore::remove(QString key)
{
    co_await removeEntry(key);
    m_known.insert(key, std::nullopt);
}

std::optional<QString> SecureStore::known(const QString &key) const
{
    return m_known.value(key);
}
