#include "app/models/analysis/dcf_analysis.h"

#include "app/models/common/json_fields.h"

DCFAnalysis DCFAnalysis::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "DCFAnalysis");
    DCFAnalysis dcf;
    dcf.id = text(json, "id");
    dcf.createdAt = dateTimeOrNow(json, "createdAt");
    dcf.updatedAt = dateTimeOrNow(json, "updatedAt");
    dcf.companyId = text(json, "companyId");
    dcf.ticker = text(json, "ticker");
    dcf.date = dateTimeOrNow(json, "date");
    dcf.dcfValue = optionalNumber(json, "dcfValue").value_or(0);
    dcf.stockPrice = optionalNumber(json, "stockPrice").value_or(0);
    dcf.upside = optionalNumber(json, "upside");
    dcf.upsidePercent = optionalNumber(json, "upsidePercent");
    dcf.recommendation = text(json, "recommendation");
    dcf.enterpriseValue = parseBigIntToDouble(get(json, "enterpriseValue"));
    dcf.equityValue = parseBigIntToDouble(get(json, "equityValue"));
    dcf.sharesOutstanding = parseBigIntToDouble(get(json, "sharesOutstanding"));
    dcf.freeCashFlow = parseBigIntToDouble(get(json, "freeCashFlow"));
    dcf.wacc = optionalNumber(json, "wacc");
    dcf.terminalValue = parseBigIntToDouble(get(json, "terminalValue"));
    dcf.growthRate = optionalNumber(json, "growthRate");
    dcf.discountRate = optionalNumber(json, "discountRate");
    const Json &assumptions = get(json, "assumptions");
    if (!assumptions.is_null())
        dcf.assumptions = requireObject(assumptions, "assumptions");
    return dcf;
}

Json DCFAnalysis::toJson() const
{
    using JsonValue::asText;
    using JsonValue::of;
    return Json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "companyId", of(companyId) },
        { "ticker", of(ticker) },
        { "date", of(date) },
        { "dcfValue", dcfValue },
        { "stockPrice", stockPrice },
        { "upside", of(upside) },
        { "upsidePercent", of(upsidePercent) },
        { "recommendation", of(recommendation) },
        { "enterpriseValue", asText(enterpriseValue) },
        { "equityValue", asText(equityValue) },
        { "sharesOutstanding", asText(sharesOutstanding) },
        { "freeCashFlow", asText(freeCashFlow) },
        { "wacc", of(wacc) },
        { "terminalValue", asText(terminalValue) },
        { "growthRate", of(growthRate) },
        { "discountRate", of(discountRate) },
        { "assumptions", assumptions },
    };
}
