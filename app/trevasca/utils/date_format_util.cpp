/*
 * Formats a DateTime by walking a token list and appending each token's expansion, reading the
 * broken-down fields only once up front. Small helpers supply zero-padded signed numbers, the
 * 12-hour clock, the day count from new year used by the week-of-year tokens, and the signed hhmm
 * zone offset. A token that matches none of the known ones is copied unchanged, which is how
 * separators such as "-" reach the output.
 */
#include "app/trevasca/utils/date_format_util.h"

#include "app/core/date_time.h"

#include <array>
#include <cstdlib>

namespace Trevasca
{

namespace
{
// The month tables are indexed by month - 1, so the fields' month must be 1 to 12.
constexpr std::array<const char *, 12> monthNames { "January",
    "February",
    "March",
    "April",
    "May",
    "June",
    "July",
    "August",
    "September",
    "October",
    "November",
    "December" };
constexpr std::array<const char *, 12> monthShortNames {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"
};
// The day tables start on Monday and are indexed by weekday - 1, so a weekday of 1 selects
// "Monday".
constexpr std::array<const char *, 7> dayNames {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"
};
constexpr std::array<const char *, 7> dayShortNames { "Mon", "Tue", "Wed", "Thur", "Fri", "Sat", "Sun" };

// Pads the absolute value and then prefixes the sign, so -5 at width 2 gives "-05". rightJustified
// does not truncate, so 12345 at width 4 stays "12345".
QString digits(int64_t value, int width)
{
    const QString text = QString::number(std::llabs(value)).rightJustified(width, u'0');
    return value < 0 ? u'-' + text : text;
}

// Maps 0 and 12 to 12 and wraps the rest, e.g. 13 gives 1 and 23 gives 11.
int hour12(int hour)
{
    return hour % 12 == 0 ? 12 : hour % 12;
}

// Whole days elapsed since 1 January 00:00 of the same year, in the value's own zone.
int64_t daysIntoYear(const DateTime &time, int64_t year)
{
    // The new-year point is built in the same kind of zone as the value, so both ends of the
    // difference are measured alike.
    const DateTime newYear = time.isUtc() ? DateTime::utc(int(year)) : DateTime::local(int(year));
    // Integer division drops the partial day, e.g. 36 hours after new year counts 1.
    return time.differenceInMicroseconds(newYear) / DateTime::microsecondsPerDay;
}

QString zoneOffset(const DateTime &time)
{
    const int64_t offset = time.timeZoneOffsetSeconds();
    // Offsets under a minute either way print as "Z", the same as a UTC value.
    if (time.isUtc() || std::llabs(offset) < 60)
        return QStringLiteral("Z");
    const int64_t minutes = std::llabs(offset) / 60;
    // Worked example: an offset of -19800 s is 330 minutes, which gives "-" + "05" + "30" =
    // "-0530".
    return (offset < 0 ? u'-' : u'+') + digits(minutes / 60 % 24, 2) + digits(minutes % 60, 2);
}
} // namespace

// Tokens are compared as whole strings in a fixed chain, so "s" and "S" both give unpadded seconds
// and a token like "yyy" falls through as literal text.
QString dateFormat(const DateTime &time, const QStringList &tokens)
{
    const DateTime::Fields f = time.fields();
    QString out;
    for (const QString &token : tokens) {
        // Worked examples: "yy" keeps years positive through (y % 100 + 100) % 100, so 2024 gives
        // "24" and -5 gives "95". "w" is (day + 7) / 7, so day 6 gives 1 and day 7 gives 2. "W"
        // and "WW" apply the same formula to whole days since new year.
        if (token == u"yyyy")
            out += digits(f.year, 4);
        else if (token == u"yy")
            out += digits((f.year % 100 + 100) % 100, 2);
        else if (token == u"mm")
            out += digits(f.month, 2);
        else if (token == u"m")
            out += QString::number(f.month);
        else if (token == u"MM")
            out += QLatin1String(monthNames[size_t(f.month - 1)]);
        else if (token == u"M")
            out += QLatin1String(monthShortNames[size_t(f.month - 1)]);
        else if (token == u"dd")
            out += digits(f.day, 2);
        else if (token == u"d")
            out += QString::number(f.day);
        else if (token == u"w")
            out += QString::number((f.day + 7) / 7);
        else if (token == u"W")
            out += QString::number((daysIntoYear(time, f.year) + 7) / 7);
        else if (token == u"WW")
            out += digits((daysIntoYear(time, f.year) + 7) / 7, 2);
        else if (token == u"DD")
            out += QLatin1String(dayNames[size_t(f.weekday - 1)]);
        else if (token == u"D")
            out += QLatin1String(dayShortNames[size_t(f.weekday - 1)]);
        else if (token == u"HH")
            out += digits(f.hour, 2);
        else if (token == u"H")
            out += QString::number(f.hour);
        else if (token == u"hh")
            out += digits(hour12(f.hour), 2);
        else if (token == u"h")
            out += QString::number(hour12(f.hour));
        else if (token == u"am")
            out += f.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
        else if (token == u"nn")
            out += digits(f.minute, 2);
        else if (token == u"n")
            out += QString::number(f.minute);
        else if (token == u"ss")
            out += digits(f.second, 2);
        else if (token == u"s" || token == u"S")
            out += QString::number(f.second);
        else if (token == u"SSS")
            out += digits(f.millisecond, 3);
        else if (token == u"uuu")
            out += digits(f.microsecond, 2);
        else if (token == u"u")
            out += QString::number(f.microsecond);
        else if (token == u"z")
            out += zoneOffset(time);
        else if (token == u"Z")
            out += QString::fromStdString(time.timeZoneName());
        else
            out += token;
    }
    return out;
}

} // namespace Trevasca
