#include "app/models/company/executive.h"

#include "app/models/common/record_fields.h"

namespace
{
using E = Executive;
using RecordFields::Read;
using RecordFields::Write;

constexpr RecordFields::Field<E> fields[] = {
    { "id", &E::id },
    { "createdAt", &E::createdAt, Read::Stamp },
    { "updatedAt", &E::updatedAt, Read::Stamp },
    { "companyId", &E::companyId },
    { "ticker", &E::ticker },
    { "name", &E::name },
    { "title", &E::title },
    { "pay", &E::pay, Read::Count, Write::Text },
    { "currencyPay", &E::currencyPay },
    { "gender", &E::gender },
    { "yearBorn", &E::yearBorn },
    { "titleSince", &E::titleSince, Read::Lenient },
};
} // namespace

Executive Executive::fromJson(const Json &json)
{
    return RecordFields::readRecord<E>(json, fields, "Executive");
}

Json Executive::toJson() const
{
    return RecordFields::recordJson<E>(*this, fields);
}
