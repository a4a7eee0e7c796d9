#include "app/models/analysis/institutional_holding_v2.h"

#include "app/models/common/record_fields.h"

namespace
{
using H = InstitutionalHoldingV2;
using RecordFields::Read;

constexpr RecordFields::Field<H> fields[] = {
    { "id", &H::id },
    { "createdAt", &H::createdAt, Read::Stamp },
    { "updatedAt", &H::updatedAt, Read::Stamp },
    { "ticker", &H::ticker },
    { "institutionName", &H::institutionName },
    { "institutionCik", &H::institutionCik },
    { "institutionType", wireEnum<&H::institutionType>, Read::Required },
    { "reportDate", &H::reportDate, Read::Stamp },
    { "filingDate", &H::filingDate, Read::Stamp },
    { "formType", &H::formType, Read::Optional },
    { "shares", &H::shares, Read::Required },
    { "value", &H::value, Read::Required },
    { "percentOfPortfolio", &H::percentOfPortfolio },
    { "percentOfShares", &H::percentOfShares },
    { "previousShares", &H::previousShares },
    { "changeInShares", &H::changeInShares },
    { "changePercent", &H::changePercent },
    { "putShares", &H::putShares },
    { "callShares", &H::callShares },
};
} // namespace

InstitutionType InstitutionalHoldingV2::_parseInstitutionType(const QString &text)
{
    return enumFromString<InstitutionType>(text);
}

InstitutionalHoldingV2 InstitutionalHoldingV2::fromJson(const Json &json)
{
    return RecordFields::readRecord<H>(json, fields, "InstitutionalHoldingV2");
}

Json InstitutionalHoldingV2::toJson() const
{
    return RecordFields::recordJson<H>(*this, fields);
}
