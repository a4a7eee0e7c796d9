/*
 * Fills the singleton's zone list from QTimeZone when load is awaited; an empty system list throws
 * and leaves the earlier list untouched.
 */
#include "app/utils/time_zone_database.h"

#include "app/core/errors.h"

#include <QTimeZone>

TimeZoneDatabase &TimeZoneDatabase::instance()
{
    static TimeZoneDatabase database;
    return database;
}

QCoro::Task<void> TimeZoneDatabase::load()
{
    QByteArrayList ids = QTimeZone::availableTimeZoneIds();
    if (ids.isEmpty())
        throw PlainException("The time-zone database holds no zones");
    m_zoneIds = std::move(ids);
    co_return;
}
