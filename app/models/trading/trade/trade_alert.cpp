/*
 * Reads and writes a trade alert as JSON. The six required fields go through the constructor. One
 * table of the optional fields then drives both the reading and the writing, so the keys that
 * fromJson accepts and the keys that toJson emits stay the same.
 */
#include "app/models/trading/trade/trade_alert.h"

#include "app/models/common/record_fields.h"

#include <array>

namespace
{

// Each entry pairs a wire key with its member. The entries' order is the order toJson writes the
// optional keys in, so adding a member needs one entry here and nothing else.
constexpr std::array<RecordFields::Field<TradeAlertV2>, 5> tradeAlertV2OptionalFields = { {
    { "priceTarget", &TradeAlertV2::priceTarget },
    { "stopLoss", &TradeAlertV2::stopLoss },
    { "profitTarget", &TradeAlertV2::profitTarget },
    { "daysToExpirationAlert", &TradeAlertV2::daysToExpirationAlert },
    { "data", &TradeAlertV2::data },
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
    // The alert is constructed before this runs, so the optional members are filled in on an alert
    // whose required fields are already set.
    RecordFields::readAll(json, tradeAlertV2OptionalFields, alert);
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
    RecordFields::writeAll(json, tradeAlertV2OptionalFields, *this, RecordFields::Absent::Omit);
    return json;
}
