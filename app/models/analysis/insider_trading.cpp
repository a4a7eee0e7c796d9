#include "app/models/analysis/insider_trading.h"

#include "app/models/common/json_fields.h"

#include <string>

InsiderTrading InsiderTrading::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "InsiderTrading");
    InsiderTrading trade;
    trade.id = optionalTextForm(json, "id").value_or(QString());
    trade.createdAt = dateTimeOrNow(json, "createdAt");
    trade.updatedAt = dateTimeOrNow(json, "updatedAt");
    trade.companyId = optionalTextForm(json, "companyId").value_or(QString());
    trade.ticker = optionalTextForm(json, "ticker").value_or(QString());
    trade.transactionDate = dateTimeOrNow(json, "transactionDate");
    trade.reportedDate = dateTimeOrNow(json, "reportedDate");
    trade.insiderName = optionalTextForm(json, "insiderName").value_or(QStringLiteral("Unknown"));
    trade.insiderTitle = optionalText(json, "insiderTitle");
    trade.transactionCode
        = enumFromString<TransactionCode>(optionalText(json, "transactionCode").value_or(QStringLiteral("O")));
    trade.pricePerShare = optionalNumber(json, "pricePerShare");
    trade.shares = wholeCount(json, "shares").value_or(0);
    trade.value = parseBigIntToDouble(get(json, "value"));
    trade.sharesOwned = wholeCount(json, "sharesOwned");
    if (const auto significance = optionalText(json, "significance"))
        trade.significance = enumFromString<InsiderSignificance>(*significance);
    trade.form = optionalText(json, "form");
    trade.relationship = optionalText(json, "relationship");
    trade.isDirect = flag(json, "isDirect", true);
    trade.notes = optionalText(json, "notes");
    return trade;
}

Json InsiderTrading::toJson() const
{
    using JsonValue::asText;
    using JsonValue::of;
    return Json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "companyId", of(companyId) },
        { "ticker", of(ticker) },
        { "transactionDate", of(transactionDate) },
        { "reportedDate", of(reportedDate) },
        { "insiderName", of(insiderName) },
        { "insiderTitle", of(insiderTitle) },
        { "transactionCode", wireJson(transactionCode) },
        { "pricePerShare", of(pricePerShare) },
        { "shares", std::to_string(shares) },
        { "value", asText(value) },
        { "sharesOwned", asText(sharesOwned) },
        { "significance", wireJson(significance) },
        { "form", of(form) },
        { "relationship", of(relationship) },
        { "isDirect", isDirect },
        { "notes", of(notes) },
    };
}
