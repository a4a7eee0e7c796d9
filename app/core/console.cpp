#include "app/core/console.h"

#include <cstdio>
#include <mutex>

namespace
{
ConsoleSink &currentSink()
{
    static ConsoleSink sink;
    return sink;
}

// Replies are read on pool threads, which log too: one line at a time, whole.
std::mutex &consoleMutex()
{
    static std::mutex mutex;
    return mutex;
}
} // namespace

void consoleLine(const QString &line)
{
    const std::lock_guard lock(consoleMutex());
    if (const auto &sink = currentSink()) {
        sink(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

ConsoleSink setConsoleSink(ConsoleSink sink)
{
    const std::lock_guard lock(consoleMutex());
    return std::exchange(currentSink(), std::move(sink));
}
