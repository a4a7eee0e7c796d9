#include "app/models/analysis/analyst_coverage.h"

#include "app/models/common/record_fields.h"

namespace
{
using A = AnalystCoverage;
using RecordFields::Read;

// Four fields are written under their second spelling, which reads back the same.
constexpr RecordFields::Field<A> fields[] = {
    { "id", &A::id, Read::TextForm },
    { "createdAt", &A::createdAt, Read::Stamp },
    { "updatedAt", &A::updatedAt, Read::Stamp },
    { "companyId", &A::companyId, Read::TextForm },
    { "ticker", &A::ticker, Read::TextForm },
    RecordFields::renamed("publishDate", "date", &A::publishDate, Read::Stamp),
    { "analystName", &A::analystName, Read::TextForm },
    RecordFields::renamed("analystFirm", "analystCompany", &A::analystFirm, Read::TextForm),
    { "rating", wireEnum<&A::rating> },
    { "previousRating", wireEnum<&A::previousRating> },
    { "priceTarget", &A::priceTarget },
    { .key = "previousPriceTarget", .member = &A::previousPriceTarget, .fallbackKey = "previousTarget" },
    { "currency", &A::currency },
    RecordFields::renamed("rationale", "notes", &A::rationale, Read::TextForm),
};
} // namespace

AnalystCoverage AnalystCoverage::fromJson(const Json &json)
{
    return RecordFields::readRecord<A>(json, fields, "AnalystCoverage");
}

Json AnalystCoverage::toJson() const
{
    return RecordFields::recordJson<A>(*this, fields);
}
