#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <unistd.h>

// The processor time the calling process's threads have used, in seconds: all of them, and those that
// draw the window (Qt Quick's render thread and the software rasteriser's workers, "llvmpipe-N").
// Linux only; a thread that ended no longer counts.
struct ProcessCpu {
    double totalSeconds = 0;
    double drawingSeconds = 0;

    static ProcessCpu now()
    {
        ProcessCpu cpu;
        const double tick = double(sysconf(_SC_CLK_TCK));
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
            if (open < 0 || close < open)
                continue;
            const QByteArray name = line.mid(open + 1, close - open - 1);
            // After the name: state (field 3) ... utime (14) and stime (15).
            const QList<QByteArray> fields = line.mid(close + 2).split(' ');
            if (fields.size() < 13)
                continue;
            const double seconds = (fields[11].toDouble() + fields[12].toDouble()) / tick;
            cpu.totalSeconds += seconds;
            if (name.startsWith("llvmpipe") || name == "QSGRenderThread")
                cpu.drawingSeconds += seconds;
        }
        return cpu;
    }
};
