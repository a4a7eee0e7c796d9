#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVariant>
#include <optional>

// The persistent key-value store for preferences (text, boolean, integer and text-list values). Values
// keep their type: reading a key as another type gives nothing.
//
// The values in memory are the truth: a write is seen by every later read at once, and the file is
// written behind it on a thread of the store's own (writes close together share one save), so the
// calling thread never waits for the disk. `flush()` waits until the file holds every write; the
// application's quit and the store's end both flush.
class PreferenceStore
{
public:
    // The user's store in the platform's usual place.
    PreferenceStore();
    // A store in the given file (tests, portable installs).
    explicit PreferenceStore(const QString &filePath);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore &) = delete;
    PreferenceStore &operator=(const PreferenceStore &) = delete;

    std::optional<QString> getString(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<int64_t> getInt(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;
    bool containsKey(const QString &key) const;

    void setString(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void setInt(const QString &key, int64_t value);
    void setStringList(const QString &key, const QStringList &value);
    void remove(const QString &key);
    void clear();

    // Returns once the file holds every write made before the call.
    void flush();

private:
    using Entries = QMap<QString, QVariant>;

    std::optional<QVariant> read(const QString &key, const char *type) const;
    void write(const QString &key, const char *type, const QVariant &value);
    void scheduleSave();
    void saveWhilePending();

    QString m_filePath;
    Entries m_entries; // the settings' own keys ("<key>/type", "<key>/value") and values
    QMutex m_pendingLock;
    std::optional<Entries> m_pending; // the newest entries not yet handed to the file
    bool m_saving = false;
    QObject m_quitWatch;
    QThreadPool m_writer; // last: its end waits for the save under way
};
