/*
 * Converts a company head count to and from JSON with a field table. The per-segment breakdown, an
 * object of name-to-count pairs, is handled by a custom reader and writer pair: reading fills the
 * record through readSegments, and writing asks writeSegments for a value. Optional figures that
 * are absent are left out of the written JSON.
 */
#include "app/models/company/employee_count.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;

// An object of segment names and integer counts, in the server's order.
void readSegments(const Json &object, std::string_view key, EmployeeCount &record)
{
    // Anything other than an object under the key is rejected before any segment is looked at.
    const Json &value = JsonField::requireObject(JsonField::get(object, key), key);
    EmployeeCount::SegmentBreakdown segments;
    for (const auto &[segment, count] : value.items())
        segments.emplace_back(QString::fromStdString(segment), JsonField::integerValue(count, segment));
    // The list is built locally and moved in at the end, so if reading a count throws partway,
    // segmentBreakdown keeps its earlier value.
    record.segmentBreakdown = std::move(segments);
}

Json writeSegments(const EmployeeCount &record)
{
    if (!record.segmentBreakdown)
        return nullptr;
    Json json = Json::object();
    // Each segment is assigned by its name as the key, so two segments with the same name end as
    // one key holding the later count.
    for (const auto &[segment, count] : *record.segmentBreakdown)
        json[segment.toStdString()] = count;
    return json;
}

// Written without the optional figures that are absent.
constexpr RecordFields::Field<EmployeeCount> employeeCountFields[] = {
    { "id", &EmployeeCount::id },
    { "createdAt", &EmployeeCount::createdAt, Read::Stamp },
    { "updatedAt", &EmployeeCount::updatedAt, Read::Stamp },
    { "ticker", &EmployeeCount::ticker },
    { "reportDate", &EmployeeCount::reportDate, Read::Stamp },
    { "periodEnd", &EmployeeCount::periodEnd, Read::Stamp },
    { "formType", &EmployeeCount::formType },
    { "employeeCount", &EmployeeCount::employeeCount, Read::Required },
    { "fullTimeEmployees", &EmployeeCount::fullTimeEmployees },
    { "partTimeEmployees", &EmployeeCount::partTimeEmployees },
    { "domesticEmployees", &EmployeeCount::domesticEmployees },
    { "internationalEmployees", &EmployeeCount::internationalEmployees },
    { "segmentBreakdown", RecordFields::Custom<EmployeeCount> { &readSegments, &writeSegments } },
    { "previousYearCount", &EmployeeCount::previousYearCount },
    { "changePercent", &EmployeeCount::changePercent },
};
} // namespace

EmployeeCount EmployeeCount::fromJson(const Json &json)
{
    return RecordFields::readRecord<EmployeeCount>(json, employeeCountFields, "EmployeeCount");
}

Json EmployeeCount::toJson() const
{
    return RecordFields::recordJson<EmployeeCount>(*this, employeeCountFields, RecordFields::Absent::Omit);
}
