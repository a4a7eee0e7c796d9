#pragma once

#include "app/models/common/base_model.h"
#include "app/models/common/json_fields.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// Head shared by the statement, ratio and metric records of one reporting period.
struct FinancialRecord : BaseModel {
    QString financialStatementId;
    // End of the reporting period when the server names it; histories are ordered by it.
    std::optional<DateTime> date;

    // One peer-group figure: a plain number, or an object's "averageIgnoringZeroes", else its "average".
    // A non-number under either of those keys is a TypeError; any other value gives nothing.
    static std::optional<double> extractAverage(const Json &value);

    // "id" and "financialStatementId" must be texts (TypeError otherwise); unreadable time stamps
    // become the time of reading.
    void readHead(const Json &json);
    // The head of a peer-group average record, made now.
    void makeAverageHead(const char *averageId);
    Json headJson() const;

    friend bool operator==(const FinancialRecord &, const FinancialRecord &) = default;
};

// Every figure of a record is an optional double under the key of the same name. Each record lists
// its figures once, in wire order, and the readers and writers below walk that list.
namespace FinancialFigures
{

enum class Reader { BigIntToDouble, Double };
// Some amounts travel as decimal text so that large values keep every digit in any JSON reader.
enum class Writer { Number, Text };

template <typename Record> struct Field {
    std::string_view key;
    std::optional<double> Record::*member;
    Reader reader = Reader::BigIntToDouble;
    Writer writer = Writer::Number;
};

// A figure of a peer-group average and the keys it may arrive under, in order of preference.
template <typename Record> struct AverageField {
    std::optional<double> Record::*member;
    std::array<std::string_view, 4> keys; // unused slots stay empty
};

std::optional<double> read(const Json &value, Reader reader);
Json write(const std::optional<double> &value, Writer writer);
// The object that holds the averages: the "annual" object when there is one (TypeError when it is not
// an object), else the given one.
const Json &averageSource(const Json &json);

template <typename Record> void readAll(const Json &json, Record &record, std::span<const Field<Record>> fields)
{
    for (const auto &field : fields)
        record.*field.member = read(JsonField::get(json, field.key), field.reader);
}

template <typename Record> void writeAll(Json &json, const Record &record, std::span<const Field<Record>> fields)
{
    for (const auto &field : fields)
        json[std::string(field.key)] = write(record.*field.member, field.writer);
}

template <typename Record> Record readRecord(const Json &json, std::span<const Field<Record>> fields)
{
    Record record;
    record.readHead(json);
    readAll(json, record, fields);
    return record;
}

template <typename Record> Json recordJson(const Record &record, std::span<const Field<Record>> fields)
{
    Json json = record.headJson();
    writeAll(json, record, fields);
    return json;
}

// The first key whose value is not null decides, even when it holds no usable average.
template <typename Record>
void readAverages(const Json &source, Record &record, std::span<const AverageField<Record>> fields)
{
    for (const auto &field : fields) {
        for (std::string_view key : field.keys) {
            if (key.empty())
                break;
            const Json &value = JsonField::get(source, key);
            if (!value.is_null()) {
                record.*field.member = FinancialRecord::extractAverage(value);
                break;
            }
        }
    }
}

// Compile-time guard that a figure list names every figure of its record exactly once: the record adds
// nothing to its head but the listed figures (and otherBytes of further fields), and no member or key
// repeats.
template <typename Record>
constexpr bool listsEveryFigure(std::span<const Field<Record>> fields, std::size_t otherBytes = 0)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        for (std::size_t j = i + 1; j < fields.size(); ++j)
            if (fields[i].member == fields[j].member || fields[i].key == fields[j].key)
                return false;
    return sizeof(Record) == sizeof(FinancialRecord) + fields.size() * sizeof(std::optional<double>) + otherBytes;
}

} // namespace FinancialFigures
