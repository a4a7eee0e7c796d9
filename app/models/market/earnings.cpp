#include "app/models/market/earnings.h"

#include "app/models/common/record_fields.h"

namespace
{
using E = Earnings;
using RecordFields::Read;
using RecordFields::Write;

constexpr RecordFields::Field<E> fields[] = {
    { "id", &E::id },
    { "createdAt", &E::createdAt, Read::Stamp },
    { "updatedAt", &E::updatedAt, Read::Stamp },
    { "companyId", &E::companyId },
    { "ticker", &E::ticker },
    { "date", &E::date, Read::Stamp },
    { "period", &E::period },
    { "actualEPS", &E::actualEPS },
    { "estimatedEPS", &E::estimatedEPS },
    { "actualRevenue", &E::actualRevenue, Read::Lenient, Write::Text },
    { "estimatedRevenue", &E::estimatedRevenue, Read::Lenient, Write::Text },
    { "fiscalYear", &E::fiscalYear },
    { "fiscalQuarter", &E::fiscalQuarter },
    { "reportDate", &E::reportDate, Read::Lenient },
    { "reportTime", &E::reportTime },
    { "epsSurprise", &E::epsSurprise },
    { "epsSurprisePercent", &E::epsSurprisePercent },
    { "revenueSurprise", &E::revenueSurprise, Read::Lenient, Write::Text },
    { "revenueSurprisePercent", &E::revenueSurprisePercent },
};
} // namespace

Earnings Earnings::fromJson(const Json &json)
{
    return RecordFields::readRecord<E>(json, fields, "Earnings");
}

Json Earnings::toJson() const
{
    return RecordFields::recordJson<E>(*this, fields);
}
