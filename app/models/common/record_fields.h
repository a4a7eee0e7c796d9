#pragma once

#include "app/core/big_int.h"
#include "app/core/json.h"
#include "app/models/common/base_model.h"
#include "app/models/common/json_fields.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

// A record names each field once in a table of key and member, with how the value is read and written;
// reading, writing and lookup by key all walk that table, in its order.
namespace RecordFields
{

// How an entry reads its value. A missing (absent or null) key leaves the member at its default - a
// DateTime member (not optional) at the time of reading - unless the kind requires it.
enum class Read {
    // The member's exact JSON kind (TypeError otherwise); a QString member is required.
    Strict,
    // Strict, and a missing key fails like a value of the wrong kind.
    Required,
    // Strict, and a QString member may be missing too.
    Optional,
    // A QString: any value as text (12 as "12", 12.5 as "12.5", true as "true").
    TextForm,
    // BaseModel's lenient readers (a double, a BigInt, a DateTime): an unreadable value counts as missing.
    Lenient,
    // A time stamp that always exists (a DateTime, optional or not): ISO-8601 text read leniently, the
    // time of reading when missing or unreadable.
    Stamp,
    // A whole count read leniently, fractions truncated: an int64_t clamped to 64 bits, a BigInt of any
    // size; an unreadable value counts as missing.
    Count,
};

// How an entry writes its value; an absent optional is null.
enum class Write {
    // Numbers and flags as they are, texts, big integers as decimal text, dates as ISO-8601.
    Plain,
    // A number as text ("15000.0", "12"), so that large figures keep every digit in any JSON reader.
    Text,
};

// A member kept in a form of its own (an enumeration, a map). read is called for a key that is present
// (or a Required one) and throws on a value of the wrong kind; write gives null for an absent value.
template <typename Record> struct Custom {
    void (*read)(const Json &object, std::string_view key, Record &record);
    Json (*write)(const Record &record);
};

template <typename Record> struct Field {
    using Member = std::variant<double Record::*,
        int64_t Record::*,
        bool Record::*,
        QString Record::*,
        Json Record::*, // a JSON object, kept as received
        DateTime Record::*, // strict ISO-8601 text
        BigInt Record::*, // a JSON integer or integer text
        std::optional<double> Record::*,
        std::optional<int64_t> Record::*,
        std::optional<bool> Record::*,
        std::optional<QString> Record::*,
        std::optional<DateTime> Record::*,
        std::optional<BigInt> Record::*,
        std::optional<Json> Record::*,
        Custom<Record>>;

    std::string_view key;
    Member member;
    Read read = Read::Strict;
    Write write = Write::Plain;
    // Read instead when key is missing: another spelling of the same field.
    std::string_view fallbackKey = {};
    // Written, never read: a second spelling that another entry reads.
    bool writeOnly = false;
    // Written under fallbackKey: the spelling that stored copies use, while the server sends key.
    bool writesFallbackKey = false;
};

template <typename Record> using Fields = std::span<const Field<Record>>;

// The entry of a field that the server sends under key and stored copies carry under storedKey: read
// under key, else under storedKey, and written under storedKey so that a written record reads back the same.
template <typename Record, typename T>
constexpr Field<Record> renamed(
    std::string_view key, std::string_view storedKey, T Record::*member, Read read = Read::Strict)
{
    return { .key = key, .member = member, .read = read, .fallbackKey = storedKey, .writesFallbackKey = true };
}

// The object under key (TypeError for anything else).
Json objectValue(const Json &object, std::string_view key);

// The value under key read as the kind says into target; false (target untouched) when the value is
// unreadable for a lenient kind. Throws TypeError or FormatError for a strict kind, and logic_error for
// a kind that does not apply to the type.
bool readValue(const Json &object, std::string_view key, Read read, double &target);
bool readValue(const Json &object, std::string_view key, Read read, int64_t &target);
bool readValue(const Json &object, std::string_view key, Read read, bool &target);
bool readValue(const Json &object, std::string_view key, Read read, QString &target);
bool readValue(const Json &object, std::string_view key, Read read, Json &target);
bool readValue(const Json &object, std::string_view key, Read read, DateTime &target);
bool readValue(const Json &object, std::string_view key, Read read, BigInt &target);

// The time of reading, for a DateTime member that is missing or unreadable.
DateTime readingTime();
[[noreturn]] void unsupportedWrite(std::string_view key);

template <typename T> struct Stored {
    using type = T;
    static constexpr bool optional = false;
};
template <typename T> struct Stored<std::optional<T>> {
    using type = T;
    static constexpr bool optional = true;
};

template <auto member> struct MemberOf;
template <typename R, typename T, T R::*member> struct MemberOf<member> {
    using Record = R;
    using Type = T;
};
// The type a member holds, without its optional.
template <auto member> using MemberValue = typename Stored<typename MemberOf<member>::Type>::type;

template <typename T> void readMember(const Json &object, std::string_view key, Read read, T &target)
{
    const bool required = read == Read::Required || (read == Read::Strict && std::is_same_v<T, QString>);
    using Value = typename Stored<T>::type;
    bool missing = !required && JsonField::get(object, key).is_null();
    if (!missing) {
        if constexpr (Stored<T>::optional) {
            Value value;
            missing = !readValue(object, key, read, value);
            if (!missing)
                target = std::move(value);
        } else {
            missing = !readValue(object, key, read, target);
        }
    }
    if constexpr (std::is_same_v<Value, DateTime>) {
        if (missing && (read == Read::Stamp || !Stored<T>::optional))
            target = readingTime();
    }
}

template <typename T> Json write(const T &value, Write how, std::string_view key)
{
    using Value = typename Stored<T>::type;
    if (how == Write::Text) {
        if constexpr (std::is_same_v<Value, double> || std::is_same_v<Value, int64_t>)
            return JsonValue::asText(std::optional<Value>(value));
        else
            unsupportedWrite(key);
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Json>)
        return Json(value); // a double is always written as a floating number: 80.0, not 80
    else
        return JsonValue::of(value);
}

template <typename Record> void readAll(const Json &object, std::type_identity_t<Fields<Record>> fields, Record &record)
{
    for (const Field<Record> &field : fields) {
        if (field.writeOnly)
            continue;
        std::string_view key = field.key;
        if (!field.fallbackKey.empty() && JsonField::get(object, key).is_null())
            key = field.fallbackKey;
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), Custom<Record>>) {
                    if (field.read == Read::Required || !JsonField::get(object, key).is_null())
                        member.read(object, key, record);
                } else {
                    readMember(object, key, field.read, record.*member);
                }
            },
            field.member);
    }
}

template <typename Record> Json valueOf(const Record &record, const Field<Record> &field)
{
    return std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), Custom<Record>>)
                return member.write(record);
            else
                return write(record.*member, field.write, field.key);
        },
        field.member);
}

enum class Absent { Null, Omit };

template <typename Record>
void writeAll(Json &out, std::type_identity_t<Fields<Record>> fields, const Record &record, Absent absent)
{
    for (const Field<Record> &field : fields) {
        Json value = valueOf(record, field);
        if (value.is_null() && absent == Absent::Omit)
            continue;
        out[std::string(field.writesFallbackKey ? field.fallbackKey : field.key)] = std::move(value);
    }
}

// A record read through its table. Throws TypeError naming recordName when object is not an object.
template <typename Record>
Record readRecord(const Json &object, std::type_identity_t<Fields<Record>> fields, std::string_view recordName)
{
    JsonField::requireObject(object, recordName);
    Record record;
    readAll(object, fields, record);
    return record;
}

// A record written through its table, as an object in table order.
template <typename Record>
Json recordJson(const Record &record, std::type_identity_t<Fields<Record>> fields, Absent absent = Absent::Null)
{
    Json out = Json::object();
    writeAll(out, fields, record, absent);
    return out;
}

// The entry under key, or nullptr.
template <typename Record> const Field<Record> *find(std::type_identity_t<Fields<Record>> fields, std::string_view key)
{
    for (const Field<Record> &field : fields) {
        if (field.key == key)
            return &field;
    }
    return nullptr;
}

// The Custom entry of a member of its own type (an enumeration) that travels as text: fromText makes it
// from the text (another JSON kind is a TypeError), toText gives its text.
template <auto member, auto fromText, auto toText> struct TextCoded {
    using Record = typename MemberOf<member>::Record;
    using Type = typename MemberOf<member>::Type;

    static void read(const Json &object, std::string_view key, Record &record)
    {
        record.*member = fromText(JsonField::text(object, key));
    }
    static Json write(const Record &record)
    {
        const Type &value = record.*member;
        if constexpr (Stored<Type>::optional)
            return value ? JsonValue::of(toText(*value)) : Json();
        else
            return JsonValue::of(toText(value));
    }
    static constexpr Custom<Record> entry { &read, &write };
};

// The BaseModel part: "id" (required text), "createdAt" and "updatedAt" (read leniently; the time of
// reading when missing or unreadable). Throws TypeError when the input is not an object.
void readIdentity(const Json &object, BaseModel &record, std::string_view recordName);
// The same three keys, time stamps as ISO-8601 text.
void writeIdentity(Json &out, const BaseModel &record);

} // namespace RecordFields
