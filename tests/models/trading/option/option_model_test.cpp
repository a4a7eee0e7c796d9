/*
 * Checks Option::fromJson and toJson: every field read from a full record, the keys and number
 * kinds written, the numeric fields that read leniently, and the required fields optionId,
 * expiration, side and inTheMoney that fail the read when missing or of the wrong kind.
 */
#include "app/core/errors.h"
#include "app/models/trading/option/option_model.h"
#include "support/json_keys.h"

#include <gtest/gtest.h>

namespace
{
Json fullOption()
{
    return Json::parse(R"({
        "optionId": "AAPL240119C00185000", "expiration": 1705622400, "strike": 185, "side": "call", "dte": 30,
        "bid": 2.1, "ask": 2.3, "mid": 2.2, "last": 2.25, "volume": 1200, "openInterest": 5400, "iv": 0.24,
        "delta": 0.45, "gamma": 0.03, "theta": -0.05, "vega": 0.12, "rho": 0.02, "underlyingPrice": 183.5,
        "extrinsicValue": 2.2, "intrinsicValue": 0, "inTheMoney": false, "bidSize": 10, "askSize": 12})");
}
} // namespace

TEST(OptionModel, ReadsEveryFieldAndWritesTheSameKeysInOrder)
{
    const Option option = Option::fromJson(fullOption());
    EXPECT_EQ(option.optionId, "AAPL240119C00185000");
    EXPECT_EQ(option.expiration, 1705622400);
    EXPECT_EQ(option.strike, 185.0);
    EXPECT_EQ(option.side, "call");
    EXPECT_EQ(option.last, 2.25);
    EXPECT_EQ(option.openInterest, 5400);
    EXPECT_EQ(option.theta, -0.05);
    EXPECT_EQ(option.askSize, 12);

    const Json written = option.toJson();
    EXPECT_EQ(jsonKeys(written), jsonKeys(fullOption()));
    // Integer fields are written as JSON integers; strike is written as a float even though the
    // input held the integer 185.
    EXPECT_TRUE(written["expiration"].is_number_integer());
    EXPECT_TRUE(written["volume"].is_number_integer());
    EXPECT_TRUE(written["strike"].is_number_float());
    // Reading the written record and writing it again gives the same JSON.
    EXPECT_EQ(Option::fromJson(written).toJson(), written);
}

TEST(OptionModel, LenientFieldsBecomeZeroAndAMissingLastReadsAsZero)
{
    // Numeric text reads as a number and null or an array reads as 0. "12.5" gives 0 for the
    // integer volume rather than 12, while 3.9 for dte truncates to 3. The missing last reads as
    // 0.
    Json json = Json::parse(R"({"optionId": "x", "expiration": 1705622400, "side": "put", "inTheMoney": true,
        "strike": "187.5", "bid": null, "volume": "12.5", "dte": 3.9, "iv": [1]})");
    const Option option = Option::fromJson(json);
    EXPECT_EQ(option.strike, 187.5);
    EXPECT_EQ(option.bid, 0.0);
    EXPECT_EQ(option.volume, 0);
    EXPECT_EQ(option.dte, 3);
    EXPECT_EQ(option.iv, 0.0);
    EXPECT_EQ(option.last, 0.0);
    EXPECT_TRUE(option.inTheMoney);

    Option built;
    // A default Option has no last; it is written as null and read back as 0.
    EXPECT_FALSE(built.last.has_value());
    EXPECT_TRUE(built.toJson()["last"].is_null());
    EXPECT_EQ(Option::fromJson(built.toJson()).last, 0.0);
}

TEST(OptionModel, RequiredFieldsOfTheWrongKindFailTheRead)
{
    // Each key is tried with a wrong kind and then removed; both must fail. expiration must be a
    // JSON integer, so 1705622400.0 fails.
    const std::pair<const char *, Json> cases[] = {
        { "optionId", nullptr },
        { "optionId", 42 },
        { "expiration", 1705622400.0 },
        { "expiration", "1705622400" },
        { "side", nullptr },
        { "inTheMoney", nullptr },
        { "inTheMoney", "false" },
    };
    for (const auto &[key, value] : cases) {
        Json json = fullOption();
        json[key] = value;
        EXPECT_THROW(Option::fromJson(json), TypeError) << key << " = " << value.dump();
        json.erase(key);
        EXPECT_THROW(Option::fromJson(json), TypeError) << "without " << key;
    }
    // A root that is not an object fails too.
    EXPECT_THROW(Option::fromJson(Json::array()), TypeError);
}
