#include "app/models/analysis/congressional_trading.h"

#include "app/models/common/record_fields.h"

namespace
{
using C = CongressionalTrading;
using RecordFields::Read;
using RecordFields::Write;

constexpr RecordFields::Field<C> fields[] = {
    { "id", &C::id, Read::TextForm },
    { "createdAt", &C::createdAt, Read::Stamp },
    { "updatedAt", &C::updatedAt, Read::Stamp },
    { "companyId", &C::companyId, Read::TextForm },
    { "ticker", &C::ticker, Read::TextForm },
    { "transactionDate", &C::transactionDate, Read::Stamp },
    { "disclosureDate", &C::disclosureDate, Read::Stamp },
    { "firstName", &C::firstName, Read::TextForm },
    { "lastName", &C::lastName, Read::TextForm },
    { "office", &C::office },
    { "chamber", wireEnum<&C::chamber> },
    { "party", wireEnum<&C::party> },
    { "state", &C::state },
    { "district", &C::district },
    { "transactionType", wireEnum<&C::transactionType> },
    { "amount", &C::amount, Read::Lenient, Write::Text },
    { "amountRange", &C::amountRange },
    { "assetType", &C::assetType },
    { "assetDescription", &C::assetDescription },
    { "isLateDisclosure", &C::isLateDisclosure },
    { "ptrLink", &C::ptrLink },
    { "comment", &C::comment },
};
} // namespace

CongressionalTrading CongressionalTrading::fromJson(const Json &json)
{
    return RecordFields::readRecord<C>(json, fields, "CongressionalTrading");
}

Json CongressionalTrading::toJson() const
{
    return RecordFields::recordJson<C>(*this, fields);
}
