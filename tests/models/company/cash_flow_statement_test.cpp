/*
 * Checks CashFlowStatement::formatValue, which renders an optional amount as "-" when absent, puts
 * negatives in parentheses, and scales by K, M or B with two decimals.
 */
#include "app/models/company/cash_flow_statement.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CashFlowStatementFormatValue, ChoosesTheUnitBeforeRounding)
{
    struct Case {
        std::optional<double> value;
        const char *text;
    };
    // The unit is picked from the unrounded value, so 999.999 stays unscaled and rounds to
    // "$1000.00". The scale never goes past B.
    const Case cases[] = {
        { std::nullopt, "-" },
        { 0.0, "$0.00" },
        { -0.0, "$0.00" },
        { 42.5, "$42.50" },
        { -999.0, "($999.00)" },
        { 999.999, "$1000.00" },
        { 1000.0, "$1.00K" },
        { 1500.0, "$1.50K" },
        { 999999.0, "$1000.00K" },
        { -2.5e6, "($2.50M)" },
        { 999999999.0, "$1000.00M" },
        { 1e9, "$1.00B" },
        { 1234567890.0, "$1.23B" },
        { -3.456e12, "($3456.00B)" },
        { 0.005, "$0.01" }, // half away from zero on the exact binary value (0.005000000000000000104...)
    };
    for (const auto &c : cases)
        EXPECT_EQ(CashFlowStatement::formatValue(c.value), QString::fromLatin1(c.text))
            << (c.value ? std::to_string(*c.value) : "null");
}
