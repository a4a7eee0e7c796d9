/*
 * Checks the strike window used to find spread partners. SpreadWidthRange::contains decides which
 * strikes pair with an anchor, and spreadPartnerWindow and forEachSpreadPartner must find exactly
 * the options that a walk over every option finds. sideOf builds put sides from lists of strikes
 * and numbers the options in insertion order, so expected results are option ids.
 * partnersByFullWalk is the reference that the narrowed window is compared against.
 */
#include "app/strategies/shared/spread_partners.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
Option optionAt(double strike, int index)
{
    Option option;
    option.optionId = QString::number(index);
    option.strike = strike;
    return option;
}

// A side with the strikes in the given order, each key holding its options' own strikes.
OptionChainSide sideOf(const std::vector<std::vector<double>> &strikesByKey)
{
    OptionChainSide side(QStringLiteral("put"));
    int index = 0;
    for (const auto &strikes : strikesByKey) {
        std::vector<Option> options;
        for (const double strike : strikes)
            options.push_back(optionAt(strike, index++));
        // Each group is stored under its first strike, so later strikes in the same group can
        // differ from their key; a group must not be empty, since front() is called on it.
        side.setOptions(strikes.front(), std::move(options));
    }
    return side;
}

std::vector<QString> partnersByWindow(const OptionChainSide &side, const SpreadWidthRange &range)
{
    std::vector<QString> ids;
    forEachSpreadPartner(side, range, [&ids](const Option &option) { ids.push_back(option.optionId); });
    return ids;
}

std::vector<QString> partnersByFullWalk(const OptionChainSide &side, const SpreadWidthRange &range)
{
    std::vector<QString> ids;
    // The reference checks every option's own strike, not its key, and keeps side order, so it
    // stays correct whether or not the side ascends.
    for (const Option &option : side.options()) {
        if (range.contains(option.strike))
            ids.push_back(option.optionId);
    }
    return ids;
}
} // namespace

TEST(SpreadWidthRange, BothBoundsInclusiveAndOnlyFurtherOut)
{
    struct Case {
        bool above;
        double strike;
        bool contained;
    };
    // Both ranges are anchored at 100 with widths 5 to 10: upward holds 105 through 110, downward
    // 90 through 95, and neither holds the anchor itself or anything on the other side.
    const SpreadWidthRange upward { 100.0, true, 5.0, 10.0 };
    const SpreadWidthRange downward { 100.0, false, 5.0, 10.0 };
    for (const Case c : std::vector<Case> { { true, 105, true },
             { true, 110, true },
             { true, 104.99, false },
             { true, 110.01, false },
             { true, 95, false },
             { true, 100, false },
             { false, 95, true },
             { false, 90, true },
             { false, 105, false },
             { false, 89.99, false },
             { false, 100, false } })
        EXPECT_EQ((c.above ? upward : downward).contains(c.strike), c.contained) << c.above << " " << c.strike;
}

TEST(SpreadPartnerWindow, AscendingSideNarrowsToExactlyThePartners)
{
    // Two options at 95 (both pair), fractional steps where the rounded distance decides.
    const OptionChainSide side
        = sideOf({ { 80 }, { 89.9 }, { 90 }, { 92.5 }, { 95, 95 }, { 95.1 }, { 100 }, { 105 }, { 110 }, { 110.1 } });
    const SpreadWidthRange downward { 100.0, false, 5.0, 10.0 };
    const auto window = spreadPartnerWindow(side, downward);
    std::vector<QString> windowIds;
    for (const Option &option : window)
        windowIds.push_back(option.optionId);
    // Ids follow insertion order (80 is 0, the two 95s are 4 and 5), so the window is 90, 92.5,
    // 95, 95; 89.9 and 95.1 lie 10.1 and 4.9 away, just outside 5 to 10.
    EXPECT_EQ(windowIds, (std::vector<QString> { "2", "3", "4", "5" }));

    const SpreadWidthRange upward { 100.0, true, 5.0, 10.0 };
    // Upward, the partners are 105 and 110 (ids 8 and 9); 110.1 lies past the maximum width, and
    // the window holds those two alone.
    EXPECT_EQ(partnersByWindow(side, upward), (std::vector<QString> { "8", "9" }));
    EXPECT_EQ(spreadPartnerWindow(side, upward).size(), 2u);
}

TEST(SpreadPartnerWindow, UnorderedSideIsWalkedWhole)
{
    // Keys out of order, and an option whose own strike differs from its key.
    const OptionChainSide side = sideOf({ { 105 }, { 95 }, { 90, 107 }, { 100 } });
    ASSERT_FALSE(side.optionsAscendByStrike());
    // Without ascending order the window spans all five options and the callback must filter; 107,
    // stored under key 90 as id 3, still pairs upward by its own strike.
    EXPECT_EQ(spreadPartnerWindow(side, { 100.0, true, 5.0, 10.0 }).size(), side.options().size());
    EXPECT_EQ(partnersByWindow(side, { 100.0, true, 5.0, 10.0 }), (std::vector<QString> { "0", "3" }));
    EXPECT_EQ(partnersByWindow(side, { 100.0, false, 5.0, 10.0 }), (std::vector<QString> { "1", "2" }));
}

TEST(SpreadPartnerWindow, MatchesTheFullWalkOnRandomSides)
{
    // A fixed seed makes any failing round reproducible.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double steps[] = { 0.1, 0.5, 1.0, 2.5, 5.0 };
    for (int round = 0; round < 400; ++round) {
        std::vector<std::vector<double>> keys;
        double strike = 1.0 + unit(random) * 50.0;
        const double step = steps[random() % std::size(steps)];
        const int count = 1 + int(random() % 60);
        for (int i = 0; i < count; ++i) {
            // One key in seven holds two options at the same strike.
            keys.push_back(random() % 7 == 0 ? std::vector<double> { strike, strike } : std::vector<double> { strike });
            // Strikes rise by one or two steps each time, so every generated side ascends and the
            // window may be narrowed.
            strike += step * double(1 + random() % 2);
        }
        const OptionChainSide side = sideOf(keys);
        // The anchor is always a strike the side holds.
        const double anchor = keys[random() % keys.size()].front();
        // minSpread spans 0 to 5 steps and, one time in nine, drops a step, possibly below zero;
        // maxSpread adds 0 to 7 steps and, one time in nine, drops two, so it can fall below
        // minSpread and leave the range empty.
        const double minSpread = step * double(random() % 6) - (random() % 9 == 0 ? step : 0.0);
        const double maxSpread = minSpread + step * double(random() % 8) - (random() % 9 == 0 ? 2 * step : 0.0);
        for (const bool above : { true, false }) {
            const SpreadWidthRange range { anchor, above, minSpread, maxSpread };
            const auto partners = partnersByFullWalk(side, range);
            ASSERT_EQ(partnersByWindow(side, range), partners) << "round " << round << " above " << above;
            // Ascending strikes: the window holds nothing but partners.
            ASSERT_EQ(spreadPartnerWindow(side, range).size(), partners.size()) << "round " << round;
        }
    }
}
