#include "app/models/market/earnings.h"

#include "app/models/common/json_fields.h"

namespace
{
std::optional<double> revenue(const Json &json, std::string_view key)
{
    return BaseModel::parseBigIntToDouble(JsonField::get(json, key));
}
} // namespace

Earnings Earnings::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "Earnings");
    Earnings e;
    e.id = text(json, "id");
    e.createdAt = dateTimeOrNow(json, "createdAt");
    e.updatedAt = dateTimeOrNow(json, "updatedAt");
    e.companyId = text(json, "companyId");
    e.ticker = text(json, "ticker");
    e.date = dateTimeOrNow(json, "date");
    e.period = text(json, "period");
    e.actualEPS = optionalNumber(json, "actualEPS");
    e.estimatedEPS = optionalNumber(json, "estimatedEPS");
    e.actualRevenue = revenue(json, "actualRevenue");
    e.estimatedRevenue = revenue(json, "estimatedRevenue");
    e.fiscalYear = optionalText(json, "fiscalYear");
    e.fiscalQuarter = optionalText(json, "fiscalQuarter");
    e.reportDate = parseDateTime(get(json, "reportDate"));
    e.reportTime = optionalText(json, "reportTime");
    e.epsSurprise = optionalNumber(json, "epsSurprise");
    e.epsSurprisePercent = optionalNumber(json, "epsSurprisePercent");
    e.revenueSurprise = revenue(json, "revenueSurprise");
    e.revenueSurprisePercent = optionalNumber(json, "revenueSurprisePercent");
    return e;
}

Json Earnings::toJson() const
{
    using JsonValue::of;
    return Json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "companyId", of(companyId) },
        { "ticker", of(ticker) },
        { "date", of(date) },
        { "period", of(period) },
        { "actualEPS", of(actualEPS) },
        { "estimatedEPS", of(estimatedEPS) },
        { "actualRevenue", JsonValue::asText(actualRevenue) },
        { "estimatedRevenue", JsonValue::asText(estimatedRevenue) },
        { "fiscalYear", of(fiscalYear) },
        { "fiscalQuarter", of(fiscalQuarter) },
        { "reportDate", of(reportDate) },
        { "reportTime", of(reportTime) },
        { "epsSurprise", of(epsSurprise) },
        { "epsSurprisePercent", of(epsSurprisePercent) },
        { "revenueSurprise", JsonValue::asText(revenueSurprise) },
        { "revenueSurprisePercent", of(revenueSurprisePercent) },
    };
}
