#include "app/models/company/employee_count.h"

#include "app/models/common/record_fields.h"

namespace
{
using N = EmployeeCount;
using RecordFields::Read;

// An object of segment names and integer counts, in the server's order.
void readSegments(const Json &object, std::string_view key, N &record)
{
    const Json &value = JsonField::requireObject(JsonField::get(object, key), key);
    N::SegmentBreakdown segments;
    for (const auto &[segment, count] : value.items())
        segments.emplace_back(QString::fromStdString(segment), JsonField::integerValue(count, segment));
    record.segmentBreakdown = std::move(segments);
}

Json writeSegments(const N &record)
{
    if (!record.segmentBreakdown)
        return nullptr;
    Json json = Json::object();
    for (const auto &[segment, count] : *record.segmentBreakdown)
        json[segment.toStdString()] = count;
    return json;
}

// Written without the optional figures that are absent.
constexpr RecordFields::Field<N> fields[] = {
    { "id", &N::id },
    { "createdAt", &N::createdAt, Read::Stamp },
    { "updatedAt", &N::updatedAt, Read::Stamp },
    { "ticker", &N::ticker },
    { "reportDate", &N::reportDate, Read::Stamp },
    { "periodEnd", &N::periodEnd, Read::Stamp },
    { "formType", &N::formType },
    { "employeeCount", &N::employeeCount, Read::Required },
    { "fullTimeEmployees", &N::fullTimeEmployees },
    { "partTimeEmployees", &N::partTimeEmployees },
    { "domesticEmployees", &N::domesticEmployees },
    { "internationalEmployees", &N::internationalEmployees },
    { "segmentBreakdown", RecordFields::Custom<N> { &readSegments, &writeSegments } },
    { "previousYearCount", &N::previousYearCount },
    { "changePercent", &N::changePercent },
};
} // namespace

EmployeeCount EmployeeCount::fromJson(const Json &json)
{
    return RecordFields::readRecord<N>(json, fields, "EmployeeCount");
}

Json EmployeeCount::toJson() const
{
    return RecordFields::recordJson<N>(*this, fields, RecordFields::Absent::Omit);
}
