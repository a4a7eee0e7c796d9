/*
 * Converts one officer's yearly compensation to and from JSON through a single field table that
 * both fromJson and toJson use.
 */
#include "app/models/company/executive_compensation.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;

// Written without the amounts that are absent.
constexpr RecordFields::Field<ExecutiveCompensation> executiveCompensationFields[] = {
    { "id", &ExecutiveCompensation::id },
    { "createdAt", &ExecutiveCompensation::createdAt, Read::Stamp },
    { "updatedAt", &ExecutiveCompensation::updatedAt, Read::Stamp },
    { "ticker", &ExecutiveCompensation::ticker },
    { "executiveName", &ExecutiveCompensation::executiveName },
    { "executiveTitle", &ExecutiveCompensation::executiveTitle },
    { "fiscalYear", &ExecutiveCompensation::fiscalYear, Read::Required },
    { "salary", &ExecutiveCompensation::salary, Read::Count },
    { "bonus", &ExecutiveCompensation::bonus, Read::Count },
    { "stockAwards", &ExecutiveCompensation::stockAwards, Read::Count },
    { "optionAwards", &ExecutiveCompensation::optionAwards, Read::Count },
    { "nonEquityIncentive", &ExecutiveCompensation::nonEquityIncentive, Read::Count },
    { "pensionValue", &ExecutiveCompensation::pensionValue, Read::Count },
    { "otherCompensation", &ExecutiveCompensation::otherCompensation, Read::Count },
    { "totalCompensation", &ExecutiveCompensation::totalCompensation, Read::Count },
    { "compensationCurrency", &ExecutiveCompensation::compensationCurrency },
    { "isNamedExecutive", &ExecutiveCompensation::isNamedExecutive, Read::Required },
};
} // namespace

// fiscalYear and isNamedExecutive are the only entries marked Read::Required. Every amount, the
// total among them, is read with Read::Count into a BigInt.
ExecutiveCompensation ExecutiveCompensation::fromJson(const Json &json)
{
    return RecordFields::readRecord<ExecutiveCompensation>(json, executiveCompensationFields, "ExecutiveCompensation");
}

Json ExecutiveCompensation::toJson() const
{
    // totalCompensation is not optional, so unlike the other amounts it has a value even when it
    // was not read, 0 by default.
    return RecordFields::recordJson<ExecutiveCompensation>(
        *this, executiveCompensationFields, RecordFields::Absent::Omit);
}
