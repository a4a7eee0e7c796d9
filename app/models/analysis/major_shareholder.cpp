#include "app/models/analysis/major_shareholder.h"

#include "app/models/common/json_fields.h"

#include <string>

MajorShareholder MajorShareholder::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "MajorShareholder");
    MajorShareholder holder;
    holder.id = text(json, "id");
    holder.createdAt = dateTimeOrNow(json, "createdAt");
    holder.updatedAt = dateTimeOrNow(json, "updatedAt");
    holder.ticker = text(json, "ticker");
    holder.shareholderName = text(json, "shareholderName");
    holder.shareholderType = enumFromString<ShareholderType>(
        optionalText(json, "shareholderType").value_or(QStringLiteral("INSTITUTION")));
    holder.shareholderCik = optionalText(json, "shareholderCik");
    holder.reportDate = dateTimeOrNow(json, "reportDate");
    holder.shares = wholeCount(json, "shares").value_or(0);
    holder.percentOfShares = parseBigIntToDouble(get(json, "percentOfShares")).value_or(0);
    holder.value = wholeCount(json, "value");
    holder.previousShares = wholeCount(json, "previousShares");
    holder.changeInShares = wholeCount(json, "changeInShares");
    return holder;
}

Json MajorShareholder::toJson() const
{
    using JsonValue::asText;
    using JsonValue::of;
    return Json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "ticker", of(ticker) },
        { "shareholderName", of(shareholderName) },
        { "shareholderType", wireJson(shareholderType) },
        { "shareholderCik", of(shareholderCik) },
        { "reportDate", of(reportDate) },
        { "shares", std::to_string(shares) },
        { "percentOfShares", percentOfShares },
        { "value", asText(value) },
        { "previousShares", asText(previousShares) },
        { "changeInShares", asText(changeInShares) },
    };
}
