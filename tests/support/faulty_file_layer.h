#pragma once

#include "app/utils/file_layer.h"

#include <QStringList>
#include <atomic>
#include <memory>

// The machine's file system with the faults of a bad disk, changeable at any time: only so many bytes
// left (a write that reaches the end writes what fits, as a full disk's short write does, and the next
// fails with "No space left on device"), a folder in which no file may be made, files that may not be
// replaced (made read-only by the user, in a folder that may be written), or files that may not be read
// ("Permission denied"). A lock file is a file made like any other: a full disk (no byte left) or a folder
// in which no file may be made refuses it; otherwise it is a real lock on the machine's file system.
class FaultyFileLayer : public FileLayer
{
public:
    static constexpr qint64 unlimited = -1;

    // Bytes that new files may still take, over all of them; `unlimited` for a disk with room.
    void setFreeBytes(qint64 bytes) { m_freeBytes = bytes; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    void setFilesReadOnly(bool readOnly) { m_filesReadOnly = readOnly; }
    void setUnreadable(bool unreadable) { m_unreadable = unreadable; }
    // Files made so far.
    int created() const { return m_created; }

    std::optional<QByteArray> read(const QString &path, QString &error) override;
    std::unique_ptr<Output> create(const QString &path, QString &error) override;
    bool replace(const QString &from, const QString &to, QString &error) override;
    void remove(const QString &path) override;
    std::unique_ptr<Lock> lock(const QString &path, std::chrono::milliseconds wait, LockRefusal &refusal) override;

private:
    class LimitedOutput;

    std::atomic<qint64> m_freeBytes = unlimited;
    std::atomic<bool> m_readOnly = false;
    std::atomic<bool> m_filesReadOnly = false;
    std::atomic<bool> m_unreadable = false;
    std::atomic<int> m_created = 0;
};
