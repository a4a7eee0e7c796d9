#include "app/models/trading/option/option_model.h"

#include "app/models/common/json_fields.h"
#include "app/utils/types.h"

#include <array>
#include <string_view>

namespace
{
// The keys in written order; reading dispatches on them in one pass over the object, since a chain holds
// thousands of options.
enum Field {
    OptionId,
    Expiration,
    Strike,
    Side,
    Dte,
    Bid,
    Ask,
    Mid,
    Last,
    Volume,
    OpenInterest,
    Iv,
    Delta,
    Gamma,
    Theta,
    Vega,
    Rho,
    UnderlyingPrice,
    ExtrinsicValue,
    IntrinsicValue,
    InTheMoney,
    BidSize,
    AskSize,
    FieldCount
};

constexpr std::array<std::string_view, FieldCount> keys = { "optionId",
    "expiration",
    "strike",
    "side",
    "dte",
    "bid",
    "ask",
    "mid",
    "last",
    "volume",
    "openInterest",
    "iv",
    "delta",
    "gamma",
    "theta",
    "vega",
    "rho",
    "underlyingPrice",
    "extrinsicValue",
    "intrinsicValue",
    "inTheMoney",
    "bidSize",
    "askSize" };

int fieldOf(std::string_view key)
{
    for (int i = 0; i < FieldCount; ++i) {
        if (keys[i] == key)
            return i;
    }
    return -1;
}
} // namespace

Option Option::fromJson(const Json &json)
{
    JsonField::requireObject(json, "Option");
    std::array<const Json *, FieldCount> values {};
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (const int field = fieldOf(it.key()); field >= 0)
            values[field] = &it.value();
    }
    static const Json missing;
    const auto value = [&](Field field) -> const Json & { return values[field] ? *values[field] : missing; };

    Option option;
    option.optionId = JsonField::textValue(value(OptionId), keys[OptionId]);
    option.expiration = JsonField::integerValue(value(Expiration), keys[Expiration]);
    option.strike = toDouble(value(Strike));
    option.side = JsonField::textValue(value(Side), keys[Side]);
    option.dte = toInt(value(Dte));
    option.bid = toDouble(value(Bid));
    option.ask = toDouble(value(Ask));
    option.mid = toDouble(value(Mid));
    option.last = toDouble(value(Last));
    option.volume = toInt(value(Volume));
    option.openInterest = toInt(value(OpenInterest));
    option.iv = toDouble(value(Iv));
    option.delta = toDouble(value(Delta));
    option.gamma = toDouble(value(Gamma));
    option.theta = toDouble(value(Theta));
    option.vega = toDouble(value(Vega));
    option.rho = toDouble(value(Rho));
    option.underlyingPrice = toDouble(value(UnderlyingPrice));
    option.extrinsicValue = toDouble(value(ExtrinsicValue));
    option.intrinsicValue = toDouble(value(IntrinsicValue));
    option.inTheMoney = JsonField::booleanValue(value(InTheMoney), keys[InTheMoney]);
    option.bidSize = toInt(value(BidSize));
    option.askSize = toInt(value(AskSize));
    return option;
}

Json Option::toJson() const
{
    Json json = Json::object();
    json["optionId"] = optionId.toStdString();
    json["expiration"] = expiration;
    json["strike"] = strike;
    json["side"] = side.toStdString();
    json["dte"] = dte;
    json["bid"] = bid;
    json["ask"] = ask;
    json["mid"] = mid;
    json["last"] = last ? Json(*last) : Json();
    json["volume"] = volume;
    json["openInterest"] = openInterest;
    json["iv"] = iv;
    json["delta"] = delta;
    json["gamma"] = gamma;
    json["theta"] = theta;
    json["vega"] = vega;
    json["rho"] = rho;
    json["underlyingPrice"] = underlyingPrice;
    json["extrinsicValue"] = extrinsicValue;
    json["intrinsicValue"] = intrinsicValue;
    json["inTheMoney"] = inTheMoney;
    json["bidSize"] = bidSize;
    json["askSize"] = askSize;
    return json;
}
