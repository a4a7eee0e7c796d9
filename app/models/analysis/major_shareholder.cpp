/*
 * Reads and writes MajorShareholder records through one field table. fromJson hands the table to
 * RecordFields::readRecord and toJson hands it to recordJson, so both walk the same entries in the
 * same order, and an entry added here is both read and written.
 */
#include "app/models/analysis/major_shareholder.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;
using RecordFields::Write;

// id is strict text, so a missing id throws TypeError, while the stamps fall back to the time of
// reading. Share counts read as Count (fractions truncated, clamped to 64 bits) and go out as
// decimal text, so 1500 is written as "1500". An unreadable percentOfShares leaves it at 0.
constexpr RecordFields::Field<MajorShareholder> majorShareholderFields[] = {
    { "id", &MajorShareholder::id },
    { "createdAt", &MajorShareholder::createdAt, Read::Stamp },
    { "updatedAt", &MajorShareholder::updatedAt, Read::Stamp },
    { "ticker", &MajorShareholder::ticker },
    { "shareholderName", &MajorShareholder::shareholderName },
    { "shareholderType", wireEnum<&MajorShareholder::shareholderType> },
    { "shareholderCik", &MajorShareholder::shareholderCik },
    { "reportDate", &MajorShareholder::reportDate, Read::Stamp },
    { "shares", &MajorShareholder::shares, Read::Count, Write::Text },
    { "percentOfShares", &MajorShareholder::percentOfShares, Read::Lenient },
    { "value", &MajorShareholder::value, Read::Count, Write::Text },
    { "previousShares", &MajorShareholder::previousShares, Read::Count, Write::Text },
    { "changeInShares", &MajorShareholder::changeInShares, Read::Count, Write::Text },
};
} // namespace

MajorShareholder MajorShareholder::fromJson(const Json &json)
{
    return RecordFields::readRecord<MajorShareholder>(json, majorShareholderFields, "MajorShareholder");
}

Json MajorShareholder::toJson() const
{
    return RecordFields::recordJson<MajorShareholder>(*this, majorShareholderFields);
}
