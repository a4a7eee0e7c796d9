#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class PreferenceStore;

// The preference-store copies of the user's filter sets: each value (JSON text) under its key, the time
// it was written under key + "_time" (milliseconds since the epoch, local clock) and the signed-in user
// who wrote it under key + "_user". A value counts only for the user who wrote it: another user's copy
// (or one from before copies were marked) is neither fresh nor a fallback.
class StrategyFilterCache
{
public:
    static constexpr int64_t freshForMs = 86'400'000; // 24 hours

    // Over the environment's store, for the user signed in now (none: the empty id).
    StrategyFilterCache();

    struct Entry {
        QString text;
        bool fresh = false; // written less than 24 hours ago
    };
    // The current user's copy under the key, of any age; nothing when there is none.
    std::optional<Entry> read(const QString &key) const;
    void write(const QString &key, const QString &text);
    void remove(const QString &key);

private:
    PreferenceStore *m_prefs; // the environment's, which lives for the process
    QString m_user;
};
