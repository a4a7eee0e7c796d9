/*
 * Reads and writes AnalystCoverage by handing one field table to RecordFields. The reader and the
 * writer both use that table, so a key added to it takes part in both directions.
 */
#include "app/models/analysis/analyst_coverage.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;

// Four analystCoverageFields are written under their second spelling, which reads back the same.
constexpr RecordFields::Field<AnalystCoverage> analystCoverageFields[] = {
    { "id", &AnalystCoverage::id, Read::TextForm },
    { "createdAt", &AnalystCoverage::createdAt, Read::Stamp },
    { "updatedAt", &AnalystCoverage::updatedAt, Read::Stamp },
    { "companyId", &AnalystCoverage::companyId, Read::TextForm },
    { "ticker", &AnalystCoverage::ticker, Read::TextForm },
    RecordFields::renamed("publishDate", "date", &AnalystCoverage::publishDate, Read::Stamp),
    { "analystName", &AnalystCoverage::analystName, Read::TextForm },
    RecordFields::renamed("analystFirm", "analystCompany", &AnalystCoverage::analystFirm, Read::TextForm),
    { "rating", wireEnum<&AnalystCoverage::rating> },
    { "previousRating", wireEnum<&AnalystCoverage::previousRating> },
    { "priceTarget", &AnalystCoverage::priceTarget },
    { .key = "previousPriceTarget", .member = &AnalystCoverage::previousPriceTarget, .fallbackKey = "previousTarget" },
    { "currency", &AnalystCoverage::currency },
    RecordFields::renamed("rationale", "notes", &AnalystCoverage::rationale, Read::TextForm),
};
} // namespace

// rating and previousRating pass through enumFromString, so an unknown rating text reads as hold
// instead of failing.
AnalystCoverage AnalystCoverage::fromJson(const Json &json)
{
    return RecordFields::readRecord<AnalystCoverage>(json, analystCoverageFields, "AnalystCoverage");
}

// Ratings go out through wireName, e.g. AnalystRating::strongSell as "strongSell", which
// enumFromString reads back to the same value.
Json AnalystCoverage::toJson() const
{
    return RecordFields::recordJson<AnalystCoverage>(*this, analystCoverageFields);
}
