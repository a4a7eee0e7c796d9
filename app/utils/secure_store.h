#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// The platform's secure credential store: one text entry per key. Access is asynchronous; a copy of
// every entry that was read, written or removed through this object is kept in memory, so callers that
// must answer at once (the login check) can ask known() without waiting. Failures are exceptions.
class SecureStore
{
public:
    virtual ~SecureStore() = default;

    // The process-wide store: the platform's keychain unless replaced.
    static SecureStore &instance();
    // Installs another store (tests use an in-memory one) and returns the previous one.
    static std::unique_ptr<SecureStore> replaceInstance(std::unique_ptr<SecureStore> store);

    // nullopt when the entry does not exist.
    QCoro::Task<std::optional<QString>> read(QString key);
    QCoro::Task<void> write(QString key, QString value);
    QCoro::Task<void> remove(QString key);

    // The entry as last read, written or removed here; nullopt when it is absent or was never touched.
    std::optional<QString> known(const QString &key) const;

protected:
    virtual QCoro::Task<std::optional<QString>> readEntry(QString key) = 0;
    virtual QCoro::Task<void> writeEntry(QString key, QString value) = 0;
    virtual QCoro::Task<void> removeEntry(QString key) = 0;

private:
    QHash<QString, std::optional<QString>> m_known;
};
