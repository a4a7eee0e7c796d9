#include "app/models/company/executive_compensation.h"

#include "app/models/common/record_fields.h"

namespace
{
using X = ExecutiveCompensation;
using RecordFields::Read;

// Written without the amounts that are absent.
constexpr RecordFields::Field<X> fields[] = {
    { "id", &X::id },
    { "createdAt", &X::createdAt, Read::Stamp },
    { "updatedAt", &X::updatedAt, Read::Stamp },
    { "ticker", &X::ticker },
    { "executiveName", &X::executiveName },
    { "executiveTitle", &X::executiveTitle },
    { "fiscalYear", &X::fiscalYear, Read::Required },
    { "salary", &X::salary, Read::Count },
    { "bonus", &X::bonus, Read::Count },
    { "stockAwards", &X::stockAwards, Read::Count },
    { "optionAwards", &X::optionAwards, Read::Count },
    { "nonEquityIncentive", &X::nonEquityIncentive, Read::Count },
    { "pensionValue", &X::pensionValue, Read::Count },
    { "otherCompensation", &X::otherCompensation, Read::Count },
    { "totalCompensation", &X::totalCompensation, Read::Count },
    { "compensationCurrency", &X::compensationCurrency },
    { "isNamedExecutive", &X::isNamedExecutive, Read::Required },
};
} // namespace

ExecutiveCompensation ExecutiveCompensation::fromJson(const Json &json)
{
    return RecordFields::readRecord<X>(json, fields, "ExecutiveCompensation");
}

Json ExecutiveCompensation::toJson() const
{
    return RecordFields::recordJson<X>(*this, fields, RecordFields::Absent::Omit);
}
