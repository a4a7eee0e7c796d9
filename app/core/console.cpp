#include "app/core/console.h"

#include <cstdio>

namespace
{
ConsoleSink &currentSink()
{
    static ConsoleSink sink;
    return sink;
}
} // namespace

void consoleLine(const QString &line)
{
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
    return std::exchange(currentSink(), std::move(sink));
}
