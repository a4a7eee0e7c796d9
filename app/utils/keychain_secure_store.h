#pragma once

#include "app/utils/secure_store.h"

#include <chrono>

// The platform's keychain through QtKeychain (Credential Manager on Windows, the Secret Service on
// Linux). Once a write or a removal fails, entries are kept in memory for the rest of the session:
// never in clear on disk. A keychain job that does not end within the job limit (a backend that never
// answers) is left behind: the in-memory copy answers for it, and the store keeps to memory from then on.
class KeychainSecureStore : public SecureStore
{
public:
    explicit KeychainSecureStore(
        QString service = QStringLiteral("Orvantis"), std::chrono::milliseconds jobLimit = std::chrono::seconds(10));

protected:
    QCoro::Task<std::optional<QString>> readEntry(QString key) override;
    QCoro::Task<void> writeEntry(QString key, QString value) override;
    QCoro::Task<void> removeEntry(QString key) override;

private:
    void keepInMemory(const QString &reason);

    QString m_service;
    std::chrono::milliseconds m_jobLimit;
    bool m_sessionOnly = false;
    QHash<QString, QString> m_session;
};
