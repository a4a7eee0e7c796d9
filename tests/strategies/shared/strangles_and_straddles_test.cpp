#include "app/strategies/shared/strangles_and_straddles.h"
#include "app/strategies/shared/strategy_catalogue.h"

#include "strategies/shared/neutral_fixtures.h"
#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

using namespace StrategyFixtures;
using namespace NeutralFixtures;

namespace
{

// Price 100, 40 days out: the 90 put and the 110 call inside the default delta windows, the 100s outside.
struct PairChain {
    int64_t expiration = expirationIn(40);
    std::vector<Option> options {
        option({ "put", 90, 1.00, 1.20, -0.25 }, expiration),
        option({ "put", 100, 3.0, 3.2, -0.50 }, expiration),
        option({ "call", 100, 3.0, 3.2, 0.50 }, expiration),
        option({ "call", 110, 1.10, 1.30, 0.25 }, expiration),
    };
    OptionChain optionChain = chain(company(100), options);
};

class StranglesAndStraddles : public testing::Test
{
protected:
    PinnedClock clock { now() };
    PairChain pair;
};

} // namespace

// Credit 2.30; naked margins 1110 (put) and 1220 (call), so 1220 + the put's 110; a return of 17.3 % on
// it is below 30 %, so the candidate is kept but not OK.
TEST_F(StranglesAndStraddles, ShortStrangleOfTheWorkedExample)
{
    const auto strategy = strategyOn("SHORT_STRANGLE", pair.optionChain);
    const auto trades = candidates(*strategy);
    ASSERT_EQ(trades.size(), 1U);
    const Trade &trade = trades.front();
    EXPECT_EQ(legTexts(trade), (std::vector<std::string> { "SELL PUT 90.0", "SELL CALL 110.0" }));
    EXPECT_TRUE(trade.legs[1].id.startsWith(QStringLiteral("ACME_SHORT_STRANGLE_short_call_")));
    EXPECT_DOUBLE_EQ(trade.entryPrice, 2.3);
    EXPECT_DOUBLE_EQ(trade.breakEvenPrices->at(0), 87.7);
    EXPECT_DOUBLE_EQ(trade.breakEvenPrices->at(1), 112.3);
    EXPECT_DOUBLE_EQ(*trade.marginRequirement, 1330.0);
    EXPECT_DOUBLE_EQ(*trade.marginToPremiumRatio, 230.0 / 1330.0 * 100.0);
    EXPECT_EQ(trade.isOK, false);
    EXPECT_DOUBLE_EQ(*trade.probabilityOfProfit, 75.0); // equal deltas: the put
    EXPECT_EQ(trade.profitToDebitRatio, 0.0);
    EXPECT_DOUBLE_EQ(*trade.premiumToUnderlyingRatio, 0.023);
    // The credit per share is all it can make; its loss has no bound.
    EXPECT_DOUBLE_EQ(*trade.maxProfit, 2.3);
    EXPECT_FALSE(trade.maxLoss);

    const auto rows = strategy->tradeStats(trade);
    EXPECT_EQ(rowTexts(rows),
        (std::vector<std::string> {
            "Credit = $230.00",
            "💰 Potential Profit = $230.00",
            "📉 Potential Loss = $∞",
            "💰 Breakevens (Lower - Upper) = $87.70 - $112.30",
            "💰 Possible price range = $98.80 - $101.20",
            "🤞 Move percentiles of the breakevens (Lower - Upper) = 0.00% - 0.00%",
            "🎰 Probability of Profit vs Probability of Loss = 75% vs 25%",
            "🏦 Margin requirement = $1330",
            "🏦 Margin to Return ratio = 17%",
            "🦋 Option Premium to Underlying Price Ratio = 2.300%",
        }));
    EXPECT_EQ(rows[2].subtitle, QStringLiteral("Technically unlimited."));
    EXPECT_EQ(rowTexts(strategy->tradeDescription(trade, filter())),
        (std::vector<std::string> {
            "Credit is high enough = ✅",
            "Strikes are safe = ✅",
            "Underlying price is stable = ✅",
            "Margin requirement is low enough = ✅",
            "Margin to Return ratio is high enough = 🛑",
        }));
}

// Debit 2.30 within 25 % of the price; the break-evens lie farther out than the expected range and than
// a likely move, so those checks fail.
TEST_F(StranglesAndStraddles, LongStrangle)
{
    const auto strategy = strategyOn("LONG_STRANGLE", pair.optionChain);
    const auto trades = candidates(*strategy);
    ASSERT_EQ(trades.size(), 1U);
    const Trade &trade = trades.front();
    EXPECT_EQ(legTexts(trade), (std::vector<std::string> { "BUY PUT 90.0", "BUY CALL 110.0" }));
    EXPECT_TRUE(trade.legs[0].id.startsWith(QStringLiteral("ACME_LONG_STRANGLE_long_put_")));
    EXPECT_DOUBLE_EQ(trade.entryPrice, 2.3);
    EXPECT_DOUBLE_EQ(*trade.probabilityOfProfit, 25.0);
    EXPECT_EQ(trade.marginRequirement, 0.0);
    EXPECT_EQ(trade.isOK, false);
    EXPECT_DOUBLE_EQ(*trade.targetPriceMovePercentileUp, 100.0);
    // The debit per share is all it can lose; its profit has no bound.
    EXPECT_FALSE(trade.maxProfit);
    EXPECT_DOUBLE_EQ(*trade.maxLoss, 2.3);

    const auto rows = strategy->tradeStats(trade);
    EXPECT_EQ(rowTexts(rows),
        (std::vector<std::string> {
            "Debit = $230.00",
            "💰 Potential Profit = $∞",
            "📉 Potential Loss = $230.00",
            "💰 Breakevens (Lower - Upper) = $87.70 - $112.30",
            "💰 Expected price range = $98.80 - $101.20",
            "🤞 Move percentiles of the breakevens (Lower - Upper) = 100.00% - 100.00%",
            "🎰 Probability of Profit vs Probability of Loss = 25% vs 75%",
            "🦋 Option Premium to Underlying Price Ratio = 2.300%",
        }));
    EXPECT_EQ(rows[1].subtitle,
        QStringLiteral("Technically unlimited, but in current market conditions - not the best trade. Low chances of "
                       "reaching breakeven."));
    EXPECT_EQ(rowTexts(strategy->tradeDescription(trade, filter())),
        (std::vector<std::string> {
            "Expected move is outside of the breakeven = 🛑",
            "Debit is low enough = ✅",
            "Call delta is safe = ✅",
            "Put delta is safe = ✅",
            "Price expected to move outside breakevens = 🛑",
        }));
    EXPECT_EQ(strategy->getReadableName(), QStringLiteral("Long Strangle"));
}

// A straddle pairs equal strikes only, from a wide band (puts up to 110, calls from 90): 100/100 is
// symmetric around the at-the-money strike, 102/102 lies 2 % above the price, 98/98 below it.
TEST_F(StranglesAndStraddles, StraddlePairsEqualStrikesAroundThePrice)
{
    const int64_t expiration = pair.expiration;
    std::vector<Option> options;
    for (const double strike : { 98.0, 100.0, 102.0 }) {
        options.push_back(option({ "put", strike, 2.0, 2.2, -0.30 }, expiration));
        options.push_back(option({ "call", strike, 2.0, 2.2, 0.30 }, expiration));
    }
    const OptionChain straddles = chain(company(100), options);
    const auto trades = candidates(*strategyOn("SHORT_STRADDLE", straddles));
    ASSERT_EQ(trades.size(), 2U);
    EXPECT_EQ(legTexts(trades[0]), (std::vector<std::string> { "SELL PUT 100.0", "SELL CALL 100.0" }));
    EXPECT_EQ(legTexts(trades[1]), (std::vector<std::string> { "SELL PUT 102.0", "SELL CALL 102.0" }));
    EXPECT_EQ(strategyOn("SHORT_STRADDLE", straddles)->tradeDescription(trades[0], filter()).size(), 4U);
    EXPECT_TRUE(candidates(*strategyOn("SHORT_STRANGLE", straddles)).empty());
}

// Pairs without credit (short) or debit (long) are skipped, as are long pairs with too small a delta; the
// same pair of option ids listed twice is evaluated once.
TEST_F(StranglesAndStraddles, PairsThatAreNoCandidate)
{
    const int64_t expiration = pair.expiration;
    const auto withPair = [&](const Quote &put, const Quote &call) {
        return chain(
            company(100), { option(put, expiration), pair.options[1], pair.options[2], option(call, expiration) });
    };
    const OptionChain noBids = withPair({ "put", 90, 0, 1.2, -0.25 }, { "call", 110, 0, 1.3, 0.25 });
    const OptionChain noQuotes = withPair({ "put", 90, 0, 0, -0.25 }, { "call", 110, 0, 0, 0.25 });
    EXPECT_TRUE(candidates(*strategyOn("SHORT_STRANGLE", noBids)).empty());
    EXPECT_EQ(candidates(*strategyOn("LONG_STRANGLE", noBids)).size(), 1U);
    EXPECT_TRUE(candidates(*strategyOn("LONG_STRANGLE", noQuotes)).empty());
    StrategyFilterOption wideDeltaWindow = filter();
    wideDeltaWindow.checkByDelta = false;
    wideDeltaWindow.minDeltaCall = 0.3;
    EXPECT_TRUE(candidates(*strategyOn("LONG_STRANGLE", pair.optionChain), wideDeltaWindow).empty());
    EXPECT_EQ(candidates(*strategyOn("SHORT_STRANGLE", pair.optionChain), wideDeltaWindow).size(), 1U);

    std::vector<Option> twice = pair.options;
    twice.push_back(pair.options[0]);
    EXPECT_EQ(candidates(*strategyOn("SHORT_STRANGLE", chain(company(100), twice))).size(), 1U);
}

// A long structure's expected profit runs from the bought strikes to the expected range: the strangle
// takes its first bought call and put, the straddle its last. A short structure's expected loss runs from
// the sold strikes.
TEST_F(StranglesAndStraddles, ExpectedProfitAndLossRows)
{
    Trade bought = StrategyFixtures::trade({ leg(LegAction::BUY, "CALL", 105),
                                               leg(LegAction::BUY, "CALL", 110),
                                               leg(LegAction::BUY, "PUT", 95),
                                               leg(LegAction::BUY, "PUT", 90) },
        2.0);
    bought.expectedMoveUp = 130;
    bought.expectedMoveDown = 70;
    EXPECT_EQ(StrategyCatalogue::withId(QStringLiteral("LONG_STRANGLE"))->tradeStats(bought)[1].subtitle,
        QStringLiteral("Technically unlimited, but expect around $2300.00 to $2300.00"));
    EXPECT_EQ(StrategyCatalogue::withId(QStringLiteral("LONG_STRADDLE"))->tradeStats(bought)[1].subtitle,
        QStringLiteral("Technically unlimited, but expect around $1800.00 to $1800.00"));

    Trade sold = StrategyFixtures::trade({ leg(LegAction::SELL, "PUT", 90), leg(LegAction::SELL, "CALL", 115) }, 2.0);
    sold.expectedMoveUp = 130;
    sold.expectedMoveDown = 70;
    const auto rows = StrategyCatalogue::withId(QStringLiteral("SHORT_STRANGLE"))->tradeStats(sold);
    EXPECT_EQ(rows[2].subtitle, QStringLiteral("Technically unlimited, but expect around $1300.00 - $1800.00"));
}

// An expiration inside the window without calls is skipped; the search goes on with the next.
TEST_F(StranglesAndStraddles, ExpirationWithAnEmptySideIsSkipped)
{
    std::vector<Option> options = pair.options;
    const int64_t lonely = expirationIn(35);
    options.insert(options.begin(), option({ "put", 90, 1.00, 1.20, -0.25 }, lonely));
    const auto found = strategyOn("SHORT_STRANGLE", chain(company(100), options))->findTrades(filter());
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(legTexts(found.front()), (std::vector<std::string> { "SELL PUT 90.0", "SELL CALL 110.0" }));
}

// The long structures' price-move check: the farther break-even (93 for a debit of 2 on the 95 put and
// the 105 call) lies 7.53 % from the price; with the safety margin 0.5 a year out and beta 1 the move of
// 3.76 % has the chance figure 0.312, so the percentile is 68 (100 less it), passing below the filter's.
TEST_F(StranglesAndStraddles, PercentileCheck)
{
    const int64_t expiration = expirationIn(365);
    Company priced = company(100);
    priced.beta = 1.0;
    const Option put = option({ "put", 95, 1, 1, -0.30 }, expiration);
    const Option call = option({ "call", 105, 1, 1, 0.30 }, expiration);
    const OptionChain optionChain = chain(priced, { put, option({ "call", 100, 3, 3, 0.5 }, expiration), call });
    for (const auto &[maxPriceMovePercentile, passes] : { std::pair { 69.0, true }, std::pair { 68.0, false } }) {
        StrategyFilterOption filterOptions = filter();
        filterOptions.safePriceMoveMargin = 0.5;
        filterOptions.maxPriceMovePercentile = maxPriceMovePercentile;
        const auto checks = getMainValuesStranglesStraddles(
            optionChain, *strategyOn("LONG_STRANGLE", optionChain), put, call, filterOptions);
        ASSERT_TRUE(checks);
        EXPECT_EQ(checks->percentileOk, passes) << maxPriceMovePercentile;
    }
}
