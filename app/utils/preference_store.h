#pragma once

#include "app/utils/file_layer.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVariant>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The persistent key-value store for preferences (text, boolean, integer and text-list values). Values
// keep their type: reading a key as another type gives nothing.
//
// The values in memory are the truth for this instance of the app: a write is seen by every later read at
// once, and the file is written behind it on a thread of the store's own (writes close together share one
// save), so the calling thread never waits for the disk. `flush()` waits until the file holds every write;
// the application's quit and the store's end first try again what a failed save left, then wait (at most
// a few seconds at quit).
//
// Several instances of the app may share the file. A save writes only this store's own changes (the keys
// it set and removed since its last good save) over the file as it is at that moment, under a lock file
// beside it ("<file>.lock"), so one window never undoes another's changes. What another window saved is
// not taken into memory: a session's values change only by its own writes (the other window's values
// are read at the next start).
//
// A save writes the whole file anew beside the old one ("<file>.saving-<random>") and puts it in its place
// only once every byte is on the disk, so a full or read-only disk leaves the old file whole; such files
// left by a killed save are removed at the next start. A failed save is told once (see onSaveFailure) and
// tried again with the next change and at the end. A file that is there but cannot be read, or is not a
// regular file, is never replaced: saves fail and say so. A file that does not read whole (cut, or not a
// preference file at all) keeps the preferences that do read; it is copied beside it once ("<file>.damaged-
// <UTC time>"), its readable part is saved in its place, and the damage is told once (see onDamagedFile).
// While no copy can be written, or the lock cannot be taken, it stays as it is, saves fail, and the damage
// is told with the file's own path.
class PreferenceStore
{
public:
    // The user's store in the platform's usual place.
    PreferenceStore();
    // A store in the given file (tests, portable installs), written through `files`. A save waits at most
    // `lockWait` for another instance's save to let go of the file, then fails.
    explicit PreferenceStore(const QString &filePath,
        std::shared_ptr<FileLayer> files = FileLayer::local(),
        std::chrono::milliseconds lockWait = std::chrono::seconds(5));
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
    // The key and every key below it; an empty key is every key (in the file too, other windows' as well).
    void remove(const QString &key);
    void clear();

    // Returns once every write made before the call has been saved, or has failed to be.
    void flush();

    // Why the last save failed; nothing while saves succeed. Any thread.
    std::optional<QString> saveFailure() const;
    // `handler` gets the reason when a save fails after one that did not, on the store's thread (a store
    // that keeps failing tells once); a failure from before the call is handed to it at once.
    void onSaveFailure(std::function<void(const QString &reason)> handler);
    // `handler` gets, once, where the bytes of a file that did not read whole are kept: the file itself
    // while no copy could be made, and again its copy once one is. On the store's thread, or at once when
    // that was found before the call.
    void onDamagedFile(std::function<void(const QString &copyPath)> handler);

private:
    using Entries = QMap<QString, QVariant>;
    // The newest change of one key that the file may not hold yet: the removal of the key with every key
    // below it, a value of a type, or both (a removal and then a value).
    struct Change {
        quint64 serial = 0;
        bool removed = false;
        std::optional<QString> type;
        QVariant value;
    };
    using Changes = QMap<QString, Change>;
    // Something the store's thread tells once to a handler; one from before the handler came is kept.
    struct Notice {
        std::optional<QString> reason;
        bool told = false;
        std::function<void(const QString &)> handler;
        // Keeps `why`; gives the handler to call with it when nothing was told yet.
        std::function<void(const QString &)> tell(const QString &why);
    };

    std::optional<QVariant> read(const QString &key, const char *type) const;
    void change(const QString &key, std::optional<QString> type, const QVariant &value = {});
    void load();
    void scheduleSave();
    void requestSave(); // with m_lock held
    void saveWhilePending();
    std::optional<QString> save(const Changes &changes);
    std::optional<QString> keepDamagedCopy(const QByteArray &text, QString &copyPath) const;
    std::optional<QString> takeLock(std::unique_ptr<FileLayer::Lock> &lock) const;
    void tellDamage(const QString &keptAt);
    void removeLeftovers();
    void saveBeforeEnd(std::optional<std::chrono::milliseconds> wait);
    void listen(Notice &notice, std::function<void(const QString &)> handler);

    QString m_filePath;
    std::shared_ptr<FileLayer> m_files;
    Entries m_entries; // the file's own keys ("<key>/type", "<key>/value") and values, as this window sees them
    mutable QMutex m_lock; // guards what the saving thread shares: the members below
    Changes m_changes;
    quint64 m_serial = 0; // of the newest change
    bool m_rewrite = false; // the file holds damage: saved again even without a change
    bool m_pending = false;
    bool m_saving = false;
    const std::chrono::milliseconds m_lockWait;
    Notice m_saveFailure;
    Notice m_damagedFile;
    QObject m_quitWatch;
    QThreadPool m_writer; // last: its end waits for the save under way
};
