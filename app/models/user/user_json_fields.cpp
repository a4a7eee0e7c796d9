/*
 * Implements the strict readers. Each one looks a key up through member, which treats a missing
 * key, a null value and a non-object record alike as absent. Every mismatch goes through
 * wrongKind, so the error text names the key, the expected kind and the JSON kind found.
 */
#include "app/models/user/user_json_fields.h"

#include "app/core/clock.h"
#include "app/models/common/base_model.h"

#include <string>

namespace
{
[[noreturn]] void wrongKind(const char *key, const char *expected, const Json &found)
{
    // For example, a text in "watchlist" gives "watchlist: expected a list, found string".
    throw JsonTypeError(std::string(key) + ": expected " + expected + ", found " + found.type_name());
}
} // namespace

const Json &StrictFields::member(const Json &object, const char *key)
{
    // A shared null value, so that the absent case can be returned by reference like a real
    // member.
    static const Json absent;
    if (!object.is_object())
        return absent;
    const auto it = object.find(key);
    return it == object.end() ? absent : *it;
}

const Json &StrictFields::requireObject(const Json &value, const char *record)
{
    if (!value.is_object())
        wrongKind(record, "an object", value);
    return value;
}

QString StrictFields::text(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (!value.is_string())
        wrongKind(key, "text", value);
    return QString::fromStdString(value.get<std::string>());
}

std::optional<QString> StrictFields::optionalText(const Json &object, const char *key)
{
    if (member(object, key).is_null())
        return std::nullopt;
    return text(object, key);
}

std::optional<bool> StrictFields::optionalFlag(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_boolean())
        wrongKind(key, "a boolean", value);
    return value.get<bool>();
}

std::optional<int64_t> StrictFields::optionalInteger(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (value.is_null())
        return std::nullopt;
    // A value stored as unsigned above INT64_MAX, such as 9223372036854775808, would not convert
    // to int64_t, so it is refused here; a float such as 12.0 is not an integer kind at all.
    const bool fits
        = value.is_number_integer() && !(value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX));
    if (!fits)
        wrongKind(key, "a 64-bit integer", value);
    return value.get<int64_t>();
}

QStringList StrictFields::textList(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (value.is_null())
        return {};
    if (!value.is_array())
        wrongKind(key, "a list", value);
    QStringList result;
    result.reserve(qsizetype(value.size()));
    for (const Json &entry : value) {
        // One wrong entry fails the whole list; ["AAPL", 3] throws naming the list's key.
        if (!entry.is_string())
            wrongKind(key, "a list of texts", entry);
        result.append(QString::fromStdString(entry.get<std::string>()));
    }
    return result;
}

DateTime StrictFields::dateTimeOrNow(const Json &object, const char *key)
{
    return BaseModel::parseDateTime(member(object, key)).value_or(Clock::now());
}
