#include "app/models/company/executive.h"

#include "app/models/common/json_fields.h"

#include <limits>
#include <string>

namespace
{
int64_t clampToInt64(const BigInt &value)
{
    static const BigInt smallest(std::numeric_limits<int64_t>::min());
    static const BigInt largest(std::numeric_limits<int64_t>::max());
    if (value < smallest)
        return std::numeric_limits<int64_t>::min();
    if (value > largest)
        return std::numeric_limits<int64_t>::max();
    return value.convert_to<int64_t>();
}
} // namespace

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
    if (const auto pay = parseBigInt(get(json, "pay")))
        executive.pay = clampToInt64(*pay);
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
        { "pay", pay ? Json(std::to_string(*pay)) : Json() },
        { "currencyPay", of(currencyPay) },
        { "gender", of(gender) },
        { "yearBorn", of(yearBorn) },
        { "titleSince", of(titleSince) },
    };
}
