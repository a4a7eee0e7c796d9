/*
 * Implements BaseModel's lenient readers, which turn loosely typed JSON values into dates, doubles
 * and integers of any size and give nothing, rather than throwing, for a value of another kind.
 * Integer text goes through a local parser. It splits the text with NumberParse::splitIntegerText
 * and then builds the BigInt chunk by chunk.
 */
#include "app/models/common/base_model.h"

#include "app/utils/types.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{
// Far beyond any figure a record holds (a double ends near 309 decimal digits); a longer text is taken
// for malformed rather than spending time on it.
constexpr size_t maxBigIntDigits = 1000;

// Gives the digit's value in base 10 or 16, or -1 for any other character. Letters count only in
// base 16, so an 'a' in decimal text makes the whole parse fail.
int digitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<BigInt> parseBigIntText(std::string_view text)
{
    const auto split = NumberParse::splitIntegerText(text);
    if (!split || split->digits.size() > maxBigIntDigits)
        return std::nullopt;
    // Digits are gathered into 64-bit chunks, so the big number grows once per chunk, not per digit.
    const int chunkDigits = split->base == 16 ? 15 : 18;
    // 15 hex digits stay below 16^15 = 2^60 and 18 decimal digits below 10^18, both under 2^64, so
    // chunk and chunkScale never overflow their uint64_t.
    BigInt result = 0;
    uint64_t chunk = 0, chunkScale = 1;
    int inChunk = 0;
    for (char c : split->digits) {
        const int digit = digitValue(c, split->base);
        if (digit < 0)
            return std::nullopt;
        chunk = chunk * uint64_t(split->base) + uint64_t(digit);
        chunkScale *= uint64_t(split->base);
        // With 20 decimal digits, the first 18 fill one chunk here. The last 2 are folded in after
        // the loop as result * 100 + chunk.
        if (++inChunk == chunkDigits) {
            result = result * chunkScale + chunk;
            chunk = 0;
            chunkScale = 1;
            inChunk = 0;
        }
    }
    if (inChunk > 0)
        result = result * chunkScale + chunk;
    // The sign is applied once, to the finished magnitude.
    return split->negative ? BigInt(-result) : result;
}
} // namespace

std::optional<DateTime> BaseModel::parseDateTime(const Json &value)
{
    if (!value.is_string())
        return std::nullopt;
    return DateTime::tryParse(std::string_view(value.get_ref<const std::string &>()));
}

std::optional<double> BaseModel::parseDouble(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return toDouble(value);
    case Json::value_t::string:
        return NumberParse::parseDouble(value.get_ref<const std::string &>());
    default:
        return std::nullopt;
    }
}

std::optional<BigInt> BaseModel::parseBigInt(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::number_integer:
        return BigInt(value.get<int64_t>());
    case Json::value_t::number_unsigned:
        return BigInt(value.get<uint64_t>());
    case Json::value_t::number_float: {
        // A fractional value is truncated toward zero, so 1200.9 gives 1200.
        const double d = value.get<double>();
        if (!std::isfinite(d))
            throw std::domain_error("Unsupported operation: Infinity or NaN toInt");
        return BigInt(NumberParse::truncateToInt64(d));
    }
    case Json::value_t::string:
        return parseBigIntText(value.get_ref<const std::string &>());
    default:
        return std::nullopt;
    }
}

// Behaves exactly as parseDouble: numbers and numeric text are read straight into a double without
// passing through a BigInt.
std::optional<double> BaseModel::parseBigIntToDouble(const Json &value)
{
    return parseDouble(value);
}

std::optional<double> BaseModel::parseBigIntToDouble(const BigInt &value)
{
    // Beyond the double range the conversion is infinite, keeping the sign.
    if (value != 0 && boost::multiprecision::msb(boost::multiprecision::abs(value)) >= 1024)
        return value < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // Zero is kept out of the msb test above, because msb needs a nonzero value. Any magnitude
    // below 2^1024 is converted by convert_to.
    return value.convert_to<double>();
}
