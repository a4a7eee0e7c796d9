/*
 * Tests StrategyFilterOption, which reads either the server's filter JSON or the app's own form,
 * mapping server keys such as strategyType, enabled and minDTE onto strategyId, isActive and
 * minDte. toJson writes the app form with both spellings of the DTE bounds and only the optional
 * extras that are set, while toBackendJson writes just the server's keys. fromJson throws
 * TypeError on values of the wrong type, and copyWith replaces only the identity fields it is
 * given.
 */
#include "app/models/trading/strategy/strategy_filter_option_model.h"

#include "app/core/errors.h"
#include "models/trading/strategy/strategy_parameter_keys.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

namespace
{
// The smallest accepted object; dropping either id or strategyType makes fromJson throw.
Json minimalOption()
{
    return { { "id", "o1" }, { "strategyType", "SHORT_PUT" } };
}

Json strategyFilterOptionModelWith(Json json, const Json &changes)
{
    json.merge_patch(changes);
    return json;
}
} // namespace

TEST(StrategyFilterOption, ReadsTheServerForm)
{
    const auto option = StrategyFilterOption::fromJson(
        { { "id", "f1" }, { "strategyType", "SHORT_PUT" }, { "enabled", false }, { "minDTE", 30 }, { "maxDTE", 60 } });
    // With no strategyId given, strategyType supplies it.
    EXPECT_EQ(option.strategyId, "SHORT_PUT");
    EXPECT_EQ(option.minDte, 30);
    EXPECT_EQ(option.maxDte, 60);
    EXPECT_FALSE(option.isActive);
}

TEST(StrategyFilterOption, SwitchedOffOnTheServerStaysOffWhenSavedBack)
{
    const Json server = { { "id", "f1" },
        { "userId", "u1" },
        { "strategyType", "SHORT_CALL" },
        { "enabled", false },
        { "maxMargin", 2000 } };
    // Reads the server form and writes it back, so a switched-off filter must not return to the
    // isActive default of true.
    const Json body = StrategyFilterOption::fromJson(server).toBackendJson();
    EXPECT_EQ(body["enabled"], false);
    EXPECT_EQ(body["strategyType"], "SHORT_CALL");
    // The integer 2000 comes back as the double 2000.0.
    EXPECT_EQ(body["maxMargin"], 2000.0);
}

TEST(StrategyFilterOption, PrefersTheAppsOwnSpellings)
{
    struct Case {
        Json json;
        bool isActive;
        int64_t minDte;
        int64_t maxDte;
    };
    // Each case is applied onto minimalOption. isActive wins over enabled unless it is null, in
    // which case enabled false decides. For the DTE bounds the table shows minDTE 20 winning over
    // minDte 25 and a null minDTE falling back to minDte, while missing bounds default to 15 and
    // 45.
    const Case cases[] = {
        { { { "isActive", true }, { "enabled", false } }, true, 15, 45 },
        { { { "isActive", nullptr }, { "enabled", false } }, false, 15, 45 },
        { { { "enabled", true } }, true, 15, 45 },
        { { { "minDTE", 20 }, { "minDte", 25 } }, true, 20, 45 },
        { { { "minDte", 25 }, { "maxDte", 50 } }, true, 25, 50 },
        { { { "minDTE", nullptr }, { "minDte", 25 }, { "maxDTE", 40 }, { "maxDte", 50 } }, true, 25, 40 },
    };
    for (const Case &c : cases) {
        Json json = minimalOption();
        // Copies the keys one by one instead of merging, so the table's nulls reach fromJson as
        // explicit nulls rather than deleting the key.
        for (const auto &item : c.json.items())
            json[item.key()] = item.value();
        const auto option = StrategyFilterOption::fromJson(json);
        EXPECT_EQ(option.isActive, c.isActive) << json.dump();
        EXPECT_EQ(option.minDte, c.minDte) << json.dump();
        EXPECT_EQ(option.maxDte, c.maxDte) << json.dump();
    }
    // An explicit strategyId is kept even when strategyType names another strategy.
    const auto named = StrategyFilterOption::fromJson(
        { { "id", "o1" }, { "strategyId", "LONG_PUT" }, { "strategyType", "SHORT_PUT" } });
    EXPECT_EQ(named.strategyId, "LONG_PUT");
}

TEST(StrategyFilterOption, MinimalObjectReadsEveryDefault)
{
    const DateTime now = DateTime::local(2024, 5, 6, 7, 8, 9);
    PinnedClock clock(now);
    const auto option = StrategyFilterOption::fromJson(minimalOption());
    // The constructor takes id, createdAt, updatedAt and the strategy type; a minimal object read
    // with the clock pinned must equal one built that way.
    EXPECT_EQ(option, StrategyFilterOption("o1", now, now, "SHORT_PUT"));
    EXPECT_EQ(static_cast<const StrategyParameters &>(option), StrategyParameters());
    EXPECT_EQ(option.minIv, 0.2);
    EXPECT_EQ(option.maxIv, 0.5);
    EXPECT_EQ(option.minVolume, 100);
    EXPECT_EQ(option.minOpenInterest, 100);
    EXPECT_EQ(option.maxBidAskSpread, 0.1);
    EXPECT_EQ(option.minPremium, 1.0);
    EXPECT_EQ(option.minRoi, 0.01);
    EXPECT_TRUE(option.isActive);
    EXPECT_EQ(option.metadata, Json::object());
    EXPECT_FALSE(option.minThresholdMa || option.profitTargetPercent || option.hasExpirationOption
        || option.maxSpreadWidth || option.userId || option.name || option.description);
    EXPECT_FALSE(option.isDefault);

    // The app form writes both minDte/maxDte and minDTE/maxDTE, here the defaults 15 and 45, and
    // leaves unset optional extras out entirely.
    const Json json = option.toJson();
    EXPECT_EQ(json["minDte"], 15);
    EXPECT_EQ(json["maxDte"], 45);
    EXPECT_EQ(json["minDTE"], 15);
    EXPECT_EQ(json["maxDTE"], 45);
    for (const char *absent : { "name", "userId", "description", "minThresholdMa", "hasExpirationOption" })
        EXPECT_FALSE(json.contains(absent)) << absent;
}

TEST(StrategyFilterOption, OwnFormKeepsEveryFieldInOrder)
{
    // createdAt is UTC and updatedAt local with milliseconds and microseconds, to check that each
    // keeps its own written format.
    StrategyFilterOption option(
        "o1", DateTime::utc(2024, 1, 2), DateTime::local(2024, 3, 4, 5, 6, 7, 8, 9), "LONG_CALL");
    option.maxDelta = 0.6;
    option.checkByPrice = false;
    option.minVolume = 7;
    option.minDte = 21;
    option.isActive = false;
    option.metadata = { { "source", "editor" }, { "tags", { 1, 2.5 } } };
    option.minThresholdMa = 0.01;
    option.profitTargetPercent = 50;
    option.hasExpirationOption = false;
    option.maxSpreadWidth = 15;
    option.userId = "u1";
    option.isDefault = true;
    option.name = "Mine";
    // An empty description is still a set value, so it must be written and read back.
    option.description = "";

    const Json json = option.toJson();
    EXPECT_EQ(jsonKeys(json),
        joinedKeys({ { "id", "createdAt", "updatedAt", "strategyId", "strategyType" },
            appParameterKeys,
            { "minIv",
                "maxIv",
                "minVolume",
                "minOpenInterest",
                "minDte",
                "maxDte",
                "minDTE",
                "maxDTE",
                "maxBidAskSpread",
                "minPremium",
                "minRoi",
                "isActive",
                "metadata",
                "minThresholdMa",
                "profitTargetPercent",
                "hasExpirationOption",
                "maxSpreadWidth",
                "userId",
                "isDefault",
                "name",
                "description" } }));
    // A UTC time is written with three fractional digits and a trailing Z, a local one with six
    // digits and no suffix.
    EXPECT_EQ(json["createdAt"], "2024-01-02T00:00:00.000Z");
    EXPECT_EQ(json["updatedAt"], "2024-03-04T05:06:07.008009");
    EXPECT_EQ(json["strategyType"], "LONG_CALL");
    EXPECT_EQ(json["minDte"], 21);
    EXPECT_EQ(json["minDTE"], 21);
    // Checked through dump because floating-point fields must stay doubles in the text even when
    // whole: the default maxMargin writes as 1000.0 and profitTargetPercent 50 as 50.0, while
    // minVolume stays an integer.
    EXPECT_EQ(json["maxMargin"].dump(), "1000.0");
    EXPECT_EQ(json["profitTargetPercent"].dump(), "50.0");
    EXPECT_EQ(json["minVolume"].dump(), "7");

    EXPECT_EQ(StrategyFilterOption::fromJson(json), option);
    // Round-tripping through text as well proves the number types survive serialisation, not only
    // the in-memory JSON.
    EXPECT_EQ(StrategyFilterOption::fromJson(Json::parse(json.dump())), option);
}

TEST(StrategyFilterOption, ServerFormHoldsExactlyTheThirtyKeys)
{
    StrategyFilterOption option("o1", DateTime::utc(2024, 1, 2), DateTime::utc(2024, 1, 2), "CREDIT_PUT_SPREAD");
    option.isActive = false;
    option.minDte = 20;
    option.maxDte = 50;
    option.minPremium = 0.75;
    option.userId = "u1";
    option.name = "Mine";
    option.maxSpreadWidth = 5;

    const Json body = option.toBackendJson();
    // Thirty keys: strategyType and enabled, the 23 server parameters and five bounds. App-only
    // fields set above, such as userId, name and maxSpreadWidth, are not sent, and isActive false
    // goes out as enabled false.
    EXPECT_EQ(jsonKeys(body),
        joinedKeys({ { "strategyType", "enabled" },
            serverParameterKeys,
            { "minPremium", "minDTE", "maxDTE", "minVolume", "minOpenInterest" } }));
    EXPECT_EQ(body["strategyType"], "CREDIT_PUT_SPREAD");
    EXPECT_EQ(body["enabled"], false);
    EXPECT_EQ(body["minPremium"], 0.75);
    EXPECT_EQ(body["minDTE"], 20);
    EXPECT_EQ(body["maxDTE"], 50);
    EXPECT_EQ(body["maxPriceMovePercentile"].dump(), "80.0");
}

TEST(StrategyFilterOption, ConvertsIntegersButRejectsWrongTypes)
{
    // Integers are widened for double fields: 1500 becomes 1500.0 and 0 becomes 0.0.
    const auto option = StrategyFilterOption::fromJson(
        strategyFilterOptionModelWith(minimalOption(), { { "maxMargin", 1500 }, { "minIv", 0 } }));
    EXPECT_EQ(option.maxMargin, 1500.0);
    EXPECT_EQ(option.minIv, 0.0);

    // The reverse is refused: 50.0 for the integer minVolume, strings for numbers or flags, 0 for
    // the flag enabled, an array for a number or for metadata, a number for strategyId, and
    // objects lacking id or strategyType.
    const Json cases[] = {
        { { "strategyType", "SHORT_PUT" } },
        { { "id", "o1" } },
        { { "id", "o1" }, { "strategyId", 3 }, { "strategyType", "SHORT_PUT" } },
        strategyFilterOptionModelWith(minimalOption(), { { "minVolume", 50.0 } }),
        strategyFilterOptionModelWith(minimalOption(), { { "minDTE", "30" } }),
        strategyFilterOptionModelWith(minimalOption(), { { "maxMargin", "1500" } }),
        strategyFilterOptionModelWith(minimalOption(), { { "maxIv", false } }),
        strategyFilterOptionModelWith(minimalOption(), { { "minRoi", Json::array() } }),
        strategyFilterOptionModelWith(minimalOption(), { { "isActive", "yes" } }),
        strategyFilterOptionModelWith(minimalOption(), { { "enabled", 0 } }),
        strategyFilterOptionModelWith(minimalOption(), { { "metadata", Json::array({ 1 }) } }),
        strategyFilterOptionModelWith(minimalOption(), { { "userId", 12 } }),
        strategyFilterOptionModelWith(minimalOption(), { { "name", true } }),
        strategyFilterOptionModelWith(minimalOption(), { { "hasExpirationOption", "false" } }),
        strategyFilterOptionModelWith(minimalOption(), { { "profitTargetPercent", "50" } }),
    };
    for (const Json &json : cases)
        EXPECT_THROW(StrategyFilterOption::fromJson(json), TypeError) << json.dump();
}

TEST(StrategyFilterOption, CopyWithReplacesOnlyTheGivenIdentity)
{
    StrategyFilterOption option("o1", DateTime::utc(2024, 1, 1), DateTime::utc(2024, 1, 2), "SHORT_PUT");
    option.maxSpread = 12;
    option.name = "Mine";

    // Designated initialisers name only the fields to replace; everything else, including
    // createdAt, maxSpread and name, is copied, and the original stays unchanged.
    const auto renamed = option.copyWith({ .id = "o2", .updatedAt = DateTime::utc(2024, 2, 1) });
    EXPECT_EQ(renamed.id, "o2");
    EXPECT_EQ(renamed.createdAt, DateTime::utc(2024, 1, 1));
    EXPECT_EQ(renamed.updatedAt, DateTime::utc(2024, 2, 1));
    EXPECT_EQ(renamed.maxSpread, 12.0);
    EXPECT_EQ(renamed.name, "Mine");
    EXPECT_EQ(option.id, "o1");
    // An empty set of changes yields an equal copy.
    EXPECT_EQ(option.copyWith({}), option);
}
