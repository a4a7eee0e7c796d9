/*
 * Tests the static BaseModel readers that the model fromJson methods build on. Each returns an
 * optional that is empty for input it will not read. Only parseBigInt on a NaN or infinite double
 * throws std::domain_error.
 */
#include "app/models/common/base_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(BaseModelReaders, ParseDateTime)
{
    // A Z-suffixed text reads as UTC, and a date-only text reads as local midnight.
    EXPECT_EQ(BaseModel::parseDateTime(Json("2024-03-01T12:00:00Z")), DateTime::utc(2024, 3, 1, 12));
    const auto local = BaseModel::parseDateTime(Json("2024-03-01"));
    ASSERT_TRUE(local);
    EXPECT_FALSE(local->isUtc());
    EXPECT_EQ(local->fields().hour, 0);
    // JSON numbers, free text, null, booleans and containers all give an empty result.
    for (const Json &value :
        { Json(1709294400000), Json("yesterday"), Json(nullptr), Json(true), Json(1.5), Json::array(), Json::object() })
        EXPECT_FALSE(BaseModel::parseDateTime(value).has_value()) << value.dump();
    // The overload taking a DateTime returns its argument unchanged.
    const DateTime held = DateTime::utc(2020, 1, 1);
    EXPECT_EQ(BaseModel::parseDateTime(held), held);
}

TEST(BaseModelReaders, ParseDouble)
{
    // Exponent forms, surrounding spaces, JSON numbers and "Infinity" are accepted, while trailing
    // characters such as "12px" reject the text.
    EXPECT_EQ(BaseModel::parseDouble(Json("1e3")), 1000.0);
    EXPECT_EQ(BaseModel::parseDouble(Json(" 2.5 ")), 2.5);
    EXPECT_EQ(BaseModel::parseDouble(Json(7)), 7.0);
    EXPECT_EQ(BaseModel::parseDouble(Json(-0.25)), -0.25);
    EXPECT_EQ(BaseModel::parseDouble(Json("Infinity")), std::numeric_limits<double>::infinity());
    for (const Json &value : { Json("abc"), Json(true), Json(nullptr), Json::array({ 1 }), Json("12px") })
        EXPECT_FALSE(BaseModel::parseDouble(value).has_value()) << value.dump();
}

TEST(BaseModelReaders, ParseBigInt)
{
    const auto thirtyDigits = BaseModel::parseBigInt(Json("123456789012345678901234567890"));
    ASSERT_TRUE(thirtyDigits);
    EXPECT_EQ(thirtyDigits->str(), "123456789012345678901234567890");
    // A leading "-0x" reads hex with a sign, giving -31. A leading zero still means decimal, so "
    // 010 " gives 10.
    EXPECT_EQ(BaseModel::parseBigInt(Json("-0x1F")), BigInt(-31));
    EXPECT_EQ(BaseModel::parseBigInt(Json(" 010 ")), BigInt(10));
    // Doubles are cut toward zero, and 1e30 is clamped to the int64 maximum. The uint64 maximum,
    // however, is kept exactly.
    EXPECT_EQ(BaseModel::parseBigInt(Json(12.9)), BigInt(12));
    EXPECT_EQ(BaseModel::parseBigInt(Json(-12.9)), BigInt(-12));
    EXPECT_EQ(BaseModel::parseBigInt(Json(1e30)), BigInt(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(BaseModel::parseBigInt(Json(uint64_t(18446744073709551615ULL)))->str(), "18446744073709551615");
    // Fractions, exponents, empty text and a bare "0x" are refused.
    for (const Json &value : { Json("12.5"), Json("1e3"), Json(""), Json("0x"), Json(nullptr), Json(false) })
        EXPECT_FALSE(BaseModel::parseBigInt(value).has_value()) << value.dump();
    EXPECT_THROW(BaseModel::parseBigInt(Json(std::numeric_limits<double>::quiet_NaN())), std::domain_error);
    EXPECT_THROW(BaseModel::parseBigInt(Json(std::numeric_limits<double>::infinity())), std::domain_error);
}

TEST(BaseModelReaders, ParseBigIntKeepsEveryDigitOfLongTexts)
{
    // Lengths around the reader's chunks of digits, in both bases, against Boost's own conversion.
    for (const size_t length : { 17u, 18u, 19u, 36u, 37u, 100u, 1000u }) {
        std::string decimal, hex;
        for (size_t i = 0; i < length; ++i) {
            decimal += char('1' + i % 9);
            hex += "0123456789abcdefABCDEF"[(i * 7) % 22];
        }
        // The expected values come from BigInt's own string constructor, and the hex texts mix
        // upper and lower case digits.
        EXPECT_EQ(BaseModel::parseBigInt(Json("-" + decimal)), BigInt("-" + decimal)) << length;
        EXPECT_EQ(BaseModel::parseBigInt(Json("0x" + hex)), BigInt("0x" + hex)) << length;
    }
}

// A text of a million digits once took most of a minute; beyond a thousand digits it is malformed.
TEST(BaseModelReaders, ParseBigIntRefusesAbsurdLengths)
{
    // Anything over 1000 digits is refused, in either base.
    EXPECT_FALSE(BaseModel::parseBigInt(Json(std::string(1001, '7'))).has_value());
    EXPECT_FALSE(BaseModel::parseBigInt(Json("0x" + std::string(1001, 'f'))).has_value());
    EXPECT_FALSE(BaseModel::parseBigInt(Json(std::string(1'000'000, '9'))).has_value());
    // The floating reader has no such limit: it is linear and ends in infinity.
    EXPECT_EQ(
        BaseModel::parseBigIntToDouble(Json(std::string(1'000'000, '9'))), std::numeric_limits<double>::infinity());
}

TEST(BaseModelReaders, ParseBigIntToDouble)
{
    const BigInt huge = BigInt(1) << 1100;
    // Magnitudes beyond the double range become signed infinity instead of an empty result.
    EXPECT_EQ(BaseModel::parseBigIntToDouble(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(BaseModel::parseBigIntToDouble(BigInt(-huge)), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(BaseModel::parseBigIntToDouble(BigInt(0)), 0.0);
    // Thirty digits round to the nearest double, 1.2345678901234568e29.
    EXPECT_EQ(BaseModel::parseBigIntToDouble(*BaseModel::parseBigInt(Json("123456789012345678901234567890"))),
        1.2345678901234568e29);
    EXPECT_EQ(BaseModel::parseBigIntToDouble(Json("42")), 42.0);
    EXPECT_EQ(BaseModel::parseBigIntToDouble(Json(42)), 42.0);
    EXPECT_FALSE(BaseModel::parseBigIntToDouble(Json("forty")).has_value());
}
