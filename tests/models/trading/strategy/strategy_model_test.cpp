/*
 * Tests Strategy's display helpers on fixture trades: tradeStats builds the cost, profit, loss,
 * break-even and threshold rows, tradePointsDescription lists the rating points, and a Strategy
 * built from default settings returns fixed placeholder values. The local strategy helper varies
 * only isShort, which decides whether the cost row reads as a debit or a credit.
 */
#include "app/models/trading/strategy/strategy_model.h"

#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

using namespace StrategyFixtures;

namespace
{

// Only isShort is set; every other setting keeps its default.
Strategy strategy(bool isShort)
{
    StrategySettings settings;
    settings.isShort = isShort;
    return Strategy(settings);
}

} // namespace

TEST(StrategyModel, GenericStatisticsRows)
{
    Trade subject = trade({}, 1.25);
    subject.maxProfit = 2.5;
    subject.maxLoss = -3.2;
    subject.breakEvenPrice = 12.5;
    subject.expectedMoveUp = 101.2;
    // Money figures are scaled by 100: 1.25 shows as $125.00, 2.5 as $250.00 and a maxLoss of -3.2
    // as $320.00 without its sign, while per-share prices such as the break-even 12.5 and the
    // threshold 101.2 are shown as they are.
    const std::vector<DisplayRow> expected = {
        { "Debit", "$125.00", RowColor::Green },
        { "💰 Potential Profit", "$250.00" },
        { "📉 Potential Loss", "$320.00" },
        // A lone break-even price is the upper one; what the trade does not carry reads "-", not $0.00.
        { "💰 Lower Breakeven", "-" },
        { "💰 Upper Breakeven", "$12.50" },
        { "💰 Upper threshold", "$101.20", RowColor::Default, QString() },
        { "💰 Lower price threshold", "-", RowColor::Default, QString() },
    };
    EXPECT_EQ(strategy(false).tradeStats(subject), expected);

    subject.breakEvenPrices = QList<double> { 88.8, 111.2 };
    const auto shortRows = strategy(true).tradeStats(subject);
    // The short strategy labels the same amount Credit in red, where the long one showed Debit in
    // green.
    EXPECT_EQ(shortRows[0], DisplayRow("Credit", "$125.00", RowColor::Red));
    // The generic strategy gives no description text for a trade.
    EXPECT_TRUE(strategy(true).tradeDescription(subject, filter()).empty());
}

// Lower is the first of the trade's break-evens, upper the last, else its lone break-even price.
TEST(StrategyModel, GenericBreakEvenRows)
{
    // A bought call at strike 110 for premium 2.5, so its break-even from the legs is 110 + 2.5 =
    // 112.50.
    TradeLegV2 boughtCall = leg(LegAction::BUY, "CALL", 110, 1'800'000'000);
    boughtCall.premium = 2.5;
    struct Case {
        const char *name;
        std::optional<QList<double>> breakEvenPrices;
        std::optional<double> breakEvenPrice;
        QList<TradeLegV2> legs;
        const char *lower;
        const char *upper;
    };
    // A carried list wins over a carried single price (the 100 and 99 are ignored), a one-element
    // list fills both rows, an empty list leaves the lone price as the upper row only, and the
    // legs are used only when nothing is carried.
    const Case cases[] = {
        { "two carried", QList<double> { 88.8, 111.2 }, 100.0, {}, "$88.80", "$111.20" },
        { "one carried", QList<double> { 101.5 }, std::nullopt, {}, "$101.50", "$101.50" },
        { "one carried beside a price", QList<double> { 101.5 }, 99.0, {}, "$101.50", "$101.50" },
        { "a lone price", QList<double> {}, 12.5, {}, "-", "$12.50" },
        { "one from the legs", std::nullopt, std::nullopt, { boughtCall }, "$112.50", "$112.50" },
        { "none", std::nullopt, std::nullopt, {}, "-", "-" },
    };
    for (const Case &c : cases) {
        Trade subject = trade(c.legs);
        subject.breakEvenPrices = c.breakEvenPrices;
        subject.breakEvenPrice = c.breakEvenPrice;
        const auto rows = strategy(false).tradeStats(subject);
        EXPECT_EQ(rows[3], DisplayRow("💰 Lower Breakeven", c.lower)) << c.name;
        EXPECT_EQ(rows[4], DisplayRow("💰 Upper Breakeven", c.upper)) << c.name;
    }
}

TEST(StrategyModel, RatingPointsRowsShowOnlyTheScoredParts)
{
    // A trade with no scored parts shows the total alone.
    EXPECT_EQ(strategy(true).tradePointsDescription(trade()), std::vector<DisplayRow>({ { "Total points", "0.00" } }));

    // 8 + 12 + 6 + 0 + 10 + 15 = 51 points for a short put.
    Trade shortPut = trade({ leg(LegAction::SELL, "PUT", 90) });
    shortPut.probabilityOfProfit = 80;
    shortPut.targetPriceMovePercentileDown = 60;
    shortPut.premiumToUnderlyingRatio = 0.02;
    shortPut.marginToPremiumRatio = 25;
    shortPut.isOK = true;
    // Parts scoring zero, such as the probability of reaching the target, get no row; only the
    // probability-of-profit row carries a fourth, explanatory text.
    const std::vector<DisplayRow> expected = {
        { "Total points", "51.00" },
        { "Probability of Profit",
            "8.00",
            RowColor::Default,
            QStringLiteral("Points for trade's probability of profit") },
        { "Required Price Move Percentile points", "12.00" },
        { "Premium points", "6.00" },
        { "Margin to Return points", "10.00" },
        { "Optimal Trade Points", "15.00" },
    };
    EXPECT_EQ(strategy(true).tradePointsDescription(shortPut), expected);

    // A long call with percentile 50 and profit to debit 3: 10 + 7.5 + 20 points.
    Trade longCall = trade({ leg(LegAction::BUY, "CALL", 110) });
    longCall.targetPriceMovePercentileUp = 50;
    longCall.profitToDebitRatio = 3;
    // The short-put parts are absent because the long call scores on the up percentile, reaching
    // the target and profit to debit instead.
    const std::vector<DisplayRow> longRows = {
        { "Total points", "37.50" },
        { "Required Price Move Percentile points", "10.00" },
        { "Probability of Reaching Target price points", "7.50" },
        { "Profit to Debit points", "20.00" },
    };
    EXPECT_EQ(strategy(false).tradePointsDescription(longCall), longRows);
}

TEST(StrategyModel, PlaceholderChainAndPictures)
{
    const Strategy plain;
    EXPECT_FALSE(plain.id().has_value());
    EXPECT_EQ(plain.getReadableName(), "Strategy");
    // The path is built from an empty strategy type, leaving only the extension after the
    // directory.
    EXPECT_EQ(plain.graphImage(), "assets/strategies/.png");
    EXPECT_EQ(Strategy::graphImageFor("SHORT_PUT"), "assets/strategies/SHORT_PUT.png");
    EXPECT_EQ(plain.sideToCheck(), "call");
    EXPECT_EQ(plain.minDte(), 30);
    EXPECT_EQ(plain.maxDte(), 55);
    EXPECT_EQ(plain.maxDelta(), 0.5);
    EXPECT_EQ(plain.minDelta(), 0.2);
    EXPECT_EQ(plain.optionChain().company.ticker, "");
    EXPECT_FALSE(plain.optionChain().company.currentMid.has_value());
    // The placeholder never generates a trade, whatever option and filter it is given.
    EXPECT_TRUE(plain.generateTradeIfAny(option({ "call", 110, 1, 1.1, 0.3 }, expirationIn(40)), filter()).empty());

    StrategySettings named;
    named.name = QStringLiteral("Wheel");
    EXPECT_EQ(Strategy(named).getReadableName(), "Wheel");
}
