#include "app/models/analysis/institutional_holding_v2.h"

#include "app/models/common/json_fields.h"

InstitutionType InstitutionalHoldingV2::_parseInstitutionType(const QString &text)
{
    return enumFromString<InstitutionType>(text);
}

InstitutionalHoldingV2 InstitutionalHoldingV2::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "InstitutionalHoldingV2");
    InstitutionalHoldingV2 holding;
    holding.id = text(json, "id");
    holding.createdAt = dateTimeOrNow(json, "createdAt");
    holding.updatedAt = dateTimeOrNow(json, "updatedAt");
    holding.ticker = text(json, "ticker");
    holding.institutionName = text(json, "institutionName");
    holding.institutionCik = optionalText(json, "institutionCik");
    holding.institutionType = _parseInstitutionType(text(json, "institutionType"));
    holding.reportDate = dateTimeOrNow(json, "reportDate");
    holding.filingDate = dateTimeOrNow(json, "filingDate");
    holding.formType = optionalText(json, "formType").value_or(QStringLiteral("13F"));
    holding.shares = bigInteger(json, "shares");
    holding.value = bigInteger(json, "value");
    holding.percentOfPortfolio = optionalNumber(json, "percentOfPortfolio");
    holding.percentOfShares = optionalNumber(json, "percentOfShares");
    holding.previousShares = optionalBigInteger(json, "previousShares");
    holding.changeInShares = optionalBigInteger(json, "changeInShares");
    holding.changePercent = optionalNumber(json, "changePercent");
    holding.putShares = optionalBigInteger(json, "putShares");
    holding.callShares = optionalBigInteger(json, "callShares");
    return holding;
}

Json InstitutionalHoldingV2::toJson() const
{
    using JsonValue::of;
    return Json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "ticker", of(ticker) },
        { "institutionName", of(institutionName) },
        { "institutionCik", of(institutionCik) },
        { "institutionType", wireJson(institutionType) },
        { "reportDate", of(reportDate) },
        { "filingDate", of(filingDate) },
        { "formType", of(formType) },
        { "shares", of(shares) },
        { "value", of(value) },
        { "percentOfPortfolio", of(percentOfPortfolio) },
        { "percentOfShares", of(percentOfShares) },
        { "previousShares", of(previousShares) },
        { "changeInShares", of(changeInShares) },
        { "changePercent", of(changePercent) },
        { "putShares", of(putShares) },
        { "callShares", of(callShares) },
    };
}
