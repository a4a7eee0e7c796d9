#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A point in time with microsecond precision that remembers whether it is meant as UTC or as local
// time; the flag decides how it is broken down and written.
class DateTime
{
public:
    // Latest and earliest representable instants: 100,000,000 days either side of the epoch.
    static constexpr int64_t maxMicroseconds = 8'640'000'000'000'000'000;
    static constexpr int64_t microsecondsPerDay = 86'400'000'000;
    static constexpr int64_t millisecondsPerDay = 86'400'000;

    DateTime() = default;
    static DateTime fromMicroseconds(int64_t microsecondsSinceEpoch, bool isUtc);
    static DateTime fromMilliseconds(int64_t millisecondsSinceEpoch, bool isUtc);
    // Calendar fields, normalised when out of range (month 13 is January of the next year).
    static DateTime utc(int year,
        int month = 1,
        int day = 1,
        int hour = 0,
        int minute = 0,
        int second = 0,
        int millisecond = 0,
        int microsecond = 0);
    static DateTime local(int year,
        int month = 1,
        int day = 1,
        int hour = 0,
        int minute = 0,
        int second = 0,
        int millisecond = 0,
        int microsecond = 0);

    // ISO-8601 subset: "2024-03-01", "20240301T1200", "2024-03-01 12:00:00.123456+02:00", ...
    // Without a zone the result is local time; with one it is the UTC instant.
    static std::optional<DateTime> tryParse(std::string_view text);
    static std::optional<DateTime> tryParse(const char *text) { return tryParse(std::string_view(text)); }
    static std::optional<DateTime> tryParse(const QString &text) { return tryParse(text.toStdString()); }

    int64_t microsecondsSinceEpoch() const { return m_micros; }
    int64_t millisecondsSinceEpoch() const;
    bool isUtc() const { return m_isUtc; }
    DateTime toUtc() const { return fromMicroseconds(m_micros, true); }
    DateTime toLocal() const { return fromMicroseconds(m_micros, false); }

    struct Fields {
        int64_t year;
        int month, day, hour, minute, second, millisecond, microsecond;
        int weekday; // 1 = Monday ... 7 = Sunday
    };
    Fields fields() const;
    // Offset of the wall time from UTC, in seconds (0 for a UTC value), and the zone's abbreviation
    // ("EST", "CET"; "UTC" for a UTC value).
    int64_t timeZoneOffsetSeconds() const;
    std::string timeZoneName() const;
    int64_t year() const { return fields().year; }
    int month() const { return fields().month; }
    int day() const { return fields().day; }

    DateTime addMicroseconds(int64_t micros) const { return fromMicroseconds(m_micros + micros, m_isUtc); }
    DateTime addDays(int64_t days) const { return addMicroseconds(days * 86'400'000'000LL); }
    int64_t differenceInMicroseconds(const DateTime &other) const { return m_micros - other.m_micros; }

    bool isBefore(const DateTime &other) const { return m_micros < other.m_micros; }
    bool isAfter(const DateTime &other) const { return m_micros > other.m_micros; }
    // Ordering by instant, whatever the flag (equality, like the wire, also compares the flag).
    int compareTo(const DateTime &other) const { return m_micros < other.m_micros ? -1 : m_micros > other.m_micros; }

    // "2024-03-01T12:00:00.000Z"; microseconds appended when not zero; no zone for a local value.
    std::string toIso8601String() const;
    QString toIso8601() const { return QString::fromStdString(toIso8601String()); }

    friend bool operator==(const DateTime &, const DateTime &) = default;

private:
    DateTime(int64_t micros, bool utc)
        : m_micros(micros)
        , m_isUtc(utc)
    {
    }
    int64_t m_micros = 0;
    bool m_isUtc = true;
};
