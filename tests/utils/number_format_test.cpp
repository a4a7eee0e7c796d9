/*
 * Checks NumberFormat's text forms of doubles and counts: fixed decimals rounded half away from
 * zero on the value as written in decimal, trimmed decimals, shortest round-trip digits, removal
 * of binary noise, US thousands grouping, and short K/M/B/T forms. NaN and infinities come out as
 * "NaN" and "[-]Infinity". Values of 1e21 and above switch to exponent form, while 1e20 is still
 * written out in full.
 */
#include "app/utils/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(NumberFormat, FixedRoundsTheDecimalValueHalfAwayFromZero)
{
    struct Case {
        double value;
        int decimals;
        const char *expected;
    };
    // Money amounts whose binary value lies just below the half (1.085 is stored as 1.08499...) round as
    // written, up in size, whatever their sign; so do amounts worked out from decimal figures, whose
    // binary noise lies on either side (the credit of a spread quoted 3.88/4.01 and 2.81/2.91).
    const Case cases[] = {
        { 1.085, 2, "1.09" },
        { ((2.81 - 4.01) + (2.91 - 3.88)) * 0.5, 2, "-1.09" },
        { 3.945 - 2.86, 2, "1.09" },
        { 0.8849999999999999, 2, "0.89" },
        { -1.3749999999999996, 2, "-1.38" },
        { 0.1 + 0.2, 1, "0.3" },
        { -1.085, 2, "-1.09" },
        { 2.675, 2, "2.68" },
        { -2.675, 2, "-2.68" },
        { 0.005, 2, "0.01" },
        { -0.005, 2, "-0.01" },
        { 1.005, 2, "1.01" },
        { 0.15, 1, "0.2" },
        { 1.45, 1, "1.5" },
        { 1.0849, 2, "1.08" },
        { 0.0049, 2, "0.00" },
        { 9.995, 2, "10.00" },
        { 0.95, 0, "1" },
        { 0.45, 0, "0" },
        { 2.5, 0, "3" },
        { -2.5, 0, "-3" },
        { 0.125, 2, "0.13" },
        { -0.125, 2, "-0.13" },
        { 12.0, 2, "12.00" },
        { 0.0, 3, "0.000" },
        { 123456.789, 1, "123456.8" },
        { 1e-7, 2, "0.00" },
        { -0.004, 2, "-0.00" },
        { 99.995, 2, "100.00" },
        { 1e20, 1, "100000000000000000000.0" },
        { 1e21, 2, "1e+21" },
        { 0.5, 0, "1" },
        { 1.5, 0, "2" },
        { 7, 0, "7" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberFormat::fixed(c.value, c.decimals), c.expected) << c.value << " / " << c.decimals;
    // A NaN or infinite value never gets decimals, whatever count is asked for.
    EXPECT_EQ(NumberFormat::fixed(std::nan(""), 2), "NaN");
    EXPECT_EQ(NumberFormat::fixed(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
    // Money rows and cards take the same rule.
    EXPECT_EQ(NumberFormat::qDollars(1.085), QStringLiteral("$1.09"));
    // The sign comes after the dollar sign, and the amount is rounded the same way as fixed().
    EXPECT_EQ(NumberFormat::qDollars(-2.675), QStringLiteral("$-2.68"));
    EXPECT_EQ(NumberFormat::qGrouped(1234.005, 2), QStringLiteral("1,234.01"));
}

TEST(NumberFormat, FixedUpToDropsTrailingZerosDownToTheMinimum)
{
    struct Case {
        double value;
        int minDecimals;
        int maxDecimals;
        const char *expected;
    };
    // Rounds to the maximum, then drops trailing zeros until the minimum is reached: 2.6 gives
    // 2.6000, which becomes "2.60"; 2.00004 gives 2.0000, which becomes "2.00"; 7.0 with a minimum
    // of 0 gives "7".
    const Case cases[] = {
        { 2.635, 2, 4, "2.635" }, // 2.63499999... to four decimals is 2.6350
        { 2.6, 2, 4, "2.60" },
        { 2.63999, 2, 4, "2.64" },
        { 2.00004, 2, 4, "2.00" },
        { 0.1234, 2, 4, "0.1234" },
        { -1.5, 2, 4, "-1.50" },
        { 7.0, 0, 3, "7" },
        { 7.25, 0, 3, "7.25" },
        { 1e21, 2, 4, "1e+21" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberFormat::fixedUpTo(c.value, c.minDecimals, c.maxDecimals), c.expected) << c.value;
    EXPECT_EQ(NumberFormat::fixedUpTo(std::nan(""), 2, 4), "NaN");
}

TEST(NumberFormat, ShortestKeepsRoundTripDigitsAndWholeValueSuffix)
{
    struct Case {
        double value;
        const char *expected;
    };
    // Whole values get ".0" appended, −0.0 keeps its sign, and an exponent appears only from 1e21
    // upward or for values as small as 1.5e-7; 0.000001 is still written plainly.
    const Case cases[] = {
        { 12.0, "12.0" },
        { 0.1, "0.1" },
        { -0.0, "-0.0" },
        { 0.0, "0.0" },
        { 1e21, "1e+21" },
        { 1e20, "100000000000000000000.0" },
        { 1.5e-7, "1.5e-7" },
        { 0.000001, "0.000001" },
        { 123.456, "123.456" },
        { -42.5, "-42.5" },
        { 0.1 + 0.2, "0.30000000000000004" },
        { 1.7976931348623157e308, "1.7976931348623157e+308" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberFormat::shortest(c.value), c.expected);
    EXPECT_EQ(NumberFormat::shortest(std::nan("")), "NaN");
    EXPECT_EQ(NumberFormat::shortest(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(NumberFormat::shortest(-std::numeric_limits<double>::infinity()), "-Infinity");
}

// The noise of decimal arithmetic goes; a value too large to have nine decimals stays as it is, up to the
// largest (scaled, it once became infinite: a net of -1e300 read "-Infinity").
TEST(NumberFormat, WithoutNoiseDropsDecimalNoiseAndKeepsLargeValues)
{
    // Noise left by decimal arithmetic is removed, for example 16.249999999999996 becomes 16.25.
    // Anything below nine decimals becomes 0, as with 1e-12. Values up to the largest double come
    // back unchanged.
    const std::pair<double, double> cases[] = {
        { 16.249999999999996, 16.25 },
        { -1.0850000000000004, -1.085 },
        { 0.1 + 0.2, 0.3 },
        { 1e-12, 0.0 },
        { 12'345'678'901.5, 12'345'678'901.5 },
        { 1e300, 1e300 },
        { -1e300, -1e300 },
        { std::numeric_limits<double>::max(), std::numeric_limits<double>::max() },
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(NumberFormat::withoutNoise(value), expected) << NumberFormat::shortest(value);
    EXPECT_TRUE(std::isnan(NumberFormat::withoutNoise(std::nan(""))));
}

TEST(NumberFormat, GroupsThousandsTheUsWay)
{
    EXPECT_EQ(NumberFormat::grouped(1234567.891, 2), "1,234,567.89");
    EXPECT_EQ(NumberFormat::grouped(-1234.5, 0), "-1,235");
    // Rounding can carry into a new group: 999.999 to two decimals gives "1,000.00".
    EXPECT_EQ(NumberFormat::grouped(999.999, 2), "1,000.00");
    EXPECT_EQ(NumberFormat::grouped(12.0, 1), "12.0");
    // The int64_t overload groups whole numbers and takes no decimals.
    EXPECT_EQ(NumberFormat::grouped(int64_t(-9876543210)), "-9,876,543,210");
    EXPECT_EQ(NumberFormat::grouped(int64_t(100)), "100");
}

TEST(NumberFormat, CompactWritesTheShortEnUsForm)
{
    struct Case {
        double value;
        const char *expected;
    };
    // Values keep two significant digits: 1234 → "1.2K", 12.345 → "12". Rounding may move a value
    // up to the next suffix (999.6 → "1K", 999999 → "1M"). T is the largest suffix, so 1.5e15
    // reads "1500T", and small values keep their digits, as in 0.0004.
    const Case cases[] = {
        { 0, "0" },
        { 999, "999" },
        { 12.345, "12" },
        { 1.25, "1.3" },
        { 0.1234, "0.12" },
        { 0.001, "0.001" },
        { 0.0004, "0.0004" },
        { 1000, "1K" },
        { 1234, "1.2K" },
        { 1500, "1.5K" },
        { 12345, "12K" },
        { 123456, "123K" },
        { 1500000, "1.5M" },
        { -2300, "-2.3K" },
        { -0.00001, "-0.00001" },
        { 999.6, "1K" },
        { 9960, "10K" },
        { 999999, "1M" },
        { 999999999, "1B" },
        { 4.1e9, "4.1B" },
        { 2.5e12, "2.5T" },
        { 1.5e15, "1500T" },
        { std::numeric_limits<double>::quiet_NaN(), "NaN" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberFormat::compact(c.value), c.expected) << c.value;
}

TEST(NumberFormat, CompactCountsChooseTheirSuffixBeforeRounding)
{
    // The suffix is chosen from the value before rounding, so 999999 stays in thousands and reads
    // "1000.0K". From 1000 upward there is always one decimal.
    const std::pair<int64_t, const char *> cases[] = {
        { 0, "0" },
        { 999, "999" },
        { 1000, "1.0K" },
        { 1250, "1.3K" },
        { 1500, "1.5K" },
        { 999999, "1000.0K" },
        { 1000000, "1.0M" },
        { 1200000, "1.2M" },
        { 2500000, "2.5M" },
    };
    for (const auto &[count, expected] : cases)
        EXPECT_EQ(NumberFormat::compactCount(count), expected) << count;
}
