/*
 * Tests SharedTrade. It checks an exact round trip of the sample, including key order, and that
 * malformed fields throw TypeError. It also checks how strategyDisplayName turns strategy text
 * into a display name.
 */
#include "app/core/errors.h"
#include "app/models/trading/journal/shared_trade.h"
#include "support/json_keys.h"

#include <gtest/gtest.h>

namespace
{
Json sharedJson()
{
    return Json::parse(R"({"id": "s1", "createdAt": "2024-03-01T12:00:00.000Z",
        "updatedAt": "2024-03-02T12:00:00.000Z", "userId": "u1", "ticker": "SPY", "strategy": "iron_condor",
        "tradeData": {"price": 1.2, "maxProfit": 120, "maxLoss": -380, "probabilityOfProfit": 68},
        "isPublic": true})");
}

// Reads the sample and then overwrites strategy, so each display-name case needs no JSON of its
// own.
SharedTrade withStrategy(const char *strategy)
{
    SharedTrade trade = SharedTrade::fromJson(sharedJson());
    trade.strategy = strategy;
    return trade;
}
} // namespace

TEST(SharedTrade, ReadsAndWritesEveryKey)
{
    const SharedTrade trade = SharedTrade::fromJson(sharedJson());
    EXPECT_EQ(trade.tradeData["maxLoss"], -380);
    EXPECT_TRUE(trade.isPublic);
    // The written JSON equals the input exactly, so the nested tradeData object is passed through
    // unchanged.
    EXPECT_EQ(trade.toJson(), sharedJson());
    EXPECT_EQ(jsonKeys(trade.toJson()), jsonKeys(sharedJson()));

    Json quiet = sharedJson();
    quiet.erase("isPublic");
    // A missing or null isPublic reads as false, while text there fails the read.
    EXPECT_FALSE(SharedTrade::fromJson(quiet).isPublic);
    quiet["isPublic"] = nullptr;
    EXPECT_FALSE(SharedTrade::fromJson(quiet).isPublic);
}

TEST(SharedTrade, MalformedFieldsFailTheRead)
{
    const std::pair<const char *, Json> cases[] = {
        { "tradeData", nullptr },
        { "tradeData", Json::array() },
        { "isPublic", "yes" },
        { "strategy", nullptr },
        { "userId", 3 },
        { "ticker", nullptr },
    };
    for (const auto &[key, value] : cases) {
        Json json = sharedJson();
        json[key] = value;
        EXPECT_THROW(SharedTrade::fromJson(json), TypeError) << key << " = " << value.dump();
    }
    Json withoutData = sharedJson();
    withoutData.erase("tradeData");
    EXPECT_THROW(SharedTrade::fromJson(withoutData), TypeError);
}

// Underscores become spaces, the first letter of each word is upper-cased, and other letters keep
// their case, so "long_cALL" gives "Long CALL". Empty text stays empty, and repeated or trailing
// underscores keep their spaces: "a__b_" gives "A  B ".
TEST(SharedTrade, StrategyDisplayName)
{
    const std::pair<const char *, const char *> cases[] = {
        { "iron_condor", "Iron Condor" },
        { "cash_secured_put", "Cash Secured Put" },
        { "bear_call_spread", "Bear Call Spread" },
        { "bull_call_spread", "Bull Call Spread" },
        { "SHORT_PUT", "SHORT PUT" },
        { "long_cALL", "Long CALL" },
        { "", "" },
        { "a__b_", "A  B " },
        { "Iron_condor", "Iron Condor" },
    };
    for (const auto &[strategy, display] : cases)
        EXPECT_EQ(withStrategy(strategy).strategyDisplayName(), display) << strategy;
}
