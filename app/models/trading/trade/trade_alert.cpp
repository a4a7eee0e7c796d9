#include "app/models/trading/trade/trade_alert.h"

#include "app/models/common/record_fields.h"

#include <array>

namespace
{
using A = TradeAlertV2;

constexpr std::array<RecordFields::Field<TradeAlertV2>, 5> optionalFields = { {
    { "priceTarget", &A::priceTarget },
    { "stopLoss", &A::stopLoss },
    { "profitTarget", &A::profitTarget },
    { "daysToExpirationAlert", &A::daysToExpirationAlert },
    { "data", &A::data },
} };
} // namespace

TradeAlertV2 TradeAlertV2::fromJson(const Json &json)
{
    JsonField::requireObject(json, "TradeAlertV2");
    TradeAlertV2 alert(JsonField::text(json, "id"),
        enumValue<AlertType>(JsonField::get(json, "type"), "type"),
        JsonField::text(json, "message"),
        JsonField::dateTime(json, "triggeredAt"),
        JsonField::boolean(json, "isActive"),
        JsonField::boolean(json, "isAcknowledged"));
    RecordFields::readAll(json, optionalFields, alert);
    return alert;
}

Json TradeAlertV2::toJson() const
{
    Json json = Json::object();
    json["id"] = JsonValue::of(id);
    json["type"] = JsonValue::of(enumName(type));
    json["message"] = JsonValue::of(message);
    json["triggeredAt"] = JsonValue::of(triggeredAt);
    json["isActive"] = isActive;
    json["isAcknowledged"] = isAcknowledged;
    RecordFields::writeAll(json, optionalFields, *this, RecordFields::Absent::Omit);
    return json;
}
