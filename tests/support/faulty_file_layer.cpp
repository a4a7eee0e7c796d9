/*
 * Wraps the machine's file layer and adds faults set by FaultyFileLayer's flags: each call goes on
 * to FileLayer::local() unless a flag refuses it first. Outputs from create are wrapped in
 * LimitedOutput, and all of them draw on the one shared free-byte counter, so the budget spans
 * every file made.
 */
#include "faulty_file_layer.h"

#include <QFile>

namespace
{
const QString noSpace = QStringLiteral("No space left on device");
const QString permissionDenied = QStringLiteral("Permission denied");
} // namespace

class FaultyFileLayer::LimitedOutput : public FileLayer::Output
{
public:
    LimitedOutput(std::unique_ptr<Output> output, std::atomic<qint64> &freeBytes)
        : m_output(std::move(output))
        , m_freeBytes(freeBytes)
    {
    }

    qint64 write(const char *data, qint64 size) override
    {
        // Free bytes are read once per call, and only the bytes really written are subtracted.
        // With 10 free, a write of 25 passes 10 on and leaves 0, so the next write returns -1 with
        // the no-space message.
        const qint64 free = m_freeBytes;
        if (free == FaultyFileLayer::unlimited)
            return m_output->write(data, size);
        if (free == 0) {
            m_error = noSpace;
            return -1;
        }
        const qint64 written = m_output->write(data, std::min(size, free));
        if (written > 0)
            m_freeBytes -= written;
        return written;
    }

    bool sync() override { return m_output->sync(); }
    bool close() override { return m_output->close(); }
    QString errorString() const override { return m_error.isEmpty() ? m_output->errorString() : m_error; }

private:
    std::unique_ptr<Output> m_output;
    std::atomic<qint64> &m_freeBytes;
    QString m_error;
};

std::optional<QByteArray> FaultyFileLayer::read(const QString &path, QString &error)
{
    // The real read runs first, so a missing file keeps its own error; only a file that could be
    // read is reported as denied.
    std::optional<QByteArray> bytes = FileLayer::local()->read(path, error);
    if (bytes && m_unreadable) {
        error = permissionDenied;
        return std::nullopt;
    }
    return bytes;
}

std::unique_ptr<FileLayer::Output> FaultyFileLayer::create(const QString &path, QString &error)
{
    if (m_readOnly) {
        error = permissionDenied;
        return nullptr;
    }
    std::unique_ptr<Output> output = FileLayer::local()->create(path, error);
    if (!output)
        return nullptr;
    // The count grows only once the real file exists; a refused or failed create leaves it alone.
    ++m_created;
    return std::make_unique<LimitedOutput>(std::move(output), m_freeBytes);
}

bool FaultyFileLayer::replace(const QString &from, const QString &to, QString &error)
{
    // Only an existing target is protected, so a replace onto a new name still succeeds.
    if (m_filesReadOnly && QFile::exists(to)) {
        error = permissionDenied;
        return false;
    }
    return FileLayer::local()->replace(from, to, error);
}

void FaultyFileLayer::remove(const QString &path)
{
    FileLayer::local()->remove(path);
}

std::unique_ptr<FileLayer::Lock> FaultyFileLayer::lock(
    const QString &path, std::chrono::milliseconds wait, LockRefusal &refusal)
{
    // Unlimited is -1, not zero, so only a budget used up to the last byte refuses the lock.
    if (m_readOnly || m_freeBytes == 0) {
        refusal.reason = m_readOnly ? permissionDenied : noSpace;
        return nullptr;
    }
    return FileLayer::local()->lock(path, wait, refusal);
}
