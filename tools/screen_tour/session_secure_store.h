#pragma once

#include "app/utils/secure_store.h"

#include <QHash>

// Keeps the tour's sign-in in memory: the demo user's token never reaches the machine's keychain, and a
// machine without one (no Secret Service) needs nothing more.
class SessionSecureStore : public SecureStore
{
protected:
    QCoro::Task<std::optional<QString>> readEntry(QString key) override
    {
        co_return m_entries.contains(key) ? std::optional(m_entries.value(key)) : std::nullopt;
    }
    QCoro::Task<void> writeEntry(QString key, QString value) override
    {
        m_entries.insert(key, value);
        co_return;
    }
    QCoro::Task<void> removeEntry(QString key) override
    {
        m_entries.remove(key);
        co_return;
    }

private:
    QHash<QString, QString> m_entries;
};
