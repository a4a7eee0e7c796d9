#include "app/models/company/executive.h"

#include "app/models/common/json_fields.h"

Executive Executive::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "Executive");
    Executive executive;
    executive.id = text(json, "id");
    executive.createdAt = dateTimeOrNow(json, "createdAt");
    executive.updatedAt = dateTimeOrNow(json, "updatedAt");
    executive.companyId = text(json, "companyId");
    executive.ticker = text(json, "ticker");
    executive.name = text(json, "name");
    executive.title = text(json, "title");
    executive.pay = wholeCount(json, "pay");
    executive.currencyPay = optionalText(json, "currencyPay");
    executive.gender = optionalText(json, "gender");
    executive.yearBorn = optionalInteger(json, "yearBorn");
    executive.titleSince = parseDateTime(get(json, "titleSince"));
    return executive;
}

Json Executive::toJson() const
{
    using JsonValue::of;
    return Json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "companyId", of(companyId) },
        { "ticker", of(ticker) },
        { "name", of(name) },
        { "title", of(title) },
        { "pay", JsonValue::asText(pay) },
        { "currencyPay", of(currencyPay) },
        { "gender", of(gender) },
        { "yearBorn", of(yearBorn) },
        { "titleSince", of(titleSince) },
    };
}
