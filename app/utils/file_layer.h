#pragma once

#include <QByteArray>
#include <QString>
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

    // The machine's own file system.
    static std::shared_ptr<FileLayer> local();
};

// Writes `content` to `path` whole or not at all: a new file beside it gets every byte (each write
// checked) and is flushed to the disk, and only then takes the place of the old one. On a failure the
// file at `path` is left as it was, the new one is removed, and the reason is returned.
std::optional<QString> writeWholeFile(FileLayer &files, const QString &path, const QByteArray &content);
