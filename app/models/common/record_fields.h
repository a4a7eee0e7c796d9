#pragma once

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

// Records with many strictly typed fields of mixed kinds name each field once in a table of key and
// member; reading, writing and lookup by key all walk that table. Reading uses the JsonField readers:
// a value of the wrong JSON kind throws TypeError. A missing (absent or null) key leaves the member at
// its default, except a QString member, which is required.
namespace RecordFields
{

template <typename Record> struct Field {
    using Member = std::variant<double Record::*,
        int64_t Record::*,
        bool Record::*,
        QString Record::*,
        Json Record::*, // a JSON object, kept as received
        std::optional<double> Record::*,
        std::optional<int64_t> Record::*,
        std::optional<bool> Record::*,
        std::optional<QString> Record::*,
        std::optional<DateTime> Record::*, // strict ISO-8601 text
        std::optional<Json> Record::*>; // a JSON object, kept as received

    std::string_view key;
    Member member;
    // Read instead when key is missing: another spelling of the same field.
    std::string_view fallbackKey = {};
    // Written, never read: a second spelling that another entry reads.
    bool writeOnly = false;
};

template <typename Record> using Fields = std::span<const Field<Record>>;

// The object under key (TypeError for anything else).
Json objectValue(const Json &object, std::string_view key);

// The value under key, which must be present, as the member's type (the contained type of an optional).
template <typename T> T readValue(const Json &object, std::string_view key)
{
    if constexpr (std::is_same_v<T, double>)
        return JsonField::number(object, key);
    else if constexpr (std::is_same_v<T, int64_t>)
        return JsonField::integer(object, key);
    else if constexpr (std::is_same_v<T, bool>)
        return JsonField::boolean(object, key);
    else if constexpr (std::is_same_v<T, QString>)
        return JsonField::text(object, key);
    else if constexpr (std::is_same_v<T, DateTime>)
        return JsonField::dateTime(object, key);
    else
        return objectValue(object, key);
}

template <typename T> struct Stored {
    using type = T;
};
template <typename T> struct Stored<std::optional<T>> {
    using type = T;
};

template <typename T> Json write(const T &value)
{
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
                auto &target = record.*member;
                using T = std::remove_cvref_t<decltype(target)>;
                if (std::is_same_v<T, QString> || !JsonField::get(object, key).is_null())
                    target = readValue<typename Stored<T>::type>(object, key);
            },
            field.member);
    }
}

template <typename Record> Json valueOf(const Record &record, const Field<Record> &field)
{
    return std::visit([&](auto member) { return write(record.*member); }, field.member);
}

enum class Absent { Null, Omit };

template <typename Record>
void writeAll(Json &out, std::type_identity_t<Fields<Record>> fields, const Record &record, Absent absent)
{
    for (const Field<Record> &field : fields) {
        Json value = valueOf(record, field);
        if (value.is_null() && absent == Absent::Omit)
            continue;
        out[std::string(field.key)] = std::move(value);
    }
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

// The BaseModel part: "id" (required text), "createdAt" and "updatedAt" (read leniently; the time of
// reading when missing or unreadable). Throws TypeError when the input is not an object.
void readIdentity(const Json &object, BaseModel &record, std::string_view recordName);
// The same three keys, time stamps as ISO-8601 text.
void writeIdentity(Json &out, const BaseModel &record);

} // namespace RecordFields
