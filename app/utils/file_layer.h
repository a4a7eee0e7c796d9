#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

// What saving a file needs of the file system, step by step, so that the failure of every step is seen
// (a full disk shows as a short write and then a failing one). Tests put in a layer that fails part-way.
class FileLayer
{
public:
    // A file open for writing.
    class Output
    {
    public:
        virtual ~Output() = default;
        // How many of the bytes were written, possibly fewer than given; -1 on a failure.
        virtual qint64 write(const char *data, qint64 size) = 0;
        // Returns once what was written is on the disk.
        virtual bool sync() = 0;
        virtual bool close() = 0;
        // Why the last step failed.
        virtual QString errorString() const = 0;
    };

    virtual ~FileLayer() = default;
    // The file's bytes; nothing when it cannot be read, with `error` empty when there is no such file. A
    // path that is not a regular file (a FIFO, a device) does not read: it is never opened.
    virtual std::optional<QByteArray> read(const QString &path, QString &error) = 0;
    // A new file that only the user may read and write; nothing, and `error`, when it cannot be made
    // (also when the path exists).
    virtual std::unique_ptr<Output> create(const QString &path, QString &error) = 0;
    // Puts the file `from` in the place of `to` in one step. A `to` that the user may not write is kept.
    virtual bool replace(const QString &from, const QString &to, QString &error) = 0;
    virtual void remove(const QString &path) = 0;

    // A lock that another process asking for the same lock file waits for, held while this lives.
    class Lock
    {
    public:
        virtual ~Lock() = default;
    };
    // Why a lock was not taken: another process held it all the while, or the lock file could not be made,
    // for the system's reason ("No space left on device", "Read-only file system", "Permission denied").
    struct LockRefusal {
        bool heldElsewhere = false;
        QString reason;
    };
    // Takes the lock file at `path`, waiting at most `wait` while another process holds it (a lock left by
    // a process that ended is taken at once); nothing, and `refusal`, when it cannot be taken.
    virtual std::unique_ptr<Lock> lock(const QString &path, std::chrono::milliseconds wait, LockRefusal &refusal) = 0;

    // The machine's own file system.
    static std::shared_ptr<FileLayer> local();
};

// Writes `content` whole into a new file beside `path` ("<path>.saving-<random>", named in `temporary`)
// and flushes it to the disk. On a failure the new file is removed and the reason is returned.
std::optional<QString> writeTemporary(
    FileLayer &files, const QString &path, const QByteArray &content, QString &temporary);

// Writes `content` to `path` whole or not at all: a new file beside it gets every byte (each write
// checked) and is flushed to the disk, and only then takes the place of the old one. On a failure the
// file at `path` is left as it was, the new one is removed, and the reason is returned.
std::optional<QString> writeWholeFile(FileLayer &files, const QString &path, const QByteArray &content);
