#pragma once

#include <QByteArrayList>
#include <QCoro/QCoroTask>

// The time zones that scheduled notifications are placed in, loaded once at start-up from the system's
// zone database.
class TimeZoneDatabase
{
public:
    static TimeZoneDatabase &instance();

    // Loads every zone the system knows; fails when it knows none.
    QCoro::Task<void> load();
    bool isLoaded() const { return !m_zoneIds.isEmpty(); }
    const QByteArrayList &zoneIds() const { return m_zoneIds; }

private:
    TimeZoneDatabase() = default;
    QByteArrayList m_zoneIds;
};
