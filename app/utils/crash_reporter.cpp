/*
 * Keeps captured errors in a bounded in-memory list behind one mutex, tagging each with the user
 * last given to setUser at the moment it is recorded. Both capture overloads build a Report and
 * pass it to record, which drops the oldest entry past the limit and echoes a console line.
 * Reports hands out a copy, so callers never touch the guarded list.
 */
#include "app/utils/crash_reporter.h"

#include "app/core/console.h"
#include "app/core/errors.h"

CrashReporter &CrashReporter::instance()
{
    static CrashReporter reporter;
    return reporter;
}

void CrashReporter::init(const QString &dsn, double tracesSampleRate)
{
    std::lock_guard lock(m_mutex);
    m_dsn = dsn;
    m_tracesSampleRate = tracesSampleRate;
}

QString CrashReporter::dsn() const
{
    std::lock_guard lock(m_mutex);
    return m_dsn;
}

double CrashReporter::tracesSampleRate() const
{
    std::lock_guard lock(m_mutex);
    return m_tracesSampleRate;
}

void CrashReporter::setUser(const QString &id, const QString &email)
{
    std::lock_guard lock(m_mutex);
    m_userId = id;
    m_userEmail = email;
}

void CrashReporter::capture(const std::exception &error, const QString &stackTrace)
{
    record(
        { QString::fromStdString(errorTypeName(error)), QString::fromStdString(errorText(error)), stackTrace, {}, {} });
}

void CrashReporter::capture(std::exception_ptr error, const QString &stackTrace)
{
    try {
        // Rethrowing is the only way to look inside an exception_ptr; anything not derived from
        // std::exception gets a generic type and message.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        capture(e, stackTrace);
    } catch (...) {
        record({ QStringLiteral("unknown"), QStringLiteral("Unknown error"), stackTrace, {}, {} });
    }
}

void CrashReporter::record(Report report)
{
    {
        std::lock_guard lock(m_mutex);
        report.userId = m_userId;
        report.userEmail = m_userEmail;
        m_reports.push_back(report);
        if (m_reports.size() > maxKept)
            m_reports.pop_front();
    }
    // The console line is written after the lock is released, from the local report, which
    // push_back copied into the list.
    consoleLine(QStringLiteral("Crash report recorded: ") + report.type + QStringLiteral(": ") + report.message);
}

std::vector<CrashReporter::Report> CrashReporter::reports() const
{
    std::lock_guard lock(m_mutex);
    return { m_reports.begin(), m_reports.end() };
}

void CrashReporter::clearReports()
{
    std::lock_guard lock(m_mutex);
    m_reports.clear();
}
