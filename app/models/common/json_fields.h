#pragma once

#include "app/core/big_int.h"
#include "app/core/date_time.h"
#include "app/core/json.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string_view>

// Strict field readers for records: a value of the wrong JSON kind throws TypeError naming the key.
// A missing key reads like null. "Integer" means a JSON number written without a fraction or exponent.
namespace JsonField
{

// The member of an object, or null when it is absent.
const Json &get(const Json &object, std::string_view key);
// Throws TypeError unless the value is a JSON object (the reader's input).
const Json &requireObject(const Json &value, std::string_view record);
// The envelope's data as an object: the converter of replies that must carry one.
inline const Json &dataObject(const Json &data)
{
    return requireObject(data, "data");
}

// The first key unless its value is null or absent, else the second: a field with two spellings.
std::string_view presentKey(const Json &object, std::string_view key, std::string_view otherKey);

QString text(const Json &object, std::string_view key);
std::optional<QString> optionalText(const Json &object, std::string_view key);
// Any value as text: a text as it is, 12 as "12", 12.5 as "12.5", true as "true"; absent when null.
std::optional<QString> optionalTextForm(const Json &object, std::string_view key);
int64_t integer(const Json &object, std::string_view key);
std::optional<int64_t> optionalInteger(const Json &object, std::string_view key);
// Any JSON number, as a double.
double number(const Json &object, std::string_view key);
std::optional<double> optionalNumber(const Json &object, std::string_view key);
bool boolean(const Json &object, std::string_view key);
// A boolean, or the fallback when null or absent.
bool flag(const Json &object, std::string_view key, bool fallback);
std::optional<bool> optionalBoolean(const Json &object, std::string_view key);
// A count read leniently (integers, integer text, fractions truncated), clamped to 64 bits; absent when
// the value is none of these.
std::optional<int64_t> wholeCount(const Json &object, std::string_view key);
// A whole number given as a JSON integer or as integer text of any size; null, fractions (1200.0 too)
// and other text throw FormatError.
BigInt bigInteger(const Json &object, std::string_view key);
std::optional<BigInt> optionalBigInteger(const Json &object, std::string_view key);
// A list whose every entry is text, in its order; empty when null or absent.
QStringList textList(const Json &object, std::string_view key);
// Lenient date reading for time stamps that always exist: unreadable or absent gives now.
DateTime dateTimeOrNow(const Json &object, std::string_view key);
// Strict date reading: ISO-8601 text (TypeError for another kind, FormatError for other text).
DateTime dateTime(const Json &object, std::string_view key);
std::optional<DateTime> optionalDateTime(const Json &object, std::string_view key);
// The member if it is a list (TypeError otherwise), or null when null or absent and optional.
const Json &list(const Json &object, std::string_view key);
const Json &optionalList(const Json &object, std::string_view key);

// Readers of a value already at hand (a list entry, a member found by the caller); key names it in errors.
// The integer value of a JSON integer (TypeError for anything else, including integers beyond 64 bits).
int64_t integerValue(const Json &value, std::string_view key);
QString textValue(const Json &value, std::string_view key);
// The text form of optionalTextForm; null gives "null".
QString textFormValue(const Json &value);
double numberValue(const Json &value, std::string_view key);
bool booleanValue(const Json &value, std::string_view key);
const Json &listValue(const Json &value, std::string_view key);

} // namespace JsonField

// Writers' side: absent values become JSON null; big integers go out as decimal text.
namespace JsonValue
{

inline Json of(const QString &text)
{
    return text.toStdString();
}
inline Json of(const DateTime &time)
{
    return time.toIso8601String();
}
inline Json of(const BigInt &value)
{
    return value.str();
}
// Figures that travel as text: the shortest round-trip form ("15000.0"), or decimal digits; null when absent.
Json asText(const std::optional<double> &value);
Json asText(const std::optional<int64_t> &value);

template <typename T> Json of(const std::optional<T> &value)
{
    if (!value)
        return nullptr;
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, DateTime> || std::is_same_v<T, BigInt>)
        return of(*value);
    else
        return Json(*value);
}

} // namespace JsonValue
