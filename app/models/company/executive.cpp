/*
 * Converts one company officer to and from JSON through a single table of field descriptions.
 * fromJson passes the record name "Executive" to readRecord. toJson, unlike the head-count and
 * compensation records, passes no Absent option.
 */
#include "app/models/company/executive.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;
using RecordFields::Write;

// pay is the only entry that names both a reader and a writer: it is read as a count and written
// as text.
constexpr RecordFields::Field<Executive> executiveFields[] = {
    { "id", &Executive::id },
    { "createdAt", &Executive::createdAt, Read::Stamp },
    { "updatedAt", &Executive::updatedAt, Read::Stamp },
    { "companyId", &Executive::companyId },
    { "ticker", &Executive::ticker },
    { "name", &Executive::name },
    { "title", &Executive::title },
    { "pay", &Executive::pay, Read::Count, Write::Text },
    { "currencyPay", &Executive::currencyPay },
    { "gender", &Executive::gender },
    { "yearBorn", &Executive::yearBorn },
    { "titleSince", &Executive::titleSince, Read::Lenient },
};
} // namespace

Executive Executive::fromJson(const Json &json)
{
    return RecordFields::readRecord<Executive>(json, executiveFields, "Executive");
}

Json Executive::toJson() const
{
    return RecordFields::recordJson<Executive>(*this, executiveFields);
}
