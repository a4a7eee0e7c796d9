#include "tools/option_chains/option_chain_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

namespace
{

OptionChainGenerator::Settings settings(uint64_t seed = 1)
{
    OptionChainGenerator::Settings result;
    result.ticker = "SPX";
    result.nowSeconds = 1'767'225'600; // 2026-01-01T00:00:00Z
    result.seed = seed;
    return result;
}

const Json &chain()
{
    static const Json generated = OptionChainGenerator::generate(settings());
    return generated;
}

} // namespace

TEST(OptionChainGenerator, SameSettingsGiveTheSameChainAndTheSeedOnlyMovesTheNoise)
{
    EXPECT_EQ(OptionChainGenerator::generate(settings()).dump(), chain().dump());
    const Json other = OptionChainGenerator::generate(settings(2));
    EXPECT_NE(other.dump(), chain().dump());
    const Json &a = chain().begin().value()["put"]["500"][0];
    const Json &b = other.begin().value()["put"]["500"][0];
    for (const char *key : { "bid", "ask", "mid", "delta", "iv", "strike", "optionId" })
        EXPECT_EQ(a[key], b[key]) << key;
}

TEST(OptionChainGenerator, TwentyExpirationsOfTwoHundredStrikesPerSide)
{
    ASSERT_EQ(chain().size(), 20u);
    const auto &days = OptionChainGenerator::expirationDays();
    ASSERT_EQ(days.size(), 20u);
    EXPECT_EQ(days.front(), 7);
    EXPECT_EQ(days.back(), 400);
    int index = 0;
    for (const auto &[key, sides] : chain().items()) {
        const int64_t expiration = std::stoll(key);
        // Whole days from now, with a few hours to spare so that truncation gives exactly that count.
        EXPECT_EQ((expiration - settings().nowSeconds) / 86'400, days[index]);
        for (const char *side : { "call", "put" }) {
            ASSERT_EQ(sides[side].size(), 200u) << key << side;
            const Json &option = sides[side]["500"][0];
            EXPECT_EQ(option["expiration"], expiration);
            EXPECT_EQ(option["dte"], days[index]);
            EXPECT_EQ(option["side"], side);
            EXPECT_EQ(option.size(), 23u);
        }
        ++index;
    }
    const auto strikes = OptionChainGenerator::strikes(500.0);
    ASSERT_EQ(strikes.size(), 200u);
    EXPECT_EQ(strikes.front(), 200.0);
    EXPECT_EQ(strikes.back(), 795.0);
    for (size_t i = 1; i < strikes.size(); ++i) {
        const bool near = strikes[i] > 450.0 && strikes[i] <= 550.0;
        EXPECT_EQ(strikes[i] - strikes[i - 1], near ? 1.0 : 5.0) << strikes[i];
    }
    const auto cheap = OptionChainGenerator::strikes(12.0);
    EXPECT_EQ(cheap.size(), 200u);
    EXPECT_EQ(cheap.front(), 5.0);
}

// Cheaper shares list finer strikes, dearer ones coarser: a step near the price, five steps beyond, every
// strike a whole number of steps and none below five steps.
TEST(OptionChainGenerator, StrikeSpacingFollowsThePrice)
{
    const struct {
        double price;
        double step;
    } cases[] = { { 18.3, 0.5 }, { 27.9, 1.0 }, { 96.2, 1.0 }, { 231.4, 2.5 }, { 487.0, 5.0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(OptionChainGenerator::strikeStepFor(c.price), c.step);
        const auto strikes = OptionChainGenerator::strikes(c.price, c.step);
        ASSERT_EQ(strikes.size(), 200u);
        EXPECT_GE(strikes.front(), 5 * c.step);
        int near = 0;
        for (size_t i = 0; i < strikes.size(); ++i) {
            EXPECT_DOUBLE_EQ(std::fmod(strikes[i], c.step), 0.0) << strikes[i];
            if (i == 0)
                continue;
            const double gap = strikes[i] - strikes[i - 1];
            EXPECT_TRUE(std::abs(gap - c.step) < 1e-9 || std::abs(gap - 5 * c.step) < 1e-9) << strikes[i];
            near += std::abs(gap - c.step) < 1e-9 && std::abs(strikes[i] - c.price) <= 50 * c.step;
        }
        EXPECT_GE(near, 50);
    }
}

// A more volatile underlying has dearer options: its at-the-money volatility sits at its own level in the
// long expirations, and its put skew is steeper in proportion.
TEST(OptionChainGenerator, VolatilityFollowsTheUnderlying)
{
    auto stormy = settings();
    stormy.volatility = 0.55;
    const Json calm = chain();
    const Json wild = OptionChainGenerator::generate(stormy);
    const auto iv = [](const Json &c, size_t expiration, const char *strike) {
        auto it = c.begin();
        std::advance(it, expiration);
        return it.value()["put"][strike][0]["iv"].get<double>();
    };
    EXPECT_NEAR(iv(calm, 19, "500"), 0.22, 0.01);
    EXPECT_NEAR(iv(wild, 19, "500"), 0.55, 0.02);
    for (const size_t expiration : { 0u, 6u, 19u }) {
        EXPECT_GT(iv(wild, expiration, "500"), iv(calm, expiration, "500") * 2.3);
        const double calmSkew = iv(calm, expiration, "450") - iv(calm, expiration, "500");
        const double wildSkew = iv(wild, expiration, "450") - iv(wild, expiration, "500");
        EXPECT_GT(calmSkew, 0.0);
        EXPECT_NEAR(wildSkew / calmSkew, 0.55 / 0.22, 0.3);
    }
    // Floating-point figures stay floating-point in the text, whole as they may be.
    EXPECT_TRUE(calm.begin().value()["put"]["500"][0]["strike"].is_number_float());
}

// The quotes must behave like a market: uncrossed, ordered by strike, put-call parity within the spreads,
// and a put skew.
TEST(OptionChainGenerator, QuotesFollowBlackScholes)
{
    const double spot = 500.0;
    for (const auto &[key, sides] : chain().items()) {
        const double years = double(sides["call"]["500"][0]["dte"].get<int>()) / 365.0;
        double previousCallDelta = 1.0, previousCallMid = 1e9, previousPutMid = 0.0;
        for (const auto &[strikeText, calls] : sides["call"].items()) {
            const Json &call = calls[0];
            const Json &put = sides["put"][strikeText][0];
            const double strike = call["strike"].get<double>();
            for (const Json *option : { &call, &put }) {
                const double bid = (*option)["bid"], ask = (*option)["ask"], mid = (*option)["mid"];
                EXPECT_GE(bid, 0.0);
                EXPECT_LT(bid, ask);
                EXPECT_GE(mid, bid);
                EXPECT_LE(mid, ask);
            }
            const double callDelta = call["delta"], putDelta = put["delta"];
            EXPECT_NEAR(callDelta - putDelta, 1.0, 0.0002);
            EXPECT_LE(callDelta, previousCallDelta + 0.001); // the skew bends deep in-the-money deltas slightly
            EXPECT_GE(putDelta, -1.0);
            EXPECT_LE(putDelta, 0.0);
            const double callMid = call["mid"], putMid = put["mid"];
            const double parity = spot - strike * std::exp(-0.04 * years);
            const double slack = call["ask"].get<double>() - call["bid"].get<double>() + put["ask"].get<double>()
                - put["bid"].get<double>() + 0.02;
            EXPECT_NEAR(callMid - putMid, parity, slack) << key << " " << strike;
            // Quotes are in cents, so neighbouring far strikes may share a price but never invert.
            EXPECT_LE(callMid, previousCallMid) << key << " " << strike;
            EXPECT_GE(putMid, previousPutMid) << key << " " << strike;
            previousCallDelta = callDelta;
            previousCallMid = callMid;
            previousPutMid = putMid;
        }
        EXPECT_GT(sides["put"]["450"][0]["iv"].get<double>(), sides["put"]["500"][0]["iv"].get<double>());
    }
}
