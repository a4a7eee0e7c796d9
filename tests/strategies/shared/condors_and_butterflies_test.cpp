#include "app/strategies/shared/condors_and_butterflies.h"
#include "app/strategies/shared/strategy_catalogue.h"

#include "strategies/shared/neutral_fixtures.h"
#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

using namespace StrategyFixtures;
using namespace NeutralFixtures;

namespace
{

// Price 100, 40 days out: puts K85, K90, K100 and calls K100, K110, K115.
struct WingsChain {
    int64_t expiration = expirationIn(40);
    std::vector<Option> options {
        option({ "put", 85, 0.50, 0.60, -0.20 }, expiration),
        option({ "put", 90, 1.20, 1.30, -0.30 }, expiration),
        option({ "put", 100, 3.0, 3.2, -0.50 }, expiration),
        option({ "call", 100, 3.0, 3.2, 0.50 }, expiration),
        option({ "call", 110, 1.00, 1.10, 0.30 }, expiration),
        option({ "call", 115, 0.50, 0.60, 0.20 }, expiration),
    };
    OptionChain optionChain = chain(company(100), options);
};

class CondorsAndButterflies : public testing::Test
{
protected:
    PinnedClock clock { now() };
    WingsChain wings;
};

} // namespace

// Inner strikes 90 and 110, outer 85 and 115: o = -1.40, t = -1.00, so a credit of 1.20 on a width of 5.
TEST_F(CondorsAndButterflies, ShortIronCondorOfTheWorkedExample)
{
    const auto strategy = strategyOn("SHORT_IRON_CONDOR", wings.optionChain);
    const auto trades = candidates(*strategy);
    ASSERT_EQ(trades.size(), 1U);
    const Trade &trade = trades.front();
    EXPECT_EQ(legTexts(trade),
        (std::vector<std::string> { "SELL PUT 90.0", "SELL CALL 110.0", "BUY PUT 85.0", "BUY CALL 115.0" }));
    EXPECT_TRUE(trade.legs[0].id.startsWith(QStringLiteral("ACME_SHORT_IRON_CONDOR_short_put_")));
    EXPECT_TRUE(trade.legs[3].id.startsWith(QStringLiteral("ACME_SHORT_IRON_CONDOR_long_call_")));
    EXPECT_EQ(trade.type, TradeType::MULTI_LEG);
    EXPECT_DOUBLE_EQ(trade.entryPrice, 1.2);
    ASSERT_EQ(trade.breakEvenPrices->size(), 2);
    EXPECT_DOUBLE_EQ(trade.breakEvenPrices->at(0), 88.8);
    EXPECT_DOUBLE_EQ(trade.breakEvenPrices->at(1), 111.2);
    EXPECT_DOUBLE_EQ(*trade.breakEvenPrice, 100.0);
    EXPECT_DOUBLE_EQ(*trade.probabilityOfProfit, 76.0);
    EXPECT_EQ(trade.marginRequirement, 500.0);
    EXPECT_DOUBLE_EQ(*trade.marginToPremiumRatio, 24.0); // below 30: kept, but not OK
    EXPECT_EQ(trade.isOK, false);
    EXPECT_DOUBLE_EQ(*trade.profitToDebitRatio, 1.2 / 3.8);
    EXPECT_DOUBLE_EQ(*trade.premiumToUnderlyingRatio, 0.012);
    // The expected range is 1.2 % either side of the price at the default percentile of 80.
    EXPECT_DOUBLE_EQ(*trade.expectedMoveDown, 98.8);
    EXPECT_DOUBLE_EQ(*trade.expectedMoveUp, 101.2);
    EXPECT_EQ(trade.tradeRating, 0.0);
    // Per share, like the entry price: the credit, and the width less it.
    EXPECT_DOUBLE_EQ(*trade.maxProfit, 1.2);
    EXPECT_DOUBLE_EQ(*trade.maxLoss, 3.8);

    EXPECT_EQ(rowTexts(strategy->tradeStats(trade)),
        (std::vector<std::string> {
            "Credit = $120.00",
            "💰 Potential Profit = $120.00",
            "📉 Potential Loss = $380.00",
            "💰 Breakevens (Lower - Upper) = $88.80 - $111.20",
            "💰 Possible price range = $98.80 - $101.20",
            "🤞 Move percentiles of the breakevens (Lower - Upper) = 0.00% - 0.00%",
            "🎰 Probability of Profit vs Probability of Loss = 76% vs 24%",
            "🏦 Margin requirement = $500",
            "🏦 Margin to Return ratio = 24%",
        }));
    EXPECT_EQ(strategy->tradeStats(trade).front().color, RowColor::Red);
    EXPECT_EQ(rowTexts(strategy->tradeDescription(trade, filter())),
        (std::vector<std::string> {
            "Expected move is outside of the breakeven = ✅",
            "Margin to Return = 🛑",
            "Margin is low enough = ✅",
            "Wings are far enough = ✅",
            "Price not expected to reach breakeaven = ✅",
        }));
}

// Both 100s sold, 90 and 110 bought: o = -4.2, t = -3.6, so a credit of 3.90 on a width of 10.
TEST_F(CondorsAndButterflies, ShortButterflyOfTheWorkedExample)
{
    const auto strategy = strategyOn("SHORT_BUTTERFLY", wings.optionChain);
    const auto trades = candidates(*strategy);
    ASSERT_EQ(trades.size(), 1U);
    const Trade &trade = trades.front();
    EXPECT_EQ(legTexts(trade),
        (std::vector<std::string> { "SELL PUT 100.0", "SELL CALL 100.0", "BUY PUT 90.0", "BUY CALL 110.0" }));
    EXPECT_DOUBLE_EQ(trade.entryPrice, 3.9);
    EXPECT_EQ(trade.marginRequirement, 1000.0);
    EXPECT_DOUBLE_EQ(*trade.marginToPremiumRatio, 39.0);
    EXPECT_DOUBLE_EQ(*trade.probabilityOfProfit, 61.0);
    EXPECT_DOUBLE_EQ(trade.breakEvenPrices->at(0), 96.1);
    EXPECT_DOUBLE_EQ(trade.breakEvenPrices->at(1), 103.9);
    EXPECT_DOUBLE_EQ(*trade.maxProfit, 3.9);
    EXPECT_DOUBLE_EQ(*trade.maxLoss, 6.1);
    // The sold strikes sit at the price; the bought wings 10 % away keep it safe.
    EXPECT_EQ(trade.isOK, true);
    EXPECT_EQ(rowTexts(strategy->tradeDescription(trade, filter()))[3], "Wings are far enough = ✅");
    EXPECT_EQ(strategy->getReadableName(), QStringLiteral("Short Iron Butterfly"));
}

// Bought inner wings: a debit of 1.20; the probability comes from the option nearest a break-even with
// the smaller delta (the put on a tie); only the long rows 10 and 11 appear.
TEST_F(CondorsAndButterflies, LongIronCondor)
{
    const auto strategy = strategyOn("LONG_IRON_CONDOR", wings.optionChain);
    const auto trades = candidates(*strategy);
    ASSERT_EQ(trades.size(), 1U);
    const Trade &trade = trades.front();
    EXPECT_EQ(legTexts(trade),
        (std::vector<std::string> { "BUY PUT 90.0", "BUY CALL 110.0", "SELL PUT 85.0", "SELL CALL 115.0" }));
    EXPECT_TRUE(trade.legs[2].id.startsWith(QStringLiteral("ACME_LONG_IRON_CONDOR_short_put_")));
    EXPECT_DOUBLE_EQ(trade.entryPrice, 1.2);
    EXPECT_DOUBLE_EQ(*trade.probabilityOfProfit, 70.0);
    EXPECT_EQ(trade.isOK, false); // the sold wings lie far from the price
    EXPECT_DOUBLE_EQ(*trade.targetPriceMovePercentileDown, 100.0);
    // A debit: the width less it is the most it makes, the debit the most it loses.
    EXPECT_DOUBLE_EQ(*trade.maxProfit, 3.8);
    EXPECT_DOUBLE_EQ(*trade.maxLoss, 1.2);

    const auto rows = strategy->tradeStats(trade);
    EXPECT_EQ(rowTexts(rows),
        (std::vector<std::string> {
            "Debit = $120.00",
            "💰 Potential Profit = $380.00",
            "📉 Potential Loss = $120.00",
            "💰 Breakevens (Lower - Upper) = $88.80 - $111.20",
            "💰 Expected price range = $98.80 - $101.20",
            "🤞 Move percentiles of the breakevens (Lower - Upper) = 100.00% - 100.00%",
            "🎰 Probability of Profit vs Probability of Loss = 70% vs 30%",
            "🌈 Profit to Debit ratio = 0.32%",
            "🦋 Option Premium to Underlying Price Ratio = 1.200%",
        }));
    EXPECT_EQ(rows.front().color, RowColor::Green);
    EXPECT_EQ(rowTexts(strategy->tradeDescription(trade, filter())),
        (std::vector<std::string> {
            "Expected move is outside of the breakeven = 🛑",
            "Margin to Return = ✅",
            "Margin is low enough = ✅",
            "Wings are far enough = 🛑",
            "Price expected to move outside breakevens = 🛑",
        }));
    EXPECT_EQ(strategy->getReadableName(), QStringLiteral("Long Iron Condor"));
}

// The two target percentiles are what the row says they are, lower breakeven first, each rounded to two
// decimals with its "%"; not a probability of staying between the breakevens, which the row never claims.
// Every neutral kind, the strangles and straddles too, notes that the figures come from past moves.
TEST_F(CondorsAndButterflies, PercentileRangeRow)
{
    Trade trade = StrategyFixtures::trade();
    trade.targetPriceMovePercentileDown = 2.9441664279656576;
    trade.targetPriceMovePercentileUp = 2.781288086853468;
    for (const char *kind : { "SHORT_IRON_CONDOR",
             "SHORT_BUTTERFLY",
             "LONG_IRON_CONDOR",
             "LONG_BUTTERFLY",
             "SHORT_STRANGLE",
             "SHORT_STRADDLE",
             "LONG_STRANGLE",
             "LONG_STRADDLE" }) {
        const DisplayRow row = StrategyCatalogue::withId(QString::fromLatin1(kind))->tradeStats(trade)[5];
        EXPECT_EQ(row.title, "🤞 Move percentiles of the breakevens (Lower - Upper)") << kind;
        EXPECT_EQ(row.value, "2.94% - 2.78%") << kind;
        EXPECT_EQ(
            row.subtitle, QStringLiteral("Based on historical price movements. Does not guarantee future results."))
            << kind;
    }
}

// Candidates need equal widths, outer quotes below the inner ones and enough credit (or not too much
// debit); a missing leg option or a skipped evaluation leaves the checklist empty.
TEST_F(CondorsAndButterflies, CombinationsThatAreNoCandidate)
{
    const int64_t expiration = wings.expiration;
    const auto withOptions = [&](std::vector<Option> options) { return chain(company(100), options); };
    auto uneven = wings.options;
    uneven[5] = option({ "call", 120, 0.30, 0.40, 0.20 }, expiration); // call width 10 against a put width of 5
    auto richBid = wings.options;
    richBid[0] = option({ "put", 85, 2.0, 2.1, -0.20 }, expiration); // outer bids 0.10 above the inner asks
    auto richAsk = wings.options;
    richAsk[0] = option({ "put", 85, 0.5, 1.8, -0.20 }, expiration); // outer asks 0.20 above the inner bids
    StrategyFilterOption bigCredit = filter();
    bigCredit.minNetCredit = 121;
    StrategyFilterOption smallDebit = filter();
    smallDebit.maxNetDebit = 119;

    EXPECT_TRUE(candidates(*strategyOn("SHORT_IRON_CONDOR", withOptions(uneven))).empty());
    EXPECT_TRUE(candidates(*strategyOn("SHORT_IRON_CONDOR", withOptions(richBid))).empty());
    EXPECT_TRUE(candidates(*strategyOn("SHORT_IRON_CONDOR", withOptions(richAsk))).empty());
    EXPECT_TRUE(candidates(*strategyOn("SHORT_IRON_CONDOR", wings.optionChain), bigCredit).empty());
    EXPECT_TRUE(candidates(*strategyOn("LONG_IRON_CONDOR", wings.optionChain), smallDebit).empty());

    const auto strategy = strategyOn("SHORT_IRON_CONDOR", wings.optionChain);
    Trade trade = candidates(*strategy).front();
    EXPECT_TRUE(tradeDescriptionIronCondorButterfly(*strategy, trade, bigCredit).empty());
    trade.legs.removeLast();
    EXPECT_TRUE(strategy->tradeDescription(trade, filter()).empty());
    // Outside its chain the strategy knows no at-the-money strike: no checklist either.
    EXPECT_TRUE(StrategyCatalogue::withId(QStringLiteral("SHORT_IRON_CONDOR"))
                    ->tradeDescription(candidates(*strategy).front(), filter())
                    .empty());
}

// With a minimum width of 0, an option paired with itself would make a spread of width 0: with quotes
// without a spread and no minimum credit, 90/90 with 110/110 and 85/85 with 115/115 would be candidates
// without margin and with figures divided by zero. No such spread is formed.
TEST_F(CondorsAndButterflies, ZeroWidthMakesNoSpread)
{
    const int64_t expiration = wings.expiration;
    const auto flat = chain(company(100),
        { option({ "put", 85, 0.5, 0.5, -0.20 }, expiration),
            option({ "put", 90, 1, 1, -0.30 }, expiration),
            option({ "put", 100, 3, 3, -0.50 }, expiration),
            option({ "call", 100, 3, 3, 0.50 }, expiration),
            option({ "call", 110, 1, 1, 0.30 }, expiration),
            option({ "call", 115, 0.5, 0.5, 0.20 }, expiration) });
    StrategyFilterOption anyWidth = filter();
    anyWidth.minSpread = 0;
    anyWidth.minNetCredit = 0;
    const auto trades = candidates(*strategyOn("SHORT_IRON_CONDOR", flat), anyWidth);
    ASSERT_EQ(trades.size(), 1U);
    EXPECT_EQ(legTexts(trades.front()),
        (std::vector<std::string> { "SELL PUT 90.0", "SELL CALL 110.0", "BUY PUT 85.0", "BUY CALL 115.0" }));
    EXPECT_EQ(trades.front().marginRequirement, 500.0);
}

// An expiration inside the window whose call side is empty is skipped; the search goes on with the next.
TEST_F(CondorsAndButterflies, ExpirationWithAnEmptySideIsSkipped)
{
    std::vector<Option> options = wings.options;
    const int64_t lonely = expirationIn(35);
    options.insert(options.begin(), option({ "put", 90, 1.20, 1.30, -0.30 }, lonely));
    const auto strategy = strategyOn("SHORT_IRON_CONDOR", chain(company(100), options));
    ASSERT_TRUE(strategy->optionChain().findSide(lonely, u"call"));
    const auto found = strategy->findTrades(filter());
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(legTexts(found.front()).front(), "SELL PUT 90.0");
}

// The price-move check: the nearer inner strike lies 4.5 % from the price (95.5 and 104.5 around 100); a
// year out with beta 1 that move has the chance figure 0.275, so a short structure's percentile is 27 (the
// chance) and a long one's 72 (100 less it), each passing at most at the filter's percentile.
TEST_F(CondorsAndButterflies, PercentileCheck)
{
    const int64_t expiration = expirationIn(365);
    Company priced = company(100);
    priced.beta = 1.0;
    const std::vector<Option> options {
        option({ "put", 90.5, 0.5, 0.6, -0.20 }, expiration),
        option({ "put", 95.5, 1.5, 1.6, -0.30 }, expiration),
        option({ "call", 100, 3.0, 3.2, 0.50 }, expiration),
        option({ "call", 104.5, 1.5, 1.6, 0.30 }, expiration),
        option({ "call", 109.5, 0.5, 0.6, 0.20 }, expiration),
    };
    const OptionChain optionChain = chain(priced, options);
    const struct {
        const char *kind;
        double maxPriceMovePercentile;
        bool passes;
    } cases[] = {
        { "SHORT_IRON_CONDOR", 27, true },
        { "SHORT_IRON_CONDOR", 26, false },
        { "LONG_IRON_CONDOR", 72, true },
        { "LONG_IRON_CONDOR", 71, false },
    };
    for (const auto &c : cases) {
        StrategyFilterOption filterOptions = filter();
        filterOptions.maxPriceMovePercentile = c.maxPriceMovePercentile;
        const auto checks = getMainValuesIronCondorButterfly(optionChain,
            *strategyOn(c.kind, optionChain),
            options[0],
            options[1],
            options[3],
            options[4],
            filterOptions);
        ASSERT_TRUE(checks) << c.kind;
        EXPECT_EQ(checks->percentileOk, c.passes) << c.kind << " " << c.maxPriceMovePercentile;
    }
}
