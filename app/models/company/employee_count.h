#pragma once

#include "app/models/common/base_model.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// One reported head count of a company.
struct EmployeeCount : BaseModel {
    // Employees per business segment, in the order the server lists them.
    using SegmentBreakdown = std::vector<std::pair<QString, int64_t>>;

    // Throws TypeError on a value of the wrong kind.
    static EmployeeCount fromJson(const Json &json);
    // Optional figures are left out when absent.
    Json toJson() const;

    QString ticker;
    DateTime reportDate;
    DateTime periodEnd;
    std::optional<QString> formType;
    int64_t employeeCount = 0;
    std::optional<int64_t> fullTimeEmployees;
    std::optional<int64_t> partTimeEmployees;
    std::optional<int64_t> domesticEmployees;
    std::optional<int64_t> internationalEmployees;
    std::optional<SegmentBreakdown> segmentBreakdown;
    std::optional<int64_t> previousYearCount;
    std::optional<double> changePercent;
};
