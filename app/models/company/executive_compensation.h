#pragma once

#include "app/models/common/base_model.h"

#include <QString>
#include <cstdint>
#include <optional>

// The compensation of one named officer for one fiscal year.
struct ExecutiveCompensation : BaseModel {
    // Throws TypeError on a value of the wrong kind; unreadable amounts are absent (the total is 0).
    static ExecutiveCompensation fromJson(const Json &json);
    // Amounts go out as decimal text; absent ones are left out.
    Json toJson() const;

    QString ticker;
    QString executiveName;
    QString executiveTitle;
    int64_t fiscalYear = 0;
    std::optional<BigInt> salary;
    std::optional<BigInt> bonus;
    std::optional<BigInt> stockAwards;
    std::optional<BigInt> optionAwards;
    std::optional<BigInt> nonEquityIncentive;
    std::optional<BigInt> pensionValue;
    std::optional<BigInt> otherCompensation;
    BigInt totalCompensation = 0;
    QString compensationCurrency;
    bool isNamedExecutive = false;
};
