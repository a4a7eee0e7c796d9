#pragma once

#include "app/utils/file_layer.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

// The persistent key-value store for preferences (text, boolean, integer and text-list values). Values
// keep their type: reading a key as another type gives nothing.
//
// The values in memory are the truth: a write is seen by every later read at once, and the file is
// written behind it on a thread of the store's own (writes close together share one save), so the
// calling thread never waits for the disk. `flush()` waits until the file holds every write; the
// application's quit and the store's end both flush.
//
// A save writes the whole file anew beside the old one and puts it in its place only once every byte is
// on the disk, so a full or read-only disk leaves the old file whole. A failed save is told once (see
// onSaveFailure) and tried again with the next change. A file that does not read whole (cut, or not a
// preference file at all) keeps the preferences that do read; a copy of it is kept beside it (named
// "<file>.damaged-<UTC time>") before the readable part is saved in its place. A file that is there but
// cannot be read at all is never replaced: saves fail and say so.
class PreferenceStore
{
public:
    // The user's store in the platform's usual place.
    PreferenceStore();
    // A store in the given file (tests, portable installs), written through `files`.
    explicit PreferenceStore(const QString &filePath, std::shared_ptr<FileLayer> files = FileLayer::local());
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

    // Returns once every write made before the call has been saved, or has failed to be.
    void flush();

    // Why the last save failed; nothing while saves succeed. Any thread.
    std::optional<QString> saveFailure() const;
    // `handler` gets the reason when a save fails after one that did not, on the store's thread (a store
    // that keeps failing tells once); a failure from before the call is handed to it at once.
    void onSaveFailure(std::function<void(const QString &reason)> handler);

private:
    using Entries = QMap<QString, QVariant>;

    std::optional<QVariant> read(const QString &key, const char *type) const;
    void write(const QString &key, const char *type, const QVariant &value);
    void load();
    void scheduleSave();
    void saveWhilePending();

    QString m_filePath;
    std::shared_ptr<FileLayer> m_files;
    Entries m_entries; // the file's own keys ("<key>/type", "<key>/value") and values
    std::optional<QString> m_unreadable; // why the file that is there could not be read; set once, at load
    mutable QMutex m_lock; // guards what the saving thread shares: the members below
    std::optional<Entries> m_pending; // the newest entries not yet handed to the file
    bool m_saving = false;
    std::optional<QString> m_saveFailure;
    bool m_failureTold = false;
    std::function<void(const QString &)> m_failureHandler;
    QObject m_quitWatch;
    QThreadPool m_writer; // last: its end waits for the save under way
};
