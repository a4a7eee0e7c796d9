// Start-up of the app against the smallest Qt Quick app (`minimal_quick_app`), both started afresh several
// times in turn: each run is a new process with a new, empty profile (so the app starts signed out and
// opens the sign-in page), against the demo server on a thread of this program. For each run it reads
// the "Startup: ..." lines of ORVANTIS_STARTUP_TRACE: when the window was first shown on the screen, when
// it painted its first frame and (the app) when the splash gave way to the sign-in page; then it prints
// each figure's minimum, median and maximum, the app's medians over the minimal app's, and the machine's
// load before and after. ORVANTIS_STARTUP_RUNS sets the runs of each program (5). Run it where a window
// can show (xvfb-run). The file cache stays as it is: "afresh" is a new process, not a cold disk.
#include "bench/demo_server_thread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
// "window shown", "first frame", "first page" -> ms after launch; the same with " (processor)" -> ms of
// processor time used by then.
using Marks = std::map<std::string, double>;

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("unknown");
}

// Starts the program with a fresh profile and reads its start-up lines until `last` came (or 30 s
// passed), then ends it.
Marks startOnce(const QString &program, const QProcessEnvironment &base, const std::string &last)
{
    static const QRegularExpression markLine(QStringLiteral(
        "^Startup: (window shown|first frame|first page) (\\d+) ms after launch(, (\\d+) ms of processor)?"));
    QTemporaryDir profile;
    QProcessEnvironment environment = base;
    for (const char *variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        environment.insert(QLatin1String(variable), profile.filePath(QLatin1String(variable)));
    environment.insert(QStringLiteral("ORVANTIS_STARTUP_TRACE"), QStringLiteral("1"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, {});
    Marks marks;
    QElapsedTimer limit;
    limit.start();
    while (!marks.contains(last) && limit.elapsed() < 30'000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        while (process.canReadLine()) {
            const QRegularExpressionMatch match = markLine.match(QString::fromUtf8(process.readLine()));
            if (!match.hasMatch())
                continue;
            marks.emplace(match.captured(1).toStdString(), match.captured(2).toDouble());
            if (match.hasCaptured(4))
                marks.emplace(match.captured(1).toStdString() + " (processor)", match.captured(4).toDouble());
        }
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return marks;
}

struct Figure {
    std::vector<double> values;
    double median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    }
};

void startup(benchmark::State &state)
{
    DemoServerThread server;
    QUrl base(QString::fromUtf8(server.baseUrl()));
    const auto beside = [&](const char *path) {
        QUrl url = base;
        url.setPath(QLatin1String(path));
        return url.toString();
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANTIS_API_BASE_URL"), QString::fromUtf8(server.baseUrl()));
    environment.insert(QStringLiteral("ORVANTIS_CORRELATION_BASE_URL"), beside("/correlation"));
    environment.insert(QStringLiteral("ORVANTIS_AI_CHAT_BASE_URL"), beside("/assistant"));
    environment.insert(QStringLiteral("ORVANTIS_IP_GEOLOCATION_URL"), beside("/api/v2/geolocation"));
    const int runs = std::max(1,
        qEnvironmentVariableIntValue("ORVANTIS_STARTUP_RUNS") > 0
            ? qEnvironmentVariableIntValue("ORVANTIS_STARTUP_RUNS")
            : 5);

    for (auto _ : state) {
        std::map<std::string, Figure> minimal, app;
        std::printf("load before: %s\n", qPrintable(loadAverage()));
        for (int run = 1; run <= runs; ++run) {
            const Marks small = startOnce(QStringLiteral(ORVANTIS_MINIMAL_QUICK_APP), environment, "first frame");
            const Marks full = startOnce(QStringLiteral(ORVANTIS_LAUNCHER), environment, "first page");
            const auto text = [](const Marks &marks, const char *name) {
                const auto found = marks.find(name);
                return found == marks.end() ? std::string("-") : std::to_string(int(found->second));
            };
            std::printf(
                "run %d: minimal app shown %s, first frame %s ms (%s ms of processor); app shown %s, first frame "
                "%s ms (%s ms of processor), sign-in page %s ms\n",
                run,
                text(small, "window shown").c_str(),
                text(small, "first frame").c_str(),
                text(small, "first frame (processor)").c_str(),
                text(full, "window shown").c_str(),
                text(full, "first frame").c_str(),
                text(full, "first frame (processor)").c_str(),
                text(full, "first page").c_str());
            std::fflush(stdout);
            for (const auto &[name, ms] : small)
                minimal[name].values.push_back(ms);
            for (const auto &[name, ms] : full)
                app[name].values.push_back(ms);
        }
        std::printf("load after: %s\n", qPrintable(loadAverage()));
        const auto report = [&](const char *who, std::map<std::string, Figure> &figures, const char *name) {
            std::vector<double> &values = figures[name].values;
            if (values.empty())
                return;
            std::sort(values.begin(), values.end());
            std::printf("%-12s %-23s min / median / max %6.0f / %6.0f / %6.0f ms (%zu runs)\n",
                who,
                name,
                values.front(),
                figures[name].median(),
                values.back(),
                values.size());
            state.counters[std::string(who) + " " + name] = figures[name].median();
        };
        for (const char *name : { "window shown", "first frame", "first frame (processor)" }) {
            report("minimal app", minimal, name);
            report("app", app, name);
            if (minimal[name].median() > 0)
                std::printf("%-12s %-23s app's median over the minimal app's: %.2fx\n",
                    "",
                    name,
                    app[name].median() / minimal[name].median());
        }
        report("app", app, "first page");
        report("app", app, "first page (processor)");
        std::fflush(stdout);
    }
}
BENCHMARK(startup)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
