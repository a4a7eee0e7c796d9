#pragma once

#include <QByteArray>
#include <QFile>

// The calling process's memory as Linux counts it, in MB: resident in all, its anonymous part (the
// heap; what freeing can give back) and the peak resident since the last resetPeak().
struct ProcessMemory {
    double residentMb = 0;
    double anonymousMb = 0;
    double peakMb = 0;

    static ProcessMemory now()
    {
        ProcessMemory memory;
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return memory;
        const auto mb = [](const QByteArray &line) {
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
        };
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                memory.residentMb = mb(line);
            else if (line.startsWith("RssAnon:"))
                memory.anonymousMb = mb(line);
            else if (line.startsWith("VmHWM:"))
                memory.peakMb = mb(line);
        }
        return memory;
    }

    static void resetPeak()
    {
        QFile refs(QStringLiteral("/proc/self/clear_refs"));
        if (refs.open(QIODevice::WriteOnly))
            refs.write("5");
    }
};
