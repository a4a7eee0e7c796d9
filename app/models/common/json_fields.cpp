/*
 * Implements the strict field readers and the text writers. Each keyed reader looks its key up
 * through get, which turns an absent key into a shared null. It then hands the value to a ...Value
 * reader, which checks the JSON kind and throws TypeError naming the key. The optional forms
 * return nothing on null before any check is made. Counts and big integers go through
 * BaseModel::parseBigInt, and dates go through DateTime::tryParse.
 */
#include "app/models/common/json_fields.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/models/common/base_model.h"
#include "app/utils/number_format.h"

#include <limits>
#include <string>

namespace JsonField
{

namespace
{
// Builds a message such as "price": expected a number, got string, using the JSON library's own
// type name.
[[noreturn]] void wrongKind(std::string_view key, const char *expected, const Json &value)
{
    throw TypeError("\"" + std::string(key) + "\": expected " + expected + ", got " + value.type_name());
}

// Saturates instead of wrapping: 2^70 gives the int64_t maximum and -2^70 gives the minimum.
int64_t clampToInt64(const BigInt &value)
{
    static const BigInt smallest(std::numeric_limits<int64_t>::min());
    static const BigInt largest(std::numeric_limits<int64_t>::max());
    if (value < smallest)
        return std::numeric_limits<int64_t>::min();
    if (value > largest)
        return std::numeric_limits<int64_t>::max();
    return value.convert_to<int64_t>();
}
} // namespace

const Json &get(const Json &object, std::string_view key)
{
    // The static null lets an absent key be returned by reference. For a value that is not an
    // object, find returns end(), so every key of it reads as null.
    static const Json null;
    const auto it = object.find(std::string(key));
    return it == object.end() ? null : *it;
}

const Json &requireObject(const Json &value, std::string_view record)
{
    if (!value.is_object())
        throw TypeError(std::string(record) + ": expected an object, got " + value.type_name());
    return value;
}

// A null under key counts as absent, so {"a": null, "b": 1} with keys "a" and "b" gives "b". When
// both keys are missing, otherKey is still given.
std::string_view presentKey(const Json &object, std::string_view key, std::string_view otherKey)
{
    return get(object, key).is_null() ? otherKey : key;
}

QString textValue(const Json &value, std::string_view key)
{
    if (!value.is_string())
        wrongKind(key, "text", value);
    return QString::fromStdString(value.get_ref<const std::string &>());
}

QString text(const Json &object, std::string_view key)
{
    return textValue(get(object, key), key);
}

std::optional<QString> optionalText(const Json &object, std::string_view key)
{
    // Only null is screened first. A present value of another kind still goes to the strict reader
    // and throws.
    if (get(object, key).is_null())
        return std::nullopt;
    return text(object, key);
}

QString textFormValue(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string &>());
    // Doubles use the shortest round-trip form. Integers, booleans, null, lists and objects fall
    // through to dump, so [1,2] gives "[1,2]".
    case Json::value_t::number_float:
        return NumberFormat::qShortest(value.get<double>());
    default:
        return QString::fromStdString(value.dump());
    }
}

std::optional<QString> optionalTextForm(const Json &object, std::string_view key)
{
    const Json &value = get(object, key);
    if (value.is_null())
        return std::nullopt;
    return textFormValue(value);
}

int64_t integerValue(const Json &value, std::string_view key)
{
    // Integers at or above 2^63 do not fit int64_t and throw TypeError instead of wrapping
    // negative.
    if (value.is_number_unsigned()) {
        const uint64_t unsignedValue = value.get<uint64_t>();
        if (unsignedValue > uint64_t(std::numeric_limits<int64_t>::max()))
            wrongKind(key, "a 64-bit integer", value);
        return int64_t(unsignedValue);
    }
    if (!value.is_number_integer())
        wrongKind(key, "an integer", value);
    return value.get<int64_t>();
}

int64_t integer(const Json &object, std::string_view key)
{
    return integerValue(get(object, key), key);
}

std::optional<int64_t> optionalInteger(const Json &object, std::string_view key)
{
    if (get(object, key).is_null())
        return std::nullopt;
    return integer(object, key);
}

double numberValue(const Json &value, std::string_view key)
{
    if (!value.is_number())
        wrongKind(key, "a number", value);
    return value.get<double>();
}

double number(const Json &object, std::string_view key)
{
    return numberValue(get(object, key), key);
}

std::optional<double> optionalNumber(const Json &object, std::string_view key)
{
    if (get(object, key).is_null())
        return std::nullopt;
    return number(object, key);
}

bool booleanValue(const Json &value, std::string_view key)
{
    if (!value.is_boolean())
        wrongKind(key, "a boolean", value);
    return value.get<bool>();
}

bool boolean(const Json &object, std::string_view key)
{
    return booleanValue(get(object, key), key);
}

bool flag(const Json &object, std::string_view key, bool fallback)
{
    if (get(object, key).is_null())
        return fallback;
    return boolean(object, key);
}

std::optional<bool> optionalBoolean(const Json &object, std::string_view key)
{
    if (get(object, key).is_null())
        return std::nullopt;
    return boolean(object, key);
}

std::optional<int64_t> wholeCount(const Json &object, std::string_view key)
{
    // Text that is not a whole number, and values of other kinds, give nothing. A double such as
    // 3.7 gives 3.
    if (const auto count = BaseModel::parseBigInt(get(object, key)))
        return clampToInt64(*count);
    return std::nullopt;
}

BigInt bigInteger(const Json &object, std::string_view key)
{
    const Json &value = get(object, key);
    // Floats are kept away from parseBigInt here, so 1200.0 throws just as 1200.5 does. Text may
    // be decimal or 0x hex, and text that does not parse falls through to FormatError.
    if (value.is_number_integer() || value.is_string())
        if (auto number = BaseModel::parseBigInt(value))
            return std::move(*number);
    throw FormatError("\"" + std::string(key) + "\" is not a whole number: " + value.dump());
}

std::optional<BigInt> optionalBigInteger(const Json &object, std::string_view key)
{
    if (get(object, key).is_null())
        return std::nullopt;
    return bigInteger(object, key);
}

QStringList textList(const Json &object, std::string_view key)
{
    const Json &value = get(object, key);
    // A single non-text entry makes the whole list throw, naming that entry's kind.
    if (value.is_null())
        return {};
    if (!value.is_array())
        wrongKind(key, "a list", value);
    QStringList result;
    result.reserve(qsizetype(value.size()));
    for (const Json &entry : value) {
        if (!entry.is_string())
            wrongKind(key, "a list of texts", entry);
        result.append(QString::fromStdString(entry.get_ref<const std::string &>()));
    }
    return result;
}

DateTime dateTimeOrNow(const Json &object, std::string_view key)
{
    // The clock is read on every call, even when the date parses.
    return BaseModel::parseDateTime(get(object, key)).value_or(Clock::now());
}

DateTime dateTime(const Json &object, std::string_view key)
{
    // text throws TypeError for a non-text value before any parsing, so a number gets TypeError
    // and malformed text gets FormatError.
    const QString raw = text(object, key);
    if (const auto parsed = DateTime::tryParse(raw))
        return *parsed;
    throw FormatError("\"" + std::string(key) + "\": invalid date format " + raw.toStdString());
}

std::optional<DateTime> optionalDateTime(const Json &object, std::string_view key)
{
    if (get(object, key).is_null())
        return std::nullopt;
    return dateTime(object, key);
}

const Json &listValue(const Json &value, std::string_view key)
{
    if (!value.is_array())
        wrongKind(key, "a list", value);
    return value;
}

const Json &list(const Json &object, std::string_view key)
{
    return listValue(get(object, key), key);
}

const Json &optionalList(const Json &object, std::string_view key)
{
    const Json &value = get(object, key);
    // Null is returned as the same reference, either the shared null or the member itself.
    // Anything else must be a list.
    return value.is_null() ? value : list(object, key);
}

} // namespace JsonField

namespace JsonValue
{

Json asText(const std::optional<double> &value)
{
    return value ? Json(NumberFormat::shortest(*value)) : Json();
}

Json asText(const std::optional<int64_t> &value)
{
    // std::to_string gives plain decimal digits with a leading minus, so -5 goes out as "-5".
    return value ? Json(std::to_string(*value)) : Json();
}

} // namespace JsonValue
