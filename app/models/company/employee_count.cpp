#include "app/models/company/employee_count.h"

#include "app/models/common/json_fields.h"

namespace
{
std::optional<EmployeeCount::SegmentBreakdown> readSegments(const Json &value)
{
    if (value.is_null())
        return std::nullopt;
    JsonField::requireObject(value, "segmentBreakdown");
    EmployeeCount::SegmentBreakdown segments;
    for (const auto &[segment, count] : value.items())
        segments.emplace_back(QString::fromStdString(segment), JsonField::integerValue(count, segment));
    return segments;
}

Json writeSegments(const EmployeeCount::SegmentBreakdown &segments)
{
    Json json = Json::object();
    for (const auto &[segment, count] : segments)
        json[segment.toStdString()] = count;
    return json;
}

// The optional head counts, in the order the record writes them.
constexpr std::pair<const char *, std::optional<int64_t> EmployeeCount::*> headCounts[] = {
    { "fullTimeEmployees", &EmployeeCount::fullTimeEmployees },
    { "partTimeEmployees", &EmployeeCount::partTimeEmployees },
    { "domesticEmployees", &EmployeeCount::domesticEmployees },
    { "internationalEmployees", &EmployeeCount::internationalEmployees },
};
} // namespace

EmployeeCount EmployeeCount::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "EmployeeCount");
    EmployeeCount record;
    record.id = text(json, "id");
    record.createdAt = dateTimeOrNow(json, "createdAt");
    record.updatedAt = dateTimeOrNow(json, "updatedAt");
    record.ticker = text(json, "ticker");
    record.reportDate = dateTimeOrNow(json, "reportDate");
    record.periodEnd = dateTimeOrNow(json, "periodEnd");
    record.formType = optionalText(json, "formType");
    record.employeeCount = integer(json, "employeeCount");
    for (const auto &[key, member] : headCounts)
        record.*member = optionalInteger(json, key);
    record.segmentBreakdown = readSegments(get(json, "segmentBreakdown"));
    record.previousYearCount = optionalInteger(json, "previousYearCount");
    record.changePercent = optionalNumber(json, "changePercent");
    return record;
}

Json EmployeeCount::toJson() const
{
    using JsonValue::of;
    Json json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "ticker", of(ticker) },
        { "reportDate", of(reportDate) },
        { "periodEnd", of(periodEnd) },
    };
    if (formType)
        json["formType"] = of(*formType);
    json["employeeCount"] = employeeCount;
    for (const auto &[key, member] : headCounts)
        if (const auto &count = this->*member)
            json[key] = *count;
    if (segmentBreakdown)
        json["segmentBreakdown"] = writeSegments(*segmentBreakdown);
    if (previousYearCount)
        json["previousYearCount"] = *previousYearCount;
    if (changePercent)
        json["changePercent"] = *changePercent;
    return json;
}
