/*
 * Decides whether an instant falls within regular US trading hours and picks the freshness limit
 * that matches.
 */
#include "app/services/market/market_hours.h"

#include <QDateTime>
#include <QTimeZone>

using namespace std::chrono_literals;

namespace MarketHours
{

bool isOpen(const DateTime &instant)
{
    static const QTimeZone newYork("America/New_York");
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(instant.millisecondsSinceEpoch(), newYork);
    // Qt numbers the days from 1 for Monday to 7 for Sunday, so a day after Friday is a weekend.
    if (local.date().dayOfWeek() > Qt::Friday)
        return false;
    const QTime time = local.time();
    // Both ends are excluded: exactly 09:30:00 and 16:00:00 count as closed.
    return time > QTime(9, 30) && time < QTime(16, 0);
}

std::chrono::milliseconds freshnessLimit(const DateTime &instant)
{
    return isOpen(instant) ? std::chrono::milliseconds(6min) : std::chrono::milliseconds(2h);
}

} // namespace MarketHours
