#pragma once

#include "app/models/common/base_model.h"

#include <QString>
#include <cstdint>
#include <optional>

// One officer of a company.
struct Executive : BaseModel {
    // Throws TypeError on a value of the wrong kind.
    static Executive fromJson(const Json &json);
    Json toJson() const;

    QString companyId;
    QString ticker;
    QString name;
    QString title;
    // Yearly pay; figures beyond 64 bits are clamped.
    std::optional<int64_t> pay;
    std::optional<QString> currencyPay;
    std::optional<QString> gender;
    std::optional<int64_t> yearBorn;
    std::optional<DateTime> titleSince;
};
