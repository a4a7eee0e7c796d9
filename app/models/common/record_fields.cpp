/*
 * Implements the non-template side of the field tables. Each member type has a readValue overload
 * that dispatches on the Read kind to the strict JsonField readers or to BaseModel's lenient ones.
 * The identity helpers read and write BaseModel's three keys. A lenient reading that fails returns
 * false and leaves the target untouched, and readMember treats that as a missing value.
 */
#include "app/models/common/record_fields.h"

#include "app/core/clock.h"
#include "app/core/errors.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace RecordFields
{

namespace
{
[[noreturn]] void unsupportedRead(std::string_view key)
{
    throw std::logic_error("record field \"" + std::string(key) + "\": no such reading for its type");
}

// Strict, Required and Optional differ only in how readMember treats a missing key, so here they
// share one strict reading.
bool exact(Read read)
{
    return read == Read::Strict || read == Read::Required || read == Read::Optional;
}

// The optional is taken by value so that its content can be moved into the target.
template <typename T> bool assign(std::optional<T> value, T &target)
{
    if (!value)
        return false;
    target = std::move(*value);
    return true;
}

// Integers and integer text as they are; fractional numbers truncated toward zero without any range
// limit (unlike BaseModel::parseBigInt); anything else is absent.
std::optional<BigInt> wholeNumber(const Json &value)
{
    // A float skips parseBigInt's 64-bit truncation: 1e30 becomes a BigInt of that double's exact
    // value, and -2.7 becomes -2.
    if (value.is_number_float())
        return BigInt(std::trunc(value.get<double>()));
    if (value.is_number_integer() || value.is_string())
        return BaseModel::parseBigInt(value);
    return std::nullopt;
}
} // namespace

Json objectValue(const Json &object, std::string_view key)
{
    const Json &value = JsonField::get(object, key);
    if (!value.is_object())
        throw TypeError("\"" + std::string(key) + "\": expected an object, got " + value.type_name());
    return value;
}

bool readValue(const Json &object, std::string_view key, Read read, double &target)
{
    if (exact(read)) {
        target = JsonField::number(object, key);
        return true;
    }
    // Numbers and numeric text are accepted. For "abc" the target is left as it was and false is
    // returned.
    if (read == Read::Lenient)
        return assign(BaseModel::parseDouble(JsonField::get(object, key)), target);
    unsupportedRead(key);
}

bool readValue(const Json &object, std::string_view key, Read read, int64_t &target)
{
    if (exact(read)) {
        target = JsonField::integer(object, key);
        return true;
    }
    // Counts saturate, so "99999999999999999999" gives the int64_t maximum.
    if (read == Read::Count)
        return assign(JsonField::wholeCount(object, key), target);
    unsupportedRead(key);
}

bool readValue(const Json &object, std::string_view key, Read read, bool &target)
{
    if (!exact(read))
        unsupportedRead(key);
    target = JsonField::boolean(object, key);
    return true;
}

bool readValue(const Json &object, std::string_view key, Read read, QString &target)
{
    if (exact(read)) {
        target = JsonField::text(object, key);
        return true;
    }
    if (read == Read::TextForm)
        return assign(JsonField::optionalTextForm(object, key), target);
    unsupportedRead(key);
}

bool readValue(const Json &object, std::string_view key, Read read, Json &target)
{
    if (!exact(read))
        unsupportedRead(key);
    // Only an object fits a Json member. A list or a text throws TypeError.
    target = objectValue(object, key);
    return true;
}

bool readValue(const Json &object, std::string_view key, Read read, DateTime &target)
{
    if (exact(read)) {
        target = JsonField::dateTime(object, key);
        return true;
    }
    // Lenient and Stamp read alike here. The fallback to the time of reading is applied by
    // readMember, not by this overload.
    if (read == Read::Lenient || read == Read::Stamp)
        return assign(BaseModel::parseDateTime(JsonField::get(object, key)), target);
    unsupportedRead(key);
}

bool readValue(const Json &object, std::string_view key, Read read, BigInt &target)
{
    if (exact(read)) {
        target = JsonField::bigInteger(object, key);
        return true;
    }
    if (read == Read::Lenient)
        return assign(BaseModel::parseBigInt(JsonField::get(object, key)), target);
    // Lenient truncates floats through parseBigInt, while Count truncates them through wholeNumber
    // with no 64-bit limit.
    if (read == Read::Count)
        return assign(wholeNumber(JsonField::get(object, key)), target);
    unsupportedRead(key);
}

DateTime readingTime()
{
    return Clock::now();
}

void unsupportedWrite(std::string_view key)
{
    throw std::logic_error("record field \"" + std::string(key) + "\": written as text but not a number");
}

void readIdentity(const Json &object, BaseModel &record, std::string_view recordName)
{
    // The object check comes first, so a non-object fails before id is read. A missing id then
    // throws TypeError, while the two stamps never fail.
    JsonField::requireObject(object, recordName);
    record.id = JsonField::text(object, "id");
    record.createdAt = JsonField::dateTimeOrNow(object, "createdAt");
    record.updatedAt = JsonField::dateTimeOrNow(object, "updatedAt");
}

void writeIdentity(Json &out, const BaseModel &record)
{
    out["id"] = JsonValue::of(record.id);
    // The stamps go out as null when absent, else as ISO-8601 text.
    out["createdAt"] = JsonValue::of(record.createdAt);
    out["updatedAt"] = JsonValue::of(record.updatedAt);
}

} // namespace RecordFields
