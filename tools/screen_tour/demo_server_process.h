#pragma once

#include <QCoro/QCoroTask>
#include <QProcess>
#include <QString>
#include <chrono>
#include <functional>

// The demo server as a child process on a free loopback port. It is stopped when this object goes, and
// the system stops it too should the tour itself die.
class DemoServerProcess
{
public:
    // Each line that the server writes goes to `log`.
    explicit DemoServerProcess(std::function<void(const QString &line)> log);
    ~DemoServerProcess();
    DemoServerProcess(const DemoServerProcess &) = delete;
    DemoServerProcess &operator=(const DemoServerProcess &) = delete;

    // Starts the program and waits until it names its addresses; throws TourFailure otherwise.
    QCoro::Task<void> start(QString program, std::chrono::milliseconds limit);
    void stop();

    QString apiBaseUrl() const { return m_apiBaseUrl; }
    QString correlationBaseUrl() const { return m_correlationBaseUrl; }

private:
    void readOutput();

    std::function<void(const QString &line)> m_log;
    QProcess m_process;
    QByteArray m_pending;
    QString m_apiBaseUrl;
    QString m_correlationBaseUrl;
};
