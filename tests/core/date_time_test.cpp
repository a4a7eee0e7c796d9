/*
 * Checks DateTime text parsing and writing, round trips, and comparison. tryParse accepts a family
 * of ISO 8601 forms: basic or extended, with or without seconds and fractions, and with Z or a
 * numeric offset. Text with no zone is read as local time, and out-of-range fields roll over. It
 * returns an empty optional for any other text, including results beyond plus or minus
 * maxMicroseconds. The fixture pins the process time zone to one with a non-zero offset, so local
 * and UTC instants really differ.
 */
#include "app/core/date_time.h"

#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

namespace
{
// Local-time cases run in a zone with an offset so that local and UTC really differ.
class DateTimeTest : public testing::Test
{
    // Held for each test's lifetime, so every test in this fixture runs in that zone.
    ScopedTimeZone m_zone { "America/New_York" };
    bool m_hadTz = false;
};
} // namespace

TEST_F(DateTimeTest, ParsesTheAcceptedForms)
{
    struct Case {
        const char *text;
        DateTime expected;
    };
    // An offset is subtracted to reach UTC: 12:00 at +02:00 becomes 10:00Z, and 12:00 at -0130
    // becomes 13:30Z. Fraction digits beyond microseconds are dropped, so .123456789 keeps 123 ms
    // and 456 µs. A comma also works as the decimal mark, and text with no zone gives local
    // values.
    const Case cases[] = {
        { "2024-03-01T12:00:00Z", DateTime::utc(2024, 3, 1, 12) },
        { "2024-03-01T12:00:00z", DateTime::utc(2024, 3, 1, 12) },
        { "2024-03-01 12:00:00.5Z", DateTime::utc(2024, 3, 1, 12, 0, 0, 500) },
        { "20240301T120000Z", DateTime::utc(2024, 3, 1, 12) },
        { "2024-03-01T12:00:00+02:00", DateTime::utc(2024, 3, 1, 10) },
        { "2024-03-01T12:00:00-0130", DateTime::utc(2024, 3, 1, 13, 30) },
        { "2024-03-01T12:00:00 +05", DateTime::utc(2024, 3, 1, 7) },
        { "2024-03-01T12Z", DateTime::utc(2024, 3, 1, 12) },
        { "2024-03-01T12:30Z", DateTime::utc(2024, 3, 1, 12, 30) },
        { "2024-03-01T12:00:00.123456789Z", DateTime::utc(2024, 3, 1, 12, 0, 0, 123, 456) },
        { "2024-03-01T12:00:00,25Z", DateTime::utc(2024, 3, 1, 12, 0, 0, 250) },
        { "+002024-03-01T00:00:00Z", DateTime::utc(2024, 3, 1) },
        { "-0001-01-01T00:00:00Z", DateTime::utc(-1, 1, 1) },
        { "2024-03-01", DateTime::local(2024, 3, 1) },
        { "2024-03-01T09:15:00", DateTime::local(2024, 3, 1, 9, 15) },
        { "2023-02-29", DateTime::local(2023, 3, 1) }, // out-of-range fields roll over
    };
    for (const auto &c : cases) {
        const auto parsed = DateTime::tryParse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text << " -> " << parsed->toIso8601String();
    }
}

TEST_F(DateTimeTest, RejectsOtherText)
{
    // These are refused: one-digit month, hour, minute or offset; a dangling T; Z after a bare
    // date; an empty fraction; leading or trailing spaces; slashes; and a lowercase t. A lowercase
    // z, by contrast, is accepted in the cases above.
    for (const char *text : { "",
             "yesterday",
             "2024",
             "2024-3-1",
             "2024-03-01T",
             "2024-03-01T1",
             "2024-03-01T12:3",
             "2024-03-01Z",
             "2024-03-01T12:00:00.Z",
             "1234567-01-01",
             "2024-03-01T12:00:00+2",
             "2024-03-01T12:00:00 ",
             " 2024-03-01",
             "2024/03/01",
             "2024-03-01t12:00:00Z" }) {
        EXPECT_FALSE(DateTime::tryParse(text).has_value()) << text;
    }
}

// Every field is read with checked arithmetic: six-digit years with out-of-range months once overflowed
// the microsecond count (undefined behaviour, found by a fuzzer as "2966026600").
TEST_F(DateTimeTest, FieldsBeyondTheRangeGiveNoDate)
{
    // Instants one millisecond past the bound in either direction are refused
    // (+275760-09-13T00:00:00.001Z and -271821-04-19T23:59:59.999Z), while the exact bounds at 210
    // and 211 still parse.
    for (const char *text : { "2966026600",
             "-2966026600",
             "+999999-99-99T99:99:99.999999-99:99",
             "-999999-99-99T99:99:99.999999+99:99",
             "999999-99-99 99:99:99",
             "-999999-01-01",
             "+275760-09-13T00:00:00.001Z",
             "-271821-04-19T23:59:59.999Z",
             "+275760-09-14" }) {
        EXPECT_FALSE(DateTime::tryParse(text).has_value()) << text;
    }
    // The range is symmetric: the latest accepted instant is +maxMicroseconds and the earliest is
    // its negation.
    EXPECT_EQ(DateTime::tryParse("+275760-09-13T00:00:00Z")->microsecondsSinceEpoch(), DateTime::maxMicroseconds);
    EXPECT_EQ(DateTime::tryParse("-271821-04-20T00:00:00Z")->microsecondsSinceEpoch(), -DateTime::maxMicroseconds);
}

TEST_F(DateTimeTest, LocalTimeWithoutZoneIsNotUtc)
{
    const auto parsed = DateTime::tryParse("2024-03-01");
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(parsed->isUtc());
    // New York is five hours behind UTC in March before daylight saving.
    EXPECT_EQ(parsed->toUtc(), DateTime::utc(2024, 3, 1, 5));
    // fields() reports the local fields, so the hour stays 0 even though the UTC hour is 5.
    EXPECT_EQ(parsed->fields().hour, 0);
}

TEST_F(DateTimeTest, WritesIso8601WithMillisecondsAndOptionalMicroseconds)
{
    // Milliseconds are always written with three digits, and microseconds only when non-zero: 7 ms
    // and 42 µs give .007042. Local values get no Z.
    EXPECT_EQ(DateTime::utc(2024, 3, 1, 12).toIso8601String(), "2024-03-01T12:00:00.000Z");
    EXPECT_EQ(DateTime::utc(2024, 3, 1, 12, 5, 9, 7, 42).toIso8601String(), "2024-03-01T12:05:09.007042Z");
    EXPECT_EQ(DateTime::local(2024, 7, 4, 8, 30).toIso8601String(), "2024-07-04T08:30:00.000");
    // Years above four digits get a sign and six digits, and negative years get a minus sign and
    // four digits.
    EXPECT_EQ(DateTime::utc(12345, 1, 1).toIso8601String(), "+012345-01-01T00:00:00.000Z");
    EXPECT_EQ(DateTime::utc(-5, 1, 1).toIso8601String(), "-0005-01-01T00:00:00.000Z");
    // One millisecond before the epoch lands on the previous day's last millisecond, so negative
    // values are floored rather than truncated toward zero.
    EXPECT_EQ(DateTime::fromMilliseconds(-1, true).toIso8601String(), "1969-12-31T23:59:59.999Z");
}

TEST_F(DateTimeTest, RoundTripsThroughText)
{
    for (const DateTime &value : { DateTime::utc(1999, 12, 31, 23, 59, 59, 999, 1),
             DateTime::local(2024, 11, 3, 1, 30),
             DateTime::utc(1900, 2, 28) }) {
        // The local value comes back local and the UTC values come back UTC, because equality also
        // compares that flag (see 246).
        EXPECT_EQ(DateTime::tryParse(value.toIso8601String()), value) << value.toIso8601String();
    }
}

TEST_F(DateTimeTest, EqualityComparesInstantAndFlag)
{
    const DateTime utc = DateTime::utc(2024, 1, 1);
    // toLocal keeps the instant but clears the UTC flag, so == sees a difference while compareTo,
    // which looks only at the instant, returns 0.
    EXPECT_NE(utc, utc.toLocal());
    EXPECT_EQ(utc.compareTo(utc.toLocal()), 0);
    EXPECT_TRUE(utc.isBefore(utc.addDays(1)));
    // Weekdays are numbered with Monday as 1.
    EXPECT_EQ(DateTime::utc(2024, 1, 1).fields().weekday, 1); // a Monday
}
