#pragma once

#include "app/core/json.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Readers for numbers that a record needs even when the server sends nothing usable: absent, null or
// malformed values become 0.
double toDouble(const Json &value);
int64_t toInt(const Json &value);

// The three text parses shared by every lenient reader.
namespace NumberParse
{
// Optional sign, digits with optional point and fraction (".5" and "5." too), optional exponent, or
// "NaN"/"Infinity" with optional sign; surrounding whitespace ignored.
std::optional<double> parseDouble(std::string_view text);
// Optional sign, then decimal digits or "0x" and hex digits; surrounding whitespace ignored; signed
// 64-bit range only.
std::optional<int64_t> parseInt(std::string_view text);
// An integer text split into sign, base and digits (not yet checked): whitespace trimmed, optional sign,
// "0x" prefix for hex. Nothing when no digits are left.
struct IntegerText {
    bool negative = false;
    int base = 10;
    std::string_view digits;
};
std::optional<IntegerText> splitIntegerText(std::string_view text);
// Saturating conversion of a double to the signed 64-bit range, truncating toward zero (NaN gives 0).
int64_t truncateToInt64(double value);
} // namespace NumberParse
