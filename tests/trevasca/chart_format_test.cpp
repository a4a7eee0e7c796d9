/*
 * Tests the chart's text and style helpers: volume text and decimal counts in NumberUtil, the
 * four-decimal zero test in NumExt, token-by-token date formatting, column titles per locale, and
 * default colours and enum names. The date tests use the LocalZone fixture, which keeps a
 * ScopedTimeZone for New York alive for the whole test, so local and UTC times differ. dateFormat
 * takes a list of tokens and joins their expansions in order. Text that is not a token, such as "
 * at ", passes through unchanged.
 */
#include "app/trevasca/chart_style.h"
#include "app/trevasca/chart_translations.h"
#include "app/trevasca/extension/num_ext.h"
#include "app/trevasca/utils/date_format_util.h"
#include "app/trevasca/utils/number_util.h"

#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Trevasca;

namespace
{
// Dates are broken down in a zone with an offset and daylight saving, so local and UTC differ.
class LocalZone : public testing::Test
{
    // Held as a member so the zone applies for the whole test body.
    ScopedTimeZone m_zone { "America/New_York" };
};

// Turns UTF-8 C strings into a QStringList, keeping their order.
QStringList tokens(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *token : list)
        out.append(QString::fromUtf8(token));
    return out;
}
} // namespace

TEST(NumberUtil, FormatsVolumesWithTheirScale)
{
    // Below 10000 a volume keeps the plain form with four decimals. From 10000 up it gets K, M or
    // B with two decimals: 999994 gives 999.99K, because 999.994 rounds down and does not carry
    // over to M.
    const std::pair<double, const char *> cases[] = {
        { 9999, "9999.0000" },
        { 10000, "10.00K" },
        { 999994, "999.99K" },
        { 1500000, "1.50M" },
        { 2e9, "2.00B" },
        { 1.03125, "1.0313" }, // a tie in binary: half away from zero
        { 0, "0.0000" },
        { -50000, "-50000.0000" }, // negative volumes take the plain form
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(NumberUtil::format(value), QString::fromUtf8(text)) << value;
}

TEST(NumberUtil, CountsDecimalsOfTheShortestText)
{
    // The count is of the characters after the point in the shortest text. So "1.5e-7" gives 4
    // (from "5e-7"), a text with no point gives 0, and a whole number such as 100.0 counts 1.
    const std::pair<double, int> cases[] = {
        { 100.0, 1 },
        { 101.5, 1 },
        { 100.125, 3 },
        { 0.1 + 0.2, 17 }, // 0.30000000000000004
        { 1.5e-7, 4 }, // "1.5e-7"
        { 1e-7, 0 }, // "1e-7"
        { 1e21, 0 }, // "1e+21"
        { std::numeric_limits<double>::quiet_NaN(), 0 },
    };
    for (const auto &[value, length] : cases)
        EXPECT_EQ(NumberUtil::getDecimalLength(value), length) << value;
    // The maximum is taken over all four values: 100.125 gives 3.
    EXPECT_EQ(NumberUtil::getMaxDecimalLength(101.5, 102.25, 103.0, 100.125), 3);
    EXPECT_EQ(NumberUtil::getMaxDecimalLength(100.0, 100.0, 100.0, 100.0), 1);
}

TEST(NumExt, NotNullOrZeroLooksAtFourDecimals)
{
    // The value is fixed to four decimals before the zero test. 0.00004 becomes 0.0000 and counts
    // as zero, while ±0.00005 rounds away from zero to 0.0001. nullopt is false.
    const std::pair<std::optional<double>, bool> cases[] = {
        { std::nullopt, false },
        { 0.0, false },
        { 0.00004, false },
        { 0.00005, true }, // fixes to 0.0001
        { -0.00005, true },
        { 12.0, true },
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(NumExt::notNullOrZero(value), expected) << value.value_or(-1);
}

TEST_F(LocalZone, DateFormatExpandsEveryToken)
{
    // Tuesday 5 March 2024, 14:07:09.123456 in New York (EST, UTC-5).
    const DateTime time = DateTime::local(2024, 3, 5, 14, 7, 9, 123, 456);
    const std::pair<const char *, const char *> cases[] = {
        { "yyyy", "2024" },
        { "yy", "24" },
        { "mm", "03" },
        { "m", "3" },
        { "MM", "March" },
        { "M", "Mar" },
        { "dd", "05" },
        { "d", "5" },
        { "w", "1" },
        { "W", "10" }, // 64 whole days since 1 January
        { "WW", "10" },
        { "DD", "Tuesday" },
        { "D", "Tue" },
        { "HH", "14" },
        { "H", "14" },
        { "hh", "02" },
        { "h", "2" },
        { "am", "PM" },
        { "nn", "07" },
        { "n", "7" },
        { "ss", "09" },
        { "s", "9" },
        { "SSS", "123" },
        { "S", "9" },
        { "uuu", "456" },
        { "u", "456" },
        { "z", "-0500" },
        { "Z", "EST" },
        { " at ", " at " },
    };
    for (const auto &[token, text] : cases)
        EXPECT_EQ(dateFormat(time, tokens({ token })), QString::fromUtf8(text)) << token;

    // Tokens expand one by one and are joined with no separator of their own.
    EXPECT_EQ(dateFormat(time, tokens({ "yy", "-", "mm", "-", "dd", " ", "HH", ":", "nn" })), "24-03-05 14:07");
    EXPECT_EQ(dateFormat(time, tokens({ "hh", ":", "nn", " ", "am" })), "02:07 PM");
}

TEST_F(LocalZone, DateFormatEdgesOfTheClockAndTheZone)
{
    const DateTime midnight = DateTime::local(2024, 3, 5);
    // Midnight shows as 12 AM in both 12-hour forms, and noon as 12 PM.
    EXPECT_EQ(dateFormat(midnight, tokens({ "hh", " ", "h", " ", "am" })), "12 12 AM");
    EXPECT_EQ(dateFormat(DateTime::local(2024, 3, 5, 12), tokens({ "hh", " ", "am" })), "12 PM");
    // Short forms never cut a longer number; the three-digit and microsecond forms pad.
    EXPECT_EQ(dateFormat(DateTime::local(2024, 3, 5, 0, 0, 0, 7, 5), tokens({ "SSS", " ", "uuu" })), "007 05");
    // "yyyy" does not cut a five-digit year to four digits.
    EXPECT_EQ(dateFormat(DateTime::local(12345, 1, 1), tokens({ "yyyy" })), "12345");
    // In July New York is on daylight time, so the offset is -0400 and the name EDT. The short day
    // name "Thur" has four letters, unlike "Tue".
    EXPECT_EQ(dateFormat(DateTime::local(2024, 7, 4), tokens({ "z", " ", "Z", " ", "D" })), "-0400 EDT Thur");
    // A UTC time gives "Z" and "UTC" and is not shifted to local hours.
    EXPECT_EQ(dateFormat(DateTime::utc(2024, 7, 4), tokens({ "z", " ", "Z", " ", "HH" })), "Z UTC 00");
    // Candle times are epoch milliseconds shown in local time.
    const DateTime candle = DateTime::fromMilliseconds(1709665620000, false); // 2024-03-05T19:07:00Z
    // 19:07 UTC is 14:07 in New York on EST (UTC-5).
    EXPECT_EQ(dateFormat(candle, tokens({ "mm", "-", "dd", " ", "HH", ":", "nn" })), "03-05 14:07");
    // The expected values fit whole weeks plus one. Day 31 of December gives (31-1)/7+1 = 5. The
    // 365 whole days since 1 January give 365/7+1 = 53. The same rule gives 1 and 10 for 5 March.
    EXPECT_EQ(dateFormat(DateTime::local(2024, 12, 31, 23, 59), tokens({ "w", "/", "W", " ", "DD" })), "5/53 Tuesday");
}

TEST(ChartTranslations, EnglishUnlessTheLocaleHasItsOwnTitles)
{
    // en_US and de_DE both get the English titles. Only zh_CN has its own titles here.
    EXPECT_EQ(ChartTranslationsMap::of(QLocale(QStringLiteral("en_US"))).byIndex(6), "Change%");
    EXPECT_EQ(ChartTranslationsMap::of(QLocale(QStringLiteral("de_DE"))).byIndex(0), "Date");
    const ChartTranslations &chinese = ChartTranslationsMap::of(QLocale(QStringLiteral("zh_CN")));
    EXPECT_EQ(chinese.byIndex(6), QStringLiteral("涨跌幅"));
    EXPECT_EQ(chinese.byIndex(7), QStringLiteral("成交额"));
    const ChartTranslations english;
    QStringList titles;
    for (int i = 0; i < 8; ++i)
        titles.append(english.byIndex(i));
    EXPECT_EQ(titles.join(u','), "Date,Open,High,Low,Close,Change,Change%,Amount");
    // Valid indices are 0 to 7, and both ends out of range throw.
    EXPECT_THROW(english.byIndex(8), std::out_of_range);
    EXPECT_THROW(english.byIndex(-1), std::out_of_range);
}

TEST(ChartStyle, DefaultsAndNames)
{
    const ChartColors colors;
    // #AARRGGBB: the vertical cross line is translucent white.
    EXPECT_EQ(colors.vCrossColor.alpha(), 30);
    EXPECT_EQ(colors.vCrossColor.rgb(), 0xFFFFFFFF);
    EXPECT_EQ(colors.riseColor, QColor(0x4D, 0xAA, 0x90));
    // MA slot 4 uses the second MA colour.
    EXPECT_EQ(colors.maColor(4), colors.maSecondColor);
    // Enum names print as "Type.value".
    EXPECT_EQ(toString(MainState::MA), "MainState.MA");
    EXPECT_EQ(toString(SecondaryState::RSI), "SecondaryState.RSI");
    EXPECT_EQ(toString(VerticalTextAlignment::left), "VerticalTextAlignment.left");
}
