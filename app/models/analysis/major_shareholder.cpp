#include "app/models/analysis/major_shareholder.h"

#include "app/models/common/record_fields.h"

namespace
{
using M = MajorShareholder;
using RecordFields::Read;
using RecordFields::Write;

constexpr RecordFields::Field<M> fields[] = {
    { "id", &M::id },
    { "createdAt", &M::createdAt, Read::Stamp },
    { "updatedAt", &M::updatedAt, Read::Stamp },
    { "ticker", &M::ticker },
    { "shareholderName", &M::shareholderName },
    { "shareholderType", wireEnum<&M::shareholderType> },
    { "shareholderCik", &M::shareholderCik },
    { "reportDate", &M::reportDate, Read::Stamp },
    { "shares", &M::shares, Read::Count, Write::Text },
    { "percentOfShares", &M::percentOfShares, Read::Lenient },
    { "value", &M::value, Read::Count, Write::Text },
    { "previousShares", &M::previousShares, Read::Count, Write::Text },
    { "changeInShares", &M::changeInShares, Read::Count, Write::Text },
};
} // namespace

MajorShareholder MajorShareholder::fromJson(const Json &json)
{
    return RecordFields::readRecord<M>(json, fields, "MajorShareholder");
}

Json MajorShareholder::toJson() const
{
    return RecordFields::recordJson<M>(*this, fields);
}
