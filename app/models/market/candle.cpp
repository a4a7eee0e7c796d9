/*
 * Converts a Candle to and from JSON through one RecordFields table that pairs each key with a
 * member and, where needed, a read mode. readRecord and recordJson walk this table in order, and
 * readRecord is also given the type name "Candle".
 */
#include "app/models/market/candle.h"

#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;

// Open, high, low, close and volume are the only entries marked Read::Required, and the stamps and
// date use Read::Stamp. dataType goes through a TextCoded entry built from
// candleDataTypeFromString and candleDataTypeJson. Both directions share this table, so an added
// entry is read and written alike.
constexpr RecordFields::Field<Candle> candleFields[] = {
    { "id", &Candle::id },
    { "createdAt", &Candle::createdAt, Read::Stamp },
    { "updatedAt", &Candle::updatedAt, Read::Stamp },
    { "ticker", &Candle::ticker },
    { "date", &Candle::date, Read::Stamp },
    { "dataType", RecordFields::TextCoded<&Candle::dataType, &candleDataTypeFromString, &candleDataTypeJson>::entry },
    { "open", &Candle::open, Read::Required },
    { "high", &Candle::high, Read::Required },
    { "low", &Candle::low, Read::Required },
    { "close", &Candle::close, Read::Required },
    { "adjClose", &Candle::adjClose },
    { "volume", &Candle::volume, Read::Required },
    { "unadjustedVolume", &Candle::unadjustedVolume },
    { "avgVolume", &Candle::avgVolume },
    { "change", &Candle::change },
    { "changePercent", &Candle::changePercent },
    { "changeOverTime", &Candle::changeOverTime },
    { "vwap", &Candle::vwap },
    { "label", &Candle::label },
    { "marketCap", &Candle::marketCap },
    { "enterpriseValue", &Candle::enterpriseValue },
    { "beta", &Candle::beta },
    { "volatility", &Candle::volatility },
    { "rsi", &Candle::rsi },
    { "ma20", &Candle::ma20 },
    { "ma50", &Candle::ma50 },
    { "ma200", &Candle::ma200 },
    { "bbUpper", &Candle::bbUpper },
    { "bbMiddle", &Candle::bbMiddle },
    { "bbLower", &Candle::bbLower },
    { "week52High", &Candle::week52High },
    { "week52Low", &Candle::week52Low },
    { "dividendYield", &Candle::dividendYield },
    { "fcfYield", &Candle::fcfYield },
    { "earningsYield", &Candle::earningsYield },
};
} // namespace

Candle Candle::fromJson(const Json &json)
{
    return RecordFields::readRecord<Candle>(json, candleFields, "Candle");
}

Json Candle::toJson() const
{
    return RecordFields::recordJson<Candle>(*this, candleFields);
}
