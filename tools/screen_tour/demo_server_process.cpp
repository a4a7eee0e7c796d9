/*
 * Runs the demo server as a child QProcess with merged output and learns its addresses from that
 * output. readOutput, fired on readyRead, splits the bytes into lines, passes each to the log
 * callback and records the URLs that follow the two announcement prefixes. start polls until the
 * API address appears. stop, which the destructor also calls, terminates the child and escalates
 * to a kill.
 */
#include "demo_server_process.h"

#include "tour_options.h"

#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <csignal>
#include <sys/prctl.h>

DemoServerProcess::DemoServerProcess(std::function<void(const QString &line)> log)
    : m_log(std::move(log))
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // A tour that crashes or is interrupted takes its server with it.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    QObject::connect(&m_process, &QProcess::readyRead, [this] { readOutput(); });
}

DemoServerProcess::~DemoServerProcess()
{
    stop();
}

QCoro::Task<void> DemoServerProcess::start(QString program, std::chrono::milliseconds limit)
{
    // With port 0, the address is known only once the server prints it.
    m_process.start(program, { QStringLiteral("--port"), QStringLiteral("0") });
    if (!m_process.waitForStarted())
        throw TourFailure(QStringLiteral("Cannot start the demo server %1: %2").arg(program, m_process.errorString()));
    const QDeadlineTimer deadline(limit);
    while (m_apiBaseUrl.isEmpty()) {
        if (m_process.state() == QProcess::NotRunning)
            throw TourFailure(QStringLiteral("The demo server stopped before it named its address (see the log)"));
        if (deadline.hasExpired())
            throw TourFailure(QStringLiteral("The demo server did not name its address in time (see the log)"));
        // The sleep yields to the event loop, which delivers readyRead and so fills m_apiBaseUrl.
        co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    }
}

void DemoServerProcess::readOutput()
{
    m_pending += m_process.readAll();
    // A partial last line stays in m_pending until its newline arrives.
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        m_log(line);
        if (line.startsWith(QStringLiteral("Listening on ")))
            m_apiBaseUrl = line.mid(13);
        else if (line.startsWith(QStringLiteral("Correlation service on ")))
            m_correlationBaseUrl = line.mid(23);
    }
}

void DemoServerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // Allows three seconds after SIGTERM, then sends SIGKILL and waits three more.
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}
