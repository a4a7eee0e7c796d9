#pragma once

#include "app/utils/secure_store.h"

// The platform's keychain through QtKeychain (Credential Manager on Windows, the Secret Service on
// Linux). Once a write fails, entries are kept in memory for the rest of the session: never in clear
// on disk.
class KeychainSecureStore : public SecureStore
{
protected:
    QCoro::Task<std::optional<QString>> readEntry(QString key) override;
    QCoro::Task<void> writeEntry(QString key, QString value) override;
    QCoro::Task<void> removeEntry(QString key) override;

private:
    bool m_sessionOnly = false;
    QHash<QString, QString> m_session;
};
