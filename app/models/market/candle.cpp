#include "app/models/market/candle.h"

#include "app/models/common/json_fields.h"

Candle Candle::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "Candle");
    Candle c;
    c.id = text(json, "id");
    c.createdAt = dateTimeOrNow(json, "createdAt");
    c.updatedAt = dateTimeOrNow(json, "updatedAt");
    c.ticker = text(json, "ticker");
    c.date = dateTimeOrNow(json, "date");
    c.dataType = candleDataTypeFromString(optionalText(json, "dataType").value_or(QStringLiteral("DAILY")));
    c.open = number(json, "open");
    c.high = number(json, "high");
    c.low = number(json, "low");
    c.close = number(json, "close");
    c.adjClose = optionalNumber(json, "adjClose");
    c.volume = bigInteger(json, "volume");
    c.unadjustedVolume = optionalBigInteger(json, "unadjustedVolume");
    c.avgVolume = optionalBigInteger(json, "avgVolume");
    c.change = optionalNumber(json, "change");
    c.changePercent = optionalNumber(json, "changePercent");
    c.changeOverTime = optionalNumber(json, "changeOverTime");
    c.vwap = optionalNumber(json, "vwap");
    c.label = optionalText(json, "label");
    c.marketCap = optionalBigInteger(json, "marketCap");
    c.enterpriseValue = optionalBigInteger(json, "enterpriseValue");
    c.beta = optionalNumber(json, "beta");
    c.volatility = optionalNumber(json, "volatility");
    c.rsi = optionalNumber(json, "rsi");
    c.ma20 = optionalNumber(json, "ma20");
    c.ma50 = optionalNumber(json, "ma50");
    c.ma200 = optionalNumber(json, "ma200");
    c.bbUpper = optionalNumber(json, "bbUpper");
    c.bbMiddle = optionalNumber(json, "bbMiddle");
    c.bbLower = optionalNumber(json, "bbLower");
    c.week52High = optionalNumber(json, "week52High");
    c.week52Low = optionalNumber(json, "week52Low");
    c.dividendYield = optionalNumber(json, "dividendYield");
    c.fcfYield = optionalNumber(json, "fcfYield");
    c.earningsYield = optionalNumber(json, "earningsYield");
    return c;
}

Json Candle::toJson() const
{
    using JsonValue::of;
    return Json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "ticker", of(ticker) },
        { "date", of(date) },
        { "dataType", of(candleDataTypeJson(dataType)) },
        { "open", open },
        { "high", high },
        { "low", low },
        { "close", close },
        { "adjClose", of(adjClose) },
        { "volume", of(volume) },
        { "unadjustedVolume", of(unadjustedVolume) },
        { "avgVolume", of(avgVolume) },
        { "change", of(change) },
        { "changePercent", of(changePercent) },
        { "changeOverTime", of(changeOverTime) },
        { "vwap", of(vwap) },
        { "label", of(label) },
        { "marketCap", of(marketCap) },
        { "enterpriseValue", of(enterpriseValue) },
        { "beta", of(beta) },
        { "volatility", of(volatility) },
        { "rsi", of(rsi) },
        { "ma20", of(ma20) },
        { "ma50", of(ma50) },
        { "ma200", of(ma200) },
        { "bbUpper", of(bbUpper) },
        { "bbMiddle", of(bbMiddle) },
        { "bbLower", of(bbLower) },
        { "week52High", of(week52High) },
        { "week52Low", of(week52Low) },
        { "dividendYield", of(dividendYield) },
        { "fcfYield", of(fcfYield) },
        { "earningsYield", of(earningsYield) },
    };
}
