#include "app/models/market/candle.h"

#include "app/models/common/record_fields.h"

namespace
{
using C = Candle;
using RecordFields::Read;

constexpr RecordFields::Field<C> fields[] = {
    { "id", &C::id },
    { "createdAt", &C::createdAt, Read::Stamp },
    { "updatedAt", &C::updatedAt, Read::Stamp },
    { "ticker", &C::ticker },
    { "date", &C::date, Read::Stamp },
    { "dataType", RecordFields::TextCoded<&C::dataType, &candleDataTypeFromString, &candleDataTypeJson>::entry },
    { "open", &C::open, Read::Required },
    { "high", &C::high, Read::Required },
    { "low", &C::low, Read::Required },
    { "close", &C::close, Read::Required },
    { "adjClose", &C::adjClose },
    { "volume", &C::volume, Read::Required },
    { "unadjustedVolume", &C::unadjustedVolume },
    { "avgVolume", &C::avgVolume },
    { "change", &C::change },
    { "changePercent", &C::changePercent },
    { "changeOverTime", &C::changeOverTime },
    { "vwap", &C::vwap },
    { "label", &C::label },
    { "marketCap", &C::marketCap },
    { "enterpriseValue", &C::enterpriseValue },
    { "beta", &C::beta },
    { "volatility", &C::volatility },
    { "rsi", &C::rsi },
    { "ma20", &C::ma20 },
    { "ma50", &C::ma50 },
    { "ma200", &C::ma200 },
    { "bbUpper", &C::bbUpper },
    { "bbMiddle", &C::bbMiddle },
    { "bbLower", &C::bbLower },
    { "week52High", &C::week52High },
    { "week52Low", &C::week52Low },
    { "dividendYield", &C::dividendYield },
    { "fcfYield", &C::fcfYield },
    { "earningsYield", &C::earningsYield },
};
} // namespace

Candle Candle::fromJson(const Json &json)
{
    return RecordFields::readRecord<C>(json, fields, "Candle");
}

Json Candle::toJson() const
{
    return RecordFields::recordJson<C>(*this, fields);
}
