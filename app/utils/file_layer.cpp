#include "app/utils/file_layer.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <cerrno>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
QString systemErrorText(int code)
{
    return QString::fromStdString(std::error_code(code, std::generic_category()).message());
}

class LocalOutput : public FileLayer::Output
{
public:
    explicit LocalOutput(const QString &path)
        : m_file(path)
    {
    }

    bool open(QString &error)
    {
        // Unbuffered: each write reaches the system at once and reports what it wrote.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return true;
        error = m_file.errorString();
        return false;
    }

    qint64 write(const char *data, qint64 size) override { return m_file.write(data, size); }

    bool sync() override
    {
#if defined(Q_OS_WIN)
        const bool synced = _commit(m_file.handle()) == 0;
#else
        const bool synced = ::fsync(m_file.handle()) == 0;
#endif
        if (!synced)
            m_syncError = systemErrorText(errno);
        return synced;
    }

    bool close() override
    {
        m_file.close();
        return m_file.error() == QFileDevice::NoError;
    }

    QString errorString() const override
    {
        return m_syncError.isEmpty() ? m_file.errorString() : m_syncError;
    }

private:
    QFile m_file;
    QString m_syncError;
};

// About what QLockFile writes: its process id, application and host names.
constexpr qsizetype lockFileBytes = 128;

QString notRegularFile()
{
    return QStringLiteral("not a regular file");
}

// Opens the file for reading unless it has become something else than a regular file since it was
// looked at: without waiting, and checked on what was opened.
bool openRegular(QFile &file, QString &error)
{
#if defined(Q_OS_UNIX)
    const int handle = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        error = systemErrorText(errno);
        return false;
    }
    struct stat status;
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return false;
    }
    if (file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(handle);
#else
    if (file.open(QIODevice::ReadOnly))
        return true;
#endif
    error = file.errorString();
    return false;
}

class LocalFileLayer : public FileLayer
{
public:
    // Only a regular file (or a link to one) is opened: opening a FIFO waits for a writer, and a device
    // is no file of ours.
    std::optional<QByteArray> read(const QString &path, QString &error) override
    {
        const QFileInfo info(path);
        if (!info.exists())
            return std::nullopt;
        QFile file(path);
        if (!info.isFile() || !openRegular(file, error)) {
            if (error.isEmpty())
                error = notRegularFile();
            return std::nullopt;
        }
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            error = file.errorString();
            return std::nullopt;
        }
        return bytes;
    }

    std::unique_ptr<Output> create(const QString &path, QString &error) override
    {
        auto output = std::make_unique<LocalOutput>(path);
        if (!output->open(error))
            return nullptr;
        return output;
    }

    bool replace(const QString &from, const QString &to, QString &error) override
    {
        // A rename needs only the folder's permission; the file's own is the user's word that it stays.
        const QFileInfo target(to);
        if (target.exists() && !target.isWritable()) {
            error = systemErrorText(EACCES);
            return false;
        }
        std::error_code failure;
        std::filesystem::rename(
            std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()), failure);
        if (failure)
            error = QString::fromStdString(failure.message());
        return !failure;
    }

    void remove(const QString &path) override { QFile::remove(path); }

    std::unique_ptr<Lock> lock(const QString &path, std::chrono::milliseconds wait, LockRefusal &refusal) override
    {
        auto lock = std::make_unique<LocalLock>(path);
        if (lock->file.tryLock(wait))
            return lock;
        refusal.heldElsewhere = lock->file.error() == QLockFile::LockFailedError;
        if (!refusal.heldElsewhere)
            refusal.reason = whyNoFileIsMade(path);
        return nullptr;
    }

private:
    struct LocalLock : Lock {
        explicit LocalLock(const QString &path)
            : file(path)
        {
        }
        QLockFile file;
    };

    // QLockFile does not say why it could not make or write its file: a file of the same size made beside
    // it (and removed) meets the same refusal and names it.
    QString whyNoFileIsMade(const QString &lockPath)
    {
        QString temporary;
        if (std::optional<QString> failure
            = writeTemporary(*this, lockPath, QByteArray(lockFileBytes, '\n'), temporary))
            return *failure;
        remove(temporary);
        return QStringLiteral("the lock file could not be made");
    }
};
} // namespace

std::shared_ptr<FileLayer> FileLayer::local()
{
    static const auto layer = std::make_shared<LocalFileLayer>();
    return layer;
}

std::optional<QString> writeTemporary(
    FileLayer &files, const QString &path, const QByteArray &content, QString &temporary)
{
    // A name of its own, so that two processes saving at once never write into one file.
    temporary = path + QStringLiteral(".saving-") + QString::number(QRandomGenerator::global()->generate64(), 36);
    QString error;
    std::unique_ptr<FileLayer::Output> output = files.create(temporary, error);
    if (!output)
        return error;
    const auto fail = [&](QString reason) {
        output.reset();
        files.remove(temporary);
        return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
    };
    for (qint64 done = 0; done < content.size();) {
        const qint64 written = output->write(content.constData() + done, content.size() - done);
        if (written <= 0)
            return fail(output->errorString());
        done += written;
    }
    if (!output->sync() || !output->close())
        return fail(output->errorString());
    return std::nullopt;
}

std::optional<QString> writeWholeFile(FileLayer &files, const QString &path, const QByteArray &content)
{
    QString temporary;
    if (std::optional<QString> failure = writeTemporary(files, path, content, temporary))
        return failure;
    QString error;
    if (!files.replace(temporary, path, error)) {
        files.remove(temporary);
        return error.isEmpty() ? QStringLiteral("Unknown error") : error;
    }
    return std::nullopt;
}
