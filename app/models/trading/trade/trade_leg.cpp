/*
 * Reads and writes one trade leg as JSON. The id, action and quantity are required and go through
 * the constructor. Two tables of optional fields are handled next, with the nested option quote
 * between them. Reading and writing walk the same sequence, so the written key order matches the
 * order the reader expects.
 */
#include "app/models/trading/trade/trade_leg.h"

#include "app/models/common/record_fields.h"

#include <array>

namespace
{
using TradeLegV2Field = RecordFields::Field<TradeLegV2>;

// The optional fields in written order; the option quote goes between the two runs.
constexpr std::array<TradeLegV2Field, 7> quoteFields = { {
    { "optionType", &TradeLegV2::optionType },
    { "strike", &TradeLegV2::strike },
    { "expiration", &TradeLegV2::expiration },
    { "premium", &TradeLegV2::premium },
    { "fillPrice", &TradeLegV2::fillPrice },
    { "fillTime", &TradeLegV2::fillTime },
    { "optionId", &TradeLegV2::optionId },
} };
// These are written after the option quote. Moving a field between the two tables changes where
// toJson places its key.
constexpr std::array<TradeLegV2Field, 2> orderFields = { {
    { "orderId", &TradeLegV2::orderId },
    { "executionId", &TradeLegV2::executionId },
} };
} // namespace

TradeLegV2 TradeLegV2::fromJson(const Json &json)
{
    JsonField::requireObject(json, "TradeLegV2");
    TradeLegV2 leg(JsonField::text(json, "id"),
        enumValue<LegAction>(JsonField::get(json, "action"), "action"),
        JsonField::integer(json, "quantity"));
    RecordFields::readAll(json, quoteFields, leg);
    // The quote is parsed only when the key's value is not null. Otherwise the leg keeps no
    // option.
    if (const Json &option = JsonField::get(json, "option"); !option.is_null())
        leg.option = Option::fromJson(option);
    RecordFields::readAll(json, orderFields, leg);
    return leg;
}

Json TradeLegV2::toJson() const
{
    using RecordFields::Absent;
    Json json = Json::object();
    json["id"] = JsonValue::of(id);
    json["action"] = JsonValue::of(enumName(action));
    json["quantity"] = quantity;
    RecordFields::writeAll(json, quoteFields, *this, Absent::Omit);
    // The quote is written only when the leg has one, between the two runs of fields as on
    // reading.
    if (option)
        json["option"] = option->toJson();
    RecordFields::writeAll(json, orderFields, *this, Absent::Omit);
    return json;
}
