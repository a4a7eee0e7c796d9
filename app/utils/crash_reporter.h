#pragma once

#include <QString>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

// The crash-report layer. It keeps each captured error with its context on this machine (the most
// recent ones in memory, and a line on the console); nothing is sent to any service.
class CrashReporter
{
public:
    struct Report {
        QString type;
        QString message;
        QString stackTrace;
        QString userId;
        QString userEmail;
    };

    static CrashReporter &instance();

    // Configured once at start-up; the DSN names the project a real client would report to.
    void init(const QString &dsn, double tracesSampleRate);
    QString dsn() const;
    double tracesSampleRate() const;

    void setUser(const QString &id, const QString &email);
    void capture(const std::exception &error, const QString &stackTrace = {});
    void capture(std::exception_ptr error, const QString &stackTrace = {});

    std::vector<Report> reports() const;
    void clearReports();

private:
    CrashReporter() = default;
    void record(Report report);

    static constexpr size_t maxKept = 100;
    mutable std::mutex m_mutex;
    QString m_dsn;
    double m_tracesSampleRate = 0;
    QString m_userId;
    QString m_userEmail;
    std::deque<Report> m_reports;
};
