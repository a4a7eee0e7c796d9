#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

// A probe's figures over several runs, each run a process of its own (a process carries the caches,
// the heap and the singletons of its run into the next one). A run reports a figure with
// `reportFigure`; `--runs=N` makes the probe run itself N times, one after the other, passing its
// other arguments on, and print each figure's minimum, median and maximum.
namespace RepeatedRuns
{
inline void reportFigure(const char *name, double value, const char *unit = "ms")
{
    std::printf("figure %s: %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

// N from a "--runs=N" argument, which it takes out of the arguments; none when there is none.
inline std::optional<int> takeRunsArgument(int &argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) != 0)
            continue;
        const int runs = std::atoi(argv[i] + 7);
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        return std::max(runs, 1);
    }
    return std::nullopt;
}

// Runs this program `runs` times with `arguments`, echoes each run's figures, and prints every figure's
// minimum, median and maximum in the order the figures first came. Returns non-zero when a run failed.
inline int runRepeated(int runs, const QStringList &arguments)
{
    static const QRegularExpression figureLine(QStringLiteral("^figure (.+): ([-0-9.]+) (\\S+)$"));
    QStringList order;
    QMap<QString, std::vector<double>> values;
    QMap<QString, QString> units;
    int failures = 0;
    for (int run = 1; run <= runs; ++run) {
        std::printf("run %d of %d\n", run, runs);
        std::fflush(stdout);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        child.waitForFinished(-1);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            ++failures;
        for (const QByteArray &raw : child.readAllStandardOutput().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            const QRegularExpressionMatch match = figureLine.match(line);
            if (!match.hasMatch())
                continue;
            std::printf("  %s\n", raw.constData());
            const QString name = match.captured(1);
            if (!values.contains(name))
                order.append(name);
            values[name].push_back(match.captured(2).toDouble());
            units[name] = match.captured(3);
        }
        std::fflush(stdout);
    }
    std::printf("min / median / max of %d runs:\n", runs);
    for (const QString &name : order) {
        std::vector<double> sorted = values[name];
        std::sort(sorted.begin(), sorted.end());
        std::printf("%-52s %8.2f / %8.2f / %8.2f %s (%zu runs)\n",
            qPrintable(name),
            sorted.front(),
            sorted[sorted.size() / 2],
            sorted.back(),
            qPrintable(units[name]),
            sorted.size());
    }
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
} // namespace RepeatedRuns
