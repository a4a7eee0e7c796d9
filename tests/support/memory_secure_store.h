#pragma once

#include "app/utils/secure_store.h"

#include <stdexcept>

// A secure store in memory, for tests (they never touch the real keychain). `entries` is what the
// platform store holds; with `failing` set every operation fails, with `failingReads` only reads (as a
// keychain that cannot be read, while writes are kept for the session).
class MemorySecureStore : public SecureStore
{
public:
    QHash<QString, QString> entries;
    bool failing = false;
    bool failingReads = false;

protected:
    QCoro::Task<std::optional<QString>> readEntry(QString key) override
    {
        check();
        if (failingReads)
            throw std::runtime_error("secure store cannot be read");
        co_return entries.contains(key) ? std::optional(entries.value(key)) : std::nullopt;
    }
    QCoro::Task<void> writeEntry(QString key, QString value) override
    {
        check();
        entries.insert(key, value);
        co_return;
    }
    QCoro::Task<void> removeEntry(QString key) override
    {
        check();
        entries.remove(key);
        co_return;
    }

private:
    void check() const
    {
        if (failing)
            throw std::runtime_error("secure store unavailable");
    }
};
