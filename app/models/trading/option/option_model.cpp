/*
 * Reads one option quote from nlohmann's JSON tree through the shared chain reader, and writes it
 * back as a JSON object whose keys match what that reader looks up.
 */
#include "app/models/trading/option/option_model.h"

#include "app/models/trading/option/option_chain_reading.h"

Option Option::fromJson(const Json &json)
{
    // The tree reader's handle is the node's address, so it only points into `json` for the length
    // of this call.
    return OptionChainReading::readOption<OptionChainReading::JsonTree>(&json);
}

Json Option::toJson() const
{
    Json json = Json::object();
    json["optionId"] = optionId.toStdString();
    // Written as an integer, since the reader refuses any other kind for expiration and throws
    // TypeError; optionId, side and inTheMoney are likewise written in the exact kinds the reader
    // requires.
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
