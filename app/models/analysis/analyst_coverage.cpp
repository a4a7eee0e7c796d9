#include "app/models/analysis/analyst_coverage.h"

#include "app/models/common/json_fields.h"

AnalystCoverage AnalystCoverage::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "AnalystCoverage");
    AnalystCoverage coverage;
    coverage.id = optionalTextForm(json, "id").value_or(QString());
    coverage.createdAt = dateTimeOrNow(json, "createdAt");
    coverage.updatedAt = dateTimeOrNow(json, "updatedAt");
    coverage.companyId = optionalTextForm(json, "companyId").value_or(QString());
    coverage.ticker = optionalTextForm(json, "ticker").value_or(QString());
    coverage.publishDate = dateTimeOrNow(json, presentKey(json, "publishDate", "date"));
    coverage.analystName = optionalTextForm(json, "analystName").value_or(QStringLiteral("Unknown"));
    coverage.analystFirm
        = optionalTextForm(json, presentKey(json, "analystFirm", "analystCompany")).value_or(QStringLiteral("Unknown"));
    coverage.rating = enumFromString<AnalystRating>(optionalText(json, "rating").value_or(QStringLiteral("HOLD")));
    if (const auto previous = optionalText(json, "previousRating"))
        coverage.previousRating = enumFromString<AnalystRating>(*previous);
    coverage.priceTarget = optionalNumber(json, "priceTarget");
    coverage.previousPriceTarget = optionalNumber(json, presentKey(json, "previousPriceTarget", "previousTarget"));
    coverage.currency = optionalText(json, "currency");
    coverage.rationale = optionalTextForm(json, presentKey(json, "rationale", "notes"));
    return coverage;
}

Json AnalystCoverage::toJson() const
{
    using JsonValue::of;
    return Json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "companyId", of(companyId) },
        { "ticker", of(ticker) },
        { "date", of(publishDate) },
        { "analystName", of(analystName) },
        { "analystCompany", of(analystFirm) },
        { "rating", wireJson(rating) },
        { "previousRating", wireJson(previousRating) },
        { "priceTarget", of(priceTarget) },
        { "previousPriceTarget", of(previousPriceTarget) },
        { "currency", of(currency) },
        { "notes", of(rationale) },
    };
}
