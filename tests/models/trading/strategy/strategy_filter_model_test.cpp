/*
 * Tests how StrategyFilter reads and writes its server JSON. fromJson fills defaults for missing
 * or null values, throws TypeError on values of the wrong JSON type, and toJson writes a fixed key
 * order that fromJson reads back into an equal filter. PinnedClock fixes the current time, so
 * timestamps that fall back to now can be compared exactly.
 */
#include "app/models/trading/strategy/strategy_filter_model.h"

#include "app/core/errors.h"
#include "models/trading/strategy/strategy_parameter_keys.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

namespace
{
Json minimalFilter()
{
    return { { "id", "f1" }, { "userId", "u1" }, { "strategyType", "SHORT_PUT" } };
}

// Applies the changes with merge_patch, so a null in the changes deletes that key instead of
// storing null.
Json with(Json json, const Json &changes)
{
    json.merge_patch(changes);
    return json;
}
} // namespace

TEST(StrategyFilter, MissingValuesTakeTheDefaults)
{
    const DateTime now = DateTime::local(2024, 5, 6, 7, 8, 9);
    PinnedClock clock(now);
    // Both an absent timestamp and one that is not a date string (text that does not parse, or a
    // number) fall back to the pinned now instead of throwing.
    for (const Json &json :
        { minimalFilter(), with(minimalFilter(), { { "createdAt", "not a date" }, { "updatedAt", 1714979289000 } }) }) {
        const StrategyFilter filter = StrategyFilter::fromJson(json);
        EXPECT_EQ(filter.id, "f1");
        EXPECT_EQ(filter.userId, "u1");
        EXPECT_EQ(filter.strategyType, "SHORT_PUT");
        EXPECT_TRUE(filter.enabled);
        // Compares only the StrategyParameters base, so every shared parameter must equal a
        // default-constructed set.
        EXPECT_EQ(static_cast<const StrategyParameters &>(filter), StrategyParameters());
        EXPECT_EQ(filter.createdAt, now);
        EXPECT_EQ(filter.updatedAt, now);
        for (auto value : { filter.minPremium, filter.maxPremium, filter.minStrike, filter.maxStrike })
            EXPECT_FALSE(value);
        for (auto value : { filter.minDTE, filter.maxDTE, filter.minVolume, filter.minOpenInterest })
            EXPECT_FALSE(value);
    }
    // A null counts as missing.
    Json withNulls = minimalFilter();
    // Assigned directly because passing a null through with() would remove the key rather than
    // keep an explicit null.
    withNulls["maxNetDebit"] = nullptr;
    withNulls["minStrike"] = nullptr;
    withNulls["enabled"] = nullptr;
    const StrategyFilter nulls = StrategyFilter::fromJson(withNulls);
    EXPECT_TRUE(nulls.enabled);
    EXPECT_EQ(nulls.maxNetDebit, 500.0);
    EXPECT_FALSE(nulls.minStrike);
    // The general defaults themselves.
    EXPECT_EQ(nulls.maxPriceMovePercentile, 80.0);
    EXPECT_EQ(nulls.minMarginToReturnPercentage, 30.0);
    EXPECT_EQ(nulls.maxDeltaPut, 0.45);
    EXPECT_EQ(nulls.minSpread, 5.0);
}

TEST(StrategyFilter, ReadsEveryGivenValue)
{
    // An integer given for a floating-point field, such as maxNetDebit 750, is accepted and read
    // as 750.0.
    const Json json = with(minimalFilter(),
        { { "createdAt", "2024-01-02T03:04:05.000Z" },
            { "enabled", false },
            { "checkByPrice", false },
            { "maxNetDebit", 750 },
            { "maxDelta", 0.65 },
            { "minSpread", 2.5 },
            { "minPremium", 0.5 },
            { "maxStrike", 250 },
            { "minDTE", 30 },
            { "maxDTE", 60 },
            { "minVolume", 10 },
            { "minOpenInterest", 20 } });
    const StrategyFilter filter = StrategyFilter::fromJson(json);
    EXPECT_EQ(filter.createdAt, DateTime::utc(2024, 1, 2, 3, 4, 5));
    EXPECT_FALSE(filter.enabled);
    // checkByDelta is not in the input, so it keeps its default of true.
    EXPECT_TRUE(filter.checkByDelta);
    EXPECT_FALSE(filter.checkByPrice);
    EXPECT_EQ(filter.maxNetDebit, 750.0);
    EXPECT_EQ(filter.maxDelta, 0.65);
    EXPECT_EQ(filter.minSpread, 2.5);
    EXPECT_EQ(filter.minPremium, 0.5);
    EXPECT_EQ(filter.maxStrike, 250.0);
    EXPECT_EQ(filter.minDTE, 30);
    EXPECT_EQ(filter.maxDTE, 60);
    EXPECT_EQ(filter.minVolume, 10);
    EXPECT_EQ(filter.minOpenInterest, 20);
}

TEST(StrategyFilter, RejectsValuesOfTheWrongType)
{
    Json withoutId = minimalFilter();
    withoutId.erase("id");
    Json withoutType = minimalFilter();
    withoutType.erase("strategyType");
    // Each case must throw TypeError: a missing id or strategyType, a string where a number or
    // flag belongs, a bool or 1 where the other type belongs, 30.0 for the integer minDTE, and a
    // top-level array instead of an object.
    const Json cases[] = {
        withoutId,
        withoutType,
        with(minimalFilter(), { { "userId", 7 } }),
        with(minimalFilter(), { { "maxNetDebit", "750" } }),
        with(minimalFilter(), { { "minDelta", true } }),
        with(minimalFilter(), { { "enabled", "true" } }),
        with(minimalFilter(), { { "checkByDelta", 1 } }),
        with(minimalFilter(), { { "minStrike", "100" } }),
        with(minimalFilter(), { { "minDTE", 30.0 } }),
        with(minimalFilter(), { { "minVolume", "10" } }),
        Json::array({ minimalFilter() }),
    };
    for (const Json &json : cases)
        EXPECT_THROW(StrategyFilter::fromJson(json), TypeError) << json.dump();
}

TEST(StrategyFilter, WritesAllKeysInOrderAndReadsBackEqual)
{
    // The pinned time carries milliseconds and microseconds, so the written createdAt must show
    // all six fractional digits.
    PinnedClock clock(DateTime::local(2024, 5, 6, 7, 8, 9, 123, 456));
    const StrategyFilter filter
        = StrategyFilter::fromJson(with(minimalFilter(), { { "maxNetDebit", 750 }, { "minDTE", 30 } }));
    const Json json = filter.toJson();

    // The order is the identity and flag keys, then the server's parameter order, then the
    // optional option bounds.
    EXPECT_EQ(jsonKeys(json),
        joinedKeys({ { "id", "createdAt", "updatedAt", "userId", "strategyType", "enabled" },
            serverParameterKeys,
            { "minPremium",
                "maxPremium",
                "minStrike",
                "maxStrike",
                "minDTE",
                "maxDTE",
                "minVolume",
                "minOpenInterest" } }));

    // A local time is written with six fractional digits and no zone suffix.
    EXPECT_EQ(json["createdAt"], "2024-05-06T07:08:09.123456");
    EXPECT_TRUE(json["maxNetDebit"].is_number_float());
    EXPECT_TRUE(json["maxPriceMovePercentile"].is_number_float());
    EXPECT_EQ(json["minDTE"], 30);
    EXPECT_TRUE(json["minDTE"].is_number_integer());
    // An unset optional bound is written as null, not left out.
    EXPECT_TRUE(json["maxDTE"].is_null());
    EXPECT_TRUE(json["minPremium"].is_null());

    // Reading the written JSON back must give a filter equal to the original.
    EXPECT_EQ(StrategyFilter::fromJson(json), filter);
}
