/*
 * Maps Earnings to and from JSON through one table of key, member and read or write options.
 * fromJson and toJson both walk this table. Time stamps are read as stamps. The three revenue
 * amounts are read leniently and written as text, as the header describes.
 */
#include "app/models/market/earnings.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;
using RecordFields::Write;

// Adding a field takes one row here, and both directions pick it up. reportDate reads leniently,
// while date and the identity times read as stamps.
constexpr RecordFields::Field<Earnings> earningsFields[] = {
    { "id", &Earnings::id },
    { "createdAt", &Earnings::createdAt, Read::Stamp },
    { "updatedAt", &Earnings::updatedAt, Read::Stamp },
    { "companyId", &Earnings::companyId },
    { "ticker", &Earnings::ticker },
    { "date", &Earnings::date, Read::Stamp },
    { "period", &Earnings::period },
    { "actualEPS", &Earnings::actualEPS },
    { "estimatedEPS", &Earnings::estimatedEPS },
    { "actualRevenue", &Earnings::actualRevenue, Read::Lenient, Write::Text },
    { "estimatedRevenue", &Earnings::estimatedRevenue, Read::Lenient, Write::Text },
    { "fiscalYear", &Earnings::fiscalYear },
    { "fiscalQuarter", &Earnings::fiscalQuarter },
    { "reportDate", &Earnings::reportDate, Read::Lenient },
    { "reportTime", &Earnings::reportTime },
    { "epsSurprise", &Earnings::epsSurprise },
    { "epsSurprisePercent", &Earnings::epsSurprisePercent },
    { "revenueSurprise", &Earnings::revenueSurprise, Read::Lenient, Write::Text },
    { "revenueSurprisePercent", &Earnings::revenueSurprisePercent },
};
} // namespace

Earnings Earnings::fromJson(const Json &json)
{
    // readRecord receives the type name "Earnings" along with the JSON and the table.
    return RecordFields::readRecord<Earnings>(json, earningsFields, "Earnings");
}

Json Earnings::toJson() const
{
    return RecordFields::recordJson<Earnings>(*this, earningsFields);
}
