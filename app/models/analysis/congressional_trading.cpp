/*
 * Reads and writes CongressionalTrading through one field table handed to RecordFields. Both
 * methods use that table, so every key that is read is also written.
 */
#include "app/models/analysis/congressional_trading.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;
using RecordFields::Write;

// chamber, party and transactionType go through wireEnum, so unknown texts read as house,
// independent and buy; party is optional and the other two are not. amount is the only entry
// marked Read::Lenient or Write::Text.
constexpr RecordFields::Field<CongressionalTrading> congressionalTradingFields[] = {
    { "id", &CongressionalTrading::id, Read::TextForm },
    { "createdAt", &CongressionalTrading::createdAt, Read::Stamp },
    { "updatedAt", &CongressionalTrading::updatedAt, Read::Stamp },
    { "companyId", &CongressionalTrading::companyId, Read::TextForm },
    { "ticker", &CongressionalTrading::ticker, Read::TextForm },
    { "transactionDate", &CongressionalTrading::transactionDate, Read::Stamp },
    { "disclosureDate", &CongressionalTrading::disclosureDate, Read::Stamp },
    { "firstName", &CongressionalTrading::firstName, Read::TextForm },
    { "lastName", &CongressionalTrading::lastName, Read::TextForm },
    { "office", &CongressionalTrading::office },
    { "chamber", wireEnum<&CongressionalTrading::chamber> },
    { "party", wireEnum<&CongressionalTrading::party> },
    { "state", &CongressionalTrading::state },
    { "district", &CongressionalTrading::district },
    { "transactionType", wireEnum<&CongressionalTrading::transactionType> },
    { "amount", &CongressionalTrading::amount, Read::Lenient, Write::Text },
    { "amountRange", &CongressionalTrading::amountRange },
    { "assetType", &CongressionalTrading::assetType },
    { "assetDescription", &CongressionalTrading::assetDescription },
    { "isLateDisclosure", &CongressionalTrading::isLateDisclosure },
    { "ptrLink", &CongressionalTrading::ptrLink },
    { "comment", &CongressionalTrading::comment },
};
} // namespace

CongressionalTrading CongressionalTrading::fromJson(const Json &json)
{
    return RecordFields::readRecord<CongressionalTrading>(json, congressionalTradingFields, "CongressionalTrading");
}

// The enumerations are written through wireName, e.g. CongressionalChamber::senate as "senate",
// which enumFromString reads back to the same value.
Json CongressionalTrading::toJson() const
{
    return RecordFields::recordJson<CongressionalTrading>(*this, congressionalTradingFields);
}
