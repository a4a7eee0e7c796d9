#include "app/utils/types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
const double inf = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(ToDouble, ReadsNumbersAndNumericTextElseZero)
{
    struct Case {
        Json value;
        double expected;
    };
    const Case cases[] = {
        { nullptr, 0.0 },
        { Json::array({ 1 }), 0.0 },
        { Json::object(), 0.0 },
        { true, 0.0 },
        { "n/a", 0.0 },
        { 7, 7.0 },
        { 2.5, 2.5 },
        { "  2.5 ", 2.5 },
        { "1e3", 1000.0 },
        { "-Infinity", -inf },
        { ".5", 0.5 },
        { "5.", 5.0 },
        { "0x1F", 0.0 },
        { "1e", 0.0 },
        { "inf", 0.0 },
        { "+3", 3.0 },
        { uint64_t(18446744073709551615ULL), 18446744073709551615.0 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(toDouble(c.value), c.expected) << c.value.dump();
    // NaN is checked outside the table because it never compares equal, so EXPECT_EQ could not
    // match it.
    EXPECT_TRUE(std::isnan(toDouble("NaN")));
}

TEST(ToInt, ReadsIntegersTruncatesDoublesAndClamps)
{
    // This is 2^53 - 1. Infinities clamp to plus or minus this value, while finite doubles out of
    // range, such as 1e30, clamp to the int64 limits.
    constexpr int64_t maxSafe = 9007199254740991;
    struct Case {
        Json value;
        int64_t expected;
    };
    // Text with a fraction gives 0, while hex text is read. "010" is decimal 10.
    // 9223372036854775808, one above the int64 maximum, gives 0, but its negative is exactly the
    // minimum.
    const Case cases[] = {
        { 3.99, 3 },
        { -3.99, -3 },
        { notANumber, 0 },
        { inf, maxSafe },
        { -inf, -maxSafe },
        { 1e30, std::numeric_limits<int64_t>::max() },
        { -1e30, std::numeric_limits<int64_t>::min() },
        { "42", 42 },
        { " -42 ", -42 },
        { "12.5", 0 },
        { "0x1F", 31 },
        { "-0x1f", -31 },
        { "010", 10 },
        { "9223372036854775808", 0 },
        { "-9223372036854775808", std::numeric_limits<int64_t>::min() },
        { true, 0 },
        { nullptr, 0 },
        { int64_t(-5), -5 },
        { uint64_t(18446744073709551615ULL), std::numeric_limits<int64_t>::max() },
    };
    for (const auto &c : cases)
        EXPECT_EQ(toInt(c.value), c.expected) << c.value.dump();
}
