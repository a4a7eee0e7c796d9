/*
 * Converts between the microsecond count a DateTime holds and calendar fields, for UTC and for the
 * system's local zone, and reads and writes the ISO-8601 form. Calendar arithmetic runs on a
 * proleptic Gregorian day count through daysFromCivil and civilFromDays; local time is found from
 * localtime_r's offset at an instant. tryParse picks a year width, runs the Cursor-based matcher
 * into a Parsed record, then converts it with utcMicros when a zone was given or localMicros
 * otherwise. fields and toIso8601String go the other way, adding the local offset before splitting
 * the count into days and time of day.
 */
#include "app/core/date_time.h"

#include <QtNumeric>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace
{
constexpr int64_t microsPerSecond = 1'000'000;

// Division rounded toward negative infinity, where C++ truncates toward zero: floorDiv(-7, 2)
// computes -3, sees a remainder with mixed signs and gives -4.
int64_t floorDiv(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm); month may be any value.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // Carries a month outside 1..12 into the year: month 13 becomes January of the next year,
    // month 0 December of the year before.
    y += floorDiv(m - 1, 12);
    m = (m - 1) - floorDiv(m - 1, 12) * 12 + 1;
    // Years are counted from March so that February, with its leap day, ends the year.
    y -= m <= 2;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Traced for 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 +
    // 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil: splits the count into 400-year eras of 146097 days, then the year,
// day of year and month within one.
void civilFromDays(int64_t z, int64_t &y, int &m, int &d)
{
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February end a March-based year, so they belong to the next calendar year.
    y = yoe + era * 400 + (m <= 2);
}

// The instant of a wall time read as UTC, or nothing when it does not fit in 64 bits: every step is
// checked, since the fields may come from any text a server sends.
std::optional<int64_t> utcMicros(
    int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second, int64_t micros)
{
    // Beyond this many years the day count itself could overflow; such years are far out of range anyway.
    constexpr int64_t maxYears = 1'000'000'000'000;
    // Checked before daysFromCivil, whose products are not overflow-checked.
    if (year > maxYears || year < -maxYears || month > maxYears || month < -maxYears || day > maxYears
        || day < -maxYears)
        return std::nullopt;
    int64_t dayMicros = 0, minutes = 0, seconds = 0, timeMicros = 0, total = 0;
    // Hour and minute may be out of range or negative and still carry correctly: tryParse hands
    // over 12:30+02:00 as minute 30 - 120 = -90, and 12 * 60 - 90 = 630 minutes is 10:30 UTC.
    if (qMulOverflow(daysFromCivil(year, month, day), DateTime::microsecondsPerDay, &dayMicros)
        || qMulOverflow(hour, int64_t(60), &minutes) || qAddOverflow(minutes, minute, &minutes)
        || qMulOverflow(minutes, int64_t(60), &seconds) || qAddOverflow(seconds, second, &seconds)
        || qMulOverflow(seconds, microsPerSecond, &timeMicros) || qAddOverflow(timeMicros, micros, &timeMicros)
        || qAddOverflow(dayMicros, timeMicros, &total))
        return std::nullopt;
    return total;
}

// Offset of local time from UTC, in seconds, at the given UTC instant.
int64_t localOffsetAt(int64_t utcSeconds)
{
    const time_t t = time_t(utcSeconds);
    std::tm local {};
    // When the time cannot be broken down the offset is taken as 0, so the wall time is read as
    // UTC.
    if (!localtime_r(&t, &local))
        return 0;
    // tm_gmtoff is the offset east of UTC in seconds, including daylight saving.
    return local.tm_gmtoff;
}

// The instant whose local wall time is the given one; the offset is found by two rounds of guessing,
// which settles on the later instant inside a daylight-saving gap and the earlier one in an overlap.
std::optional<int64_t> localMicros(
    int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second, int64_t micros)
{
    const auto wall = utcMicros(year, month, day, hour, minute, second, micros);
    if (!wall)
        return std::nullopt;
    const int64_t wallSeconds = floorDiv(*wall, microsPerSecond);
    // The first guess reads the wall time as if it were UTC; the second asks again at the instant
    // that guess gives, e.g. at +01:00 a 12:00 wall time gives 11:00 UTC both times.
    int64_t offset = localOffsetAt(wallSeconds);
    offset = localOffsetAt(wallSeconds - offset);
    int64_t result = 0;
    if (qSubOverflow(*wall, offset * microsPerSecond, &result))
        return std::nullopt;
    return result;
}

// For the calendar constructors, whose fields come from code: out of range is a programming error.
int64_t representable(std::optional<int64_t> micros)
{
    // Throws std::out_of_range, so the calendar constructors never return a wrapped-around value.
    if (!micros)
        throw std::out_of_range("Date fields beyond the representable range");
    return *micros;
}

bool inRange(int64_t micros)
{
    return micros >= -DateTime::maxMicroseconds && micros <= DateTime::maxMicroseconds;
}

// Zero-padded to four digits, with a sign only when negative: -5 is written "-0005".
std::string fourDigits(int64_t n)
{
    char buf[32];
    const int64_t absN = n < 0 ? -n : n;
    std::snprintf(buf, sizeof buf, "%s%04lld", n < 0 ? "-" : "", static_cast<long long>(absN));
    return buf;
}

// Always signed and six digits wide: 12345 is written "+012345".
std::string sixDigits(int64_t n)
{
    char buf[32];
    const int64_t absN = n < 0 ? -n : n;
    std::snprintf(buf, sizeof buf, "%s%06lld", n < 0 ? "-" : "+", static_cast<long long>(absN));
    return buf;
}
} // namespace

DateTime DateTime::fromMicroseconds(int64_t microsecondsSinceEpoch, bool isUtc)
{
    return DateTime(microsecondsSinceEpoch, isUtc);
}

DateTime DateTime::fromMilliseconds(int64_t millisecondsSinceEpoch, bool isUtc)
{
    return DateTime(millisecondsSinceEpoch * 1000, isUtc);
}

DateTime DateTime::utc(int year, int month, int day, int hour, int minute, int second, int millisecond, int microsecond)
{
    // Milliseconds and microseconds meet in one field, so 1 ms and 5 µs become 1005 µs, and any
    // excess carries into the seconds.
    return DateTime(
        representable(utcMicros(year, month, day, hour, minute, second, int64_t(millisecond) * 1000 + microsecond)),
        true);
}

DateTime DateTime::local(
    int year, int month, int day, int hour, int minute, int second, int millisecond, int microsecond)
{
    return DateTime(
        representable(localMicros(year, month, day, hour, minute, second, int64_t(millisecond) * 1000 + microsecond)),
        false);
}

int64_t DateTime::millisecondsSinceEpoch() const
{
    // Rounds down, so an instant 1 µs before the epoch is -1 ms, not 0.
    return floorDiv(m_micros, 1000);
}

namespace
{
// A hand-written matcher for the accepted ISO-8601 subset; it behaves like the greedy regular expression
//   ^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?
//    ( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$
// without allocating, since it runs once per date field of every parsed record.
struct Parsed {
    // fraction is always in microseconds, whatever the number of digits written.
    int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
    bool hasZone = false;
    int64_t offsetMinutes = 0;
};

// A read position over the text; reset lets each optional part back out when it does not match.
class Cursor
{
public:
    explicit Cursor(std::string_view text)
        : m_text(text)
    {
    }
    bool atEnd() const { return m_pos == m_text.size(); }
    bool peek(char c) const { return m_pos < m_text.size() && m_text[m_pos] == c; }
    bool accept(char c)
    {
        if (!peek(c))
            return false;
        ++m_pos;
        return true;
    }
    bool digitAt(size_t offset) const
    {
        // The cast keeps std::isdigit away from negative char values, for which its behaviour is
        // undefined.
        return m_pos + offset < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos + offset]));
    }
    // Two digits, or nothing consumed.
    bool twoDigits(int64_t &out)
    {
        if (!digitAt(0) || !digitAt(1))
            return false;
        out = (m_text[m_pos] - '0') * 10 + (m_text[m_pos + 1] - '0');
        m_pos += 2;
        return true;
    }
    size_t pos() const { return m_pos; }
    void reset(size_t pos) { m_pos = pos; }
    char at(size_t i) const { return m_text[i]; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// On any failure the cursor returns to where it was, so a leading space is not consumed by a zone
// that is not there.
bool parseZone(Cursor &c, Parsed &out)
{
    const size_t start = c.pos();
    c.accept(' ');
    if (c.accept('z') || c.accept('Z')) {
        out.hasZone = true;
        return true;
    }
    // Read before accept consumes the sign.
    const bool minus = c.peek('-');
    if (c.accept('-') || c.accept('+')) {
        int64_t hours = 0, minutes = 0;
        if (c.twoDigits(hours)) {
            const size_t beforeMinutes = c.pos();
            c.accept(':');
            // Minutes are optional; resetting gives back a colon with no digits after it, so
            // parseFrom's end check then rejects "+02:".
            if (!c.twoDigits(minutes))
                c.reset(beforeMinutes);
            out.hasZone = true;
            // The sign applies to the whole offset: "-05:30" becomes -330 minutes.
            out.offsetMinutes = (minus ? -1 : 1) * (hours * 60 + minutes);
            return true;
        }
    }
    c.reset(start);
    return false;
}

bool parseTimeAndZone(Cursor &c, Parsed &out)
{
    if (!(c.accept(' ') || c.accept('T')))
        return false;
    if (!c.twoDigits(out.hour))
        return false;
    // mark holds the position before each optional separator, so a separator with no digits after
    // it is given back.
    size_t mark = c.pos();
    c.accept(':');
    if (c.twoDigits(out.minute)) {
        mark = c.pos();
        c.accept(':');
        if (c.twoDigits(out.second)) {
            mark = c.pos();
            // Only the first six digits count; the rest are read and dropped, and a shorter
            // fraction is padded: ".5" becomes 500000, ".1234567" becomes 123456.
            if ((c.accept('.') || c.accept(',')) && c.digitAt(0)) {
                int count = 0;
                while (c.digitAt(0)) {
                    if (count < 6)
                        out.fraction = out.fraction * 10 + (c.at(c.pos()) - '0');
                    ++count;
                    c.reset(c.pos() + 1);
                }
                for (; count < 6; ++count)
                    out.fraction *= 10;
            } else {
                c.reset(mark);
            }
        } else {
            c.reset(mark);
        }
    } else {
        c.reset(mark);
    }
    // A zone is optional; whatever it leaves unread fails the end check in parseFrom.
    parseZone(c, out);
    return true;
}

bool parseFrom(std::string_view text, size_t yearStart, size_t yearDigits, Parsed &out)
{
    Cursor c(text);
    out = Parsed {};
    int64_t year = 0;
    for (size_t i = 0; i < yearDigits; ++i)
        year = year * 10 + (text[yearStart + i] - '0');
    // The sign is taken from the text only when tryParse found one before the year digits.
    out.year = (yearStart > 0 && text[0] == '-') ? -year : year;
    c.reset(yearStart + yearDigits);
    // Dashes are optional, which accepts the basic form "20240301".
    c.accept('-');
    if (!c.twoDigits(out.month))
        return false;
    c.accept('-');
    if (!c.twoDigits(out.day))
        return false;
    if (c.atEnd())
        return true;
    return parseTimeAndZone(c, out) && c.atEnd();
}
} // namespace

std::optional<DateTime> DateTime::tryParse(std::string_view text)
{
    const size_t yearStart = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    size_t run = 0;
    while (yearStart + run < text.size() && std::isdigit(static_cast<unsigned char>(text[yearStart + run])))
        ++run;
    Parsed p;
    bool matched = false;
    // Widths are tried from the longest digit run, up to six, down to four. For "20240301" width 6
    // leaves no digits for a day and width 5 leaves one, so only width 4 matches.
    for (size_t digits = std::min<size_t>(6, run); digits >= 4 && !matched; --digits)
        matched = parseFrom(text, yearStart, digits, p);
    if (!matched)
        return std::nullopt;
    // The offset is folded into the minute field and carried by utcMicros.
    const auto micros = p.hasZone
        ? utcMicros(p.year, p.month, p.day, p.hour, p.minute - p.offsetMinutes, p.second, p.fraction)
        : localMicros(p.year, p.month, p.day, p.hour, p.minute, p.second, p.fraction);
    // Also rejects instants beyond ±maxMicroseconds, which utcMicros itself allows.
    if (!micros || !inRange(*micros))
        return std::nullopt;
    return DateTime(*micros, p.hasZone);
}

DateTime::Fields DateTime::fields() const
{
    int64_t wall = m_micros;
    if (!m_isUtc)
        wall += localOffsetAt(floorDiv(m_micros, microsPerSecond)) * microsPerSecond;
    // Flooring keeps inDay within one day even before the epoch: -1 µs gives day -1 and
    // 23:59:59.999999 on 1969-12-31.
    const int64_t days = floorDiv(wall, DateTime::microsecondsPerDay);
    const int64_t inDay = wall - days * DateTime::microsecondsPerDay;
    Fields f {};
    civilFromDays(days, f.year, f.month, f.day);
    const int64_t seconds = inDay / microsPerSecond;
    f.hour = int(seconds / 3600);
    f.minute = int(seconds / 60 % 60);
    f.second = int(seconds % 60);
    const int64_t sub = inDay % microsPerSecond;
    f.millisecond = int(sub / 1000);
    f.microsecond = int(sub % 1000);
    // Day 0 gives 3 % 7 + 1 = 4, Thursday; the added 7 keeps negative counts in range, so day -1
    // gives 3, Wednesday.
    f.weekday = int(((days + 3) % 7 + 7) % 7) + 1; // 1970-01-01 was a Thursday
    return f;
}

int64_t DateTime::timeZoneOffsetSeconds() const
{
    return m_isUtc ? 0 : localOffsetAt(floorDiv(m_micros, microsPerSecond));
}

std::string DateTime::timeZoneName() const
{
    if (m_isUtc)
        return "UTC";
    const time_t t = time_t(floorDiv(m_micros, microsPerSecond));
    std::tm local {};
    // An empty name when the time cannot be broken down or the zone has no abbreviation.
    return localtime_r(&t, &local) && local.tm_zone ? std::string(local.tm_zone) : std::string();
}

std::string DateTime::toIso8601String() const
{
    const Fields f = fields();
    // Years outside ±9999 are written six digits wide with a sign.
    std::string out = (f.year >= -9999 && f.year <= 9999) ? fourDigits(f.year) : sixDigits(f.year);
    char buf[64];
    std::snprintf(
        buf, sizeof buf, "-%02d-%02dT%02d:%02d:%02d.%03d", f.month, f.day, f.hour, f.minute, f.second, f.millisecond);
    out += buf;
    // Microseconds extend the millisecond digits: 123 ms and 456 µs are written ".123456".
    if (f.microsecond != 0) {
        std::snprintf(buf, sizeof buf, "%03d", f.microsecond);
        out += buf;
    }
    // Only a UTC value gets a zone; a local value is written with no offset.
    if (m_isUtc)
        out += 'Z';
    return out;
}
