/*
 * Reads and writes InstitutionalHoldingV2 through one field table handed to RecordFields. It also
 * exposes the institution-type reading on its own.
 */
#include "app/models/analysis/institutional_holding_v2.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;

// institutionType, shares and value are the entries marked Read::Required, and formType is the one
// marked Read::Optional. Unlike the other analysis tables, no identity or name entry here uses
// Read::TextForm.
constexpr RecordFields::Field<InstitutionalHoldingV2> institutionalHoldingV2Fields[] = {
    { "id", &InstitutionalHoldingV2::id },
    { "createdAt", &InstitutionalHoldingV2::createdAt, Read::Stamp },
    { "updatedAt", &InstitutionalHoldingV2::updatedAt, Read::Stamp },
    { "ticker", &InstitutionalHoldingV2::ticker },
    { "institutionName", &InstitutionalHoldingV2::institutionName },
    { "institutionCik", &InstitutionalHoldingV2::institutionCik },
    { "institutionType", wireEnum<&InstitutionalHoldingV2::institutionType>, Read::Required },
    { "reportDate", &InstitutionalHoldingV2::reportDate, Read::Stamp },
    { "filingDate", &InstitutionalHoldingV2::filingDate, Read::Stamp },
    { "formType", &InstitutionalHoldingV2::formType, Read::Optional },
    { "shares", &InstitutionalHoldingV2::shares, Read::Required },
    { "value", &InstitutionalHoldingV2::value, Read::Required },
    { "percentOfPortfolio", &InstitutionalHoldingV2::percentOfPortfolio },
    { "percentOfShares", &InstitutionalHoldingV2::percentOfShares },
    { "previousShares", &InstitutionalHoldingV2::previousShares },
    { "changeInShares", &InstitutionalHoldingV2::changeInShares },
    { "changePercent", &InstitutionalHoldingV2::changePercent },
    { "putShares", &InstitutionalHoldingV2::putShares },
    { "callShares", &InstitutionalHoldingV2::callShares },
};
} // namespace

// Uses the same enumFromString as the table's wireEnum entry, so both readings agree: "BANK" gives
// bank and "TRUST" gives other.
InstitutionType InstitutionalHoldingV2::_parseInstitutionType(const QString &text)
{
    return enumFromString<InstitutionType>(text);
}

InstitutionalHoldingV2 InstitutionalHoldingV2::fromJson(const Json &json)
{
    return RecordFields::readRecord<InstitutionalHoldingV2>(
        json, institutionalHoldingV2Fields, "InstitutionalHoldingV2");
}

// institutionType goes out through wireName, e.g. InstitutionType::hedgeFund as "HEDGE_FUND".
Json InstitutionalHoldingV2::toJson() const
{
    return RecordFields::recordJson<InstitutionalHoldingV2>(*this, institutionalHoldingV2Fields);
}
