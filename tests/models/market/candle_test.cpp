/*
 * Tests the text forms of CandleDataType and the JSON reading and writing of Candle. Volume has
 * its own whole-number rule that fails with FormatError, while other wrong kinds fail with
 * TypeError. Missing date and type take defaults. Writing always emits a fixed key list in a set
 * order, including keys the input lacked.
 */
#include "app/core/errors.h"
#include "app/models/market/candle.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

namespace
{
// open and ma200 are integers, adjClose and avgVolume are null, and unadjustedVolume and marketCap
// are text. Most indicator keys are absent.
Json candleJson()
{
    return Json::parse(R"({"id": "c1", "createdAt": "2024-03-05T21:00:00.000Z", "updatedAt": "2024-03-05T21:00:00.000Z",
        "ticker": "AAPL", "date": "2024-03-05T00:00:00.000Z", "dataType": "DAILY",
        "open": 170, "high": 172.5, "low": 169.25, "close": 171.1, "adjClose": null, "volume": 1200,
        "unadjustedVolume": "1300", "avgVolume": null, "change": -0.4, "label": "Mar 05",
        "marketCap": "2650000000000", "rsi": 55.5, "ma200": 180})");
}
} // namespace

// Parsing ignores case, and an unknown name such as "weekly" falls back to daily. The JSON form is
// upper case, while toString gives "CandleDataType." followed by the lower-case name.
TEST(CandleDataType, TextForms)
{
    EXPECT_EQ(candleDataTypeFromString("DAILY"), CandleDataType::daily);
    EXPECT_EQ(candleDataTypeFromString("minute"), CandleDataType::minute);
    EXPECT_EQ(candleDataTypeFromString("RealTime"), CandleDataType::realtime);
    EXPECT_EQ(candleDataTypeFromString("weekly"), CandleDataType::daily);
    EXPECT_EQ(candleDataTypeJson(CandleDataType::realtime), "REALTIME");
    EXPECT_EQ(toString(CandleDataType::daily), "CandleDataType.daily");
    EXPECT_EQ(toString(CandleDataType::minute), "CandleDataType.minute");
}

TEST(Candle, ReadsAndWritesEveryKeyInOrder)
{
    const Candle c = Candle::fromJson(candleJson());
    EXPECT_EQ(c.open, 170.0);
    EXPECT_EQ(c.volume, BigInt(1200));
    EXPECT_EQ(c.unadjustedVolume, BigInt(1300));
    EXPECT_FALSE(c.avgVolume);
    EXPECT_EQ(c.marketCap, BigInt(2'650'000'000'000));
    EXPECT_EQ(c.label, "Mar 05");

    const Json json = c.toJson();
    const std::vector<std::string> keys = jsonKeys(json);
    // All 35 keys are written, so absent inputs such as vwap or beta still appear.
    const std::vector<std::string> expected = { "id",
        "createdAt",
        "updatedAt",
        "ticker",
        "date",
        "dataType",
        "open",
        "high",
        "low",
        "close",
        "adjClose",
        "volume",
        "unadjustedVolume",
        "avgVolume",
        "change",
        "changePercent",
        "changeOverTime",
        "vwap",
        "label",
        "marketCap",
        "enterpriseValue",
        "beta",
        "volatility",
        "rsi",
        "ma20",
        "ma50",
        "ma200",
        "bbUpper",
        "bbMiddle",
        "bbLower",
        "week52High",
        "week52Low",
        "dividendYield",
        "fcfYield",
        "earningsYield" };
    EXPECT_EQ(keys, expected);
    // Integer open 170 is written as the float 170.0, while volume and marketCap are written as
    // text.
    EXPECT_EQ(json["open"].dump(), "170.0");
    EXPECT_EQ(json["volume"], "1200");
    EXPECT_EQ(json["marketCap"], "2650000000000");
    EXPECT_TRUE(json["avgVolume"].is_null());
    EXPECT_EQ(Candle::fromJson(json).toJson(), json);
}

// Volume given as an integer or integer text, with spaces trimmed, reads as 1200. Float 1200.0,
// "1200.0", null, a boolean, non-numeric text or a missing key throws FormatError. A fractional
// avgVolume fails the same way.
TEST(Candle, VolumeMustBeAWholeNumber)
{
    for (const Json &volume : { Json(1200), Json("1200"), Json(" 1200 ") }) {
        Json json = candleJson();
        json["volume"] = volume;
        EXPECT_EQ(Candle::fromJson(json).volume, BigInt(1200)) << volume.dump();
    }
    for (const Json &volume : { Json(1200.0), Json("1200.0"), Json(nullptr), Json(true), Json("lots") }) {
        Json json = candleJson();
        json["volume"] = volume;
        EXPECT_THROW(Candle::fromJson(json), FormatError) << volume.dump();
    }
    Json withoutVolume = candleJson();
    withoutVolume.erase("volume");
    EXPECT_THROW(Candle::fromJson(withoutVolume), FormatError);
    Json fractionalCap = candleJson();
    fractionalCap["avgVolume"] = 10.5;
    EXPECT_THROW(Candle::fromJson(fractionalCap), FormatError);
}

// A missing date takes the pinned time, and a missing dataType becomes daily and is written as
// "DAILY".
TEST(Candle, MissingDateAndTypeTakeDefaults)
{
    const PinnedClock clock(DateTime::local(2024, 3, 6, 8));
    Json json = candleJson();
    json.erase("date");
    json.erase("dataType");
    const Candle c = Candle::fromJson(json);
    EXPECT_EQ(c.date, clock.now());
    EXPECT_EQ(c.dataType, CandleDataType::daily);
    EXPECT_EQ(c.toJson()["dataType"], "DAILY");
    json["dataType"] = "minute";
    EXPECT_EQ(Candle::fromJson(json).dataType, CandleDataType::minute);
    json["dataType"] = "weekly";
    EXPECT_EQ(Candle::fromJson(json).dataType, CandleDataType::daily);
}

// Numeric text fails for open, unlike volume, and text fails for adjClose even though null is
// accepted there. A missing high also throws TypeError.
TEST(Candle, WrongKindsFailTheRead)
{
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "id", nullptr },
             { "ticker", 5 },
             { "dataType", 1 },
             { "open", "170" },
             { "close", nullptr },
             { "adjClose", "1" },
             { "rsi", true },
             { "label", 3 } }) {
        Json json = candleJson();
        json[key] = value;
        EXPECT_THROW(Candle::fromJson(json), TypeError) << key << " = " << value.dump();
    }
    Json withoutHigh = candleJson();
    withoutHigh.erase("high");
    EXPECT_THROW(Candle::fromJson(withoutHigh), TypeError);
}
