#include "app/utils/types.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace NumberParse
{

namespace
{
std::string_view trim(std::string_view text)
{
    // The same six characters std::isspace accepts in the C locale, tested directly so the result
    // never depends on the current locale.
    const auto isSpace
        = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the decimal grammar exactly; from_chars alone would accept forms such as "inf" or "1e".
bool isDecimalNumber(std::string_view t)
{
    // Worked cases: ".5" and "5." pass with digits on one side only, "1.2.3" stops at the second
    // point and fails the end check, "1e" and "1e+" fail for want of exponent digits.
    size_t i = 0;
    size_t intDigits = 0, fracDigits = 0;
    while (i < t.size() && isDigit(t[i]))
        ++i, ++intDigits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++fracDigits;
    }
    // A lone "." or empty text has digits on neither side.
    if (intDigits + fracDigits == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return i == t.size();
}
} // namespace

std::optional<double> parseDouble(std::string_view text)
{
    // Trimming first lets the sign test see the first real character; whitespace after the sign,
    // as in "- 5", stays and fails the grammar.
    text = trim(text);
    bool negative = false;
    // Only one sign is taken, so "--5" fails; std::from_chars would not accept a leading '+'
    // itself, hence stripping it here and negating at the end.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Case-sensitive exact matches: "nan" and "inf" are rejected, and "-NaN" still yields a plain
    // quiet NaN.
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (!isDecimalNumber(text))
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The grammar check guarantees a digit or sign after any 'e', so front() here has a character
    // to read. "1e400" and "9999…" with no exponent give infinity; "1e-400" gives 0; the sign is
    // applied afterwards, so "-1e400" gives minus infinity.
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow without a value: give infinity or zero like strtod.
        const bool overflow = text.find_first_of("eE") == std::string_view::npos
            || text.substr(text.find_first_of("eE") + 1).front() != '-';
        value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<IntegerText> splitIntegerText(std::string_view text)
{
    IntegerText result;
    text = trim(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        result.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Needs more than two characters, so a bare "0x" stays base 10 with digits "0x" and is later
    // rejected by parseInt. Example: "-0x1F" gives negative, base 16, digits "1F".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        result.base = 16;
        text.remove_prefix(2);
    }
    // A sign alone, such as "+", leaves nothing.
    if (text.empty())
        return std::nullopt;
    // The digits are not checked here; any stray character is left for parseInt's from_chars call
    // to reject.
    result.digits = text;
    return result;
}

std::optional<int64_t> parseInt(std::string_view text)
{
    const auto split = splitIntegerText(text);
    if (!split)
        return std::nullopt;
    const std::string_view digits = split->digits;
    // Parse the magnitude unsigned so that the most negative value still fits.
    uint64_t magnitude = 0;
    // from_chars never skips a "0x" prefix itself, which is why splitIntegerText removes it; hex
    // letters are read in either case.
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, split->base);
    // Rejects partial parses such as "12ab" in base 10 (stops at 'a') and magnitudes past 2^64 - 1
    // (result_out_of_range).
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    const bool negative = split->negative;
    constexpr uint64_t maxPositive = uint64_t(std::numeric_limits<int64_t>::max());
    if (negative) {
        // A magnitude of 2^63 fits only when negative. It maps straight to the minimum because
        // int64_t(2^63) cannot be formed and then negated.
        if (magnitude > maxPositive + 1)
            return std::nullopt;
        return magnitude == maxPositive + 1 ? std::numeric_limits<int64_t>::min() : -int64_t(magnitude);
    }
    // "9223372036854775808" without a minus is out of range and gives nothing.
    if (magnitude > maxPositive)
        return std::nullopt;
    return int64_t(magnitude);
}

int64_t truncateToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable while the int64 maximum is not, so anything at or above 2^63
    // saturates. Casting such a double directly would be undefined behaviour.
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    // The cast truncates toward zero: -2.7 gives -2.
    return static_cast<int64_t>(value);
}

} // namespace NumberParse

double toDouble(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::number_integer:
        return double(value.get<int64_t>());
    case Json::value_t::number_unsigned:
        // Unsigned values above 2^53 lose their low bits in the conversion.
        return double(value.get<uint64_t>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        // Unparsable text, as parseDouble rejects it, reads as 0.0.
        return NumberParse::parseDouble(value.get_ref<const std::string &>()).value_or(0.0);
    default:
        // Null, booleans, arrays and objects all read as 0.0.
        return 0.0;
    }
}

int64_t toInt(const Json &value)
{
    constexpr int64_t maxSafeInteger = 9007199254740991; // 2^53 - 1
    switch (value.type()) {
    case Json::value_t::number_integer:
        return value.get<int64_t>();
    case Json::value_t::number_unsigned: {
        const uint64_t u = value.get<uint64_t>();
        // Unsigned values above the signed maximum saturate instead of wrapping.
        return u > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max() : int64_t(u);
    }
    case Json::value_t::number_float: {
        const double d = value.get<double>();
        // Infinities map to plus or minus 2^53 - 1. Finite out-of-range doubles instead saturate
        // to the int64 limits, and NaN gives 0, through truncateToInt64.
        if (std::isinf(d))
            return d > 0 ? maxSafeInteger : -maxSafeInteger;
        return NumberParse::truncateToInt64(d);
    }
    case Json::value_t::string:
        // Only integer text is accepted, so "1.5" fails at the point and reads as 0, not 1.
        return NumberParse::parseInt(value.get_ref<const std::string &>()).value_or(0);
    default:
        return 0;
    }
}
