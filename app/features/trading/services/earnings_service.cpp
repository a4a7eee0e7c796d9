/*
 * Reads a company's earnings from the market data service and turns any failure into a logged,
 * reported empty list. Static helpers then work on such a list relative to Clock::now(). They pick
 * the nearest future and past report dates, count whole days to a date, map the report-time code
 * to a label, and send the widget-viewed analytics event.
 */
#include "app/features/trading/services/earnings_service.h"

#include "app/core/clock.h"
#include "app/core/date_time.h"
#include "app/core/errors.h"
#include "app/utils/environment.h"

#include <QVariantMap>

QCoro::Task<std::vector<Earnings>> EarningsService::getEarnings(QString ticker)
{
    try {
        co_return co_await m_marketData.getEarnings(ticker);
    } catch (...) {
        // The failure is logged with the ticker and reported; control then falls through to the
        // empty result below.
        const std::exception_ptr error = std::current_exception();
        Environment &environment = Environment::instance();
        environment.appLog().e(QStringLiteral("Failed to get earnings for ") + ticker + QStringLiteral(": ")
            + QString::fromStdString(errorText(error)));
        environment.captureException(error);
    }
    co_return std::vector<Earnings> {};
}

std::optional<DateTime> EarningsService::getNextEarningsDate(const std::vector<Earnings> &earnings)
{
    const DateTime now = Clock::now();
    std::optional<DateTime> next;
    for (const Earnings &entry : earnings) {
        // Both tests are strict, so a date exactly equal to now is neither next nor previous.
        // Among equal dates, the first one met is kept.
        if (entry.date.isAfter(now) && (!next || entry.date.isBefore(*next)))
            next = entry.date;
    }
    return next;
}

std::optional<DateTime> EarningsService::getPreviousEarningsDate(const std::vector<Earnings> &earnings)
{
    const DateTime now = Clock::now();
    std::optional<DateTime> previous;
    for (const Earnings &entry : earnings) {
        if (entry.date.isBefore(now) && (!previous || entry.date.isAfter(*previous)))
            previous = entry.date;
    }
    return previous;
}

int64_t EarningsService::calculateDaysUntilEarnings(const std::optional<DateTime> &date)
{
    if (!date)
        return -1;
    // Integer division truncates the microseconds: a date 36 hours ahead gives 1, and one 20 hours
    // ahead gives 0.
    return date->differenceInMicroseconds(Clock::now()) / DateTime::microsecondsPerDay;
}

QString EarningsService::getEarningsTime(const Earnings &earnings)
{
    // A missing report time becomes empty and maps to "unknown". Upper-casing lets "bmo" match
    // "BMO".
    const QString time = earnings.reportTime.value_or(QString()).toUpper();
    if (time == QLatin1String("BMO"))
        return QStringLiteral("before_market");
    if (time == QLatin1String("AMC"))
        return QStringLiteral("after_market");
    return QStringLiteral("unknown");
}

void EarningsService::trackEarningsViewed(int64_t days, const QString &ticker)
{
    QVariantMap properties { { QStringLiteral("ticker"), ticker },
        { QStringLiteral("has_upcoming_earnings"), true },
        { QStringLiteral("days_until_earnings"), qint64(days) },
        { QStringLiteral("widget"), QStringLiteral("earnings") },
        { QStringLiteral("matomoName"), QStringLiteral("Earnings Widget") },
        { QStringLiteral("matomoAction"), QStringLiteral("view") } };
    Environment::instance().mixpanelTrack(QStringLiteral("Earnings Widget Viewed"), properties);
}
