#include "app/strategies/basic/long_naked_option_strategy.h"
#include "app/strategies/shared/strategy_catalogue.h"

#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

using namespace StrategyFixtures;

namespace
{

LongNakedOptionStrategy longOption(const char *side, OptionChain chain)
{
    StrategySettings settings;
    settings.id = QString::fromLatin1(side) == "put" ? QStringLiteral("LONG_PUT") : QStringLiteral("LONG_CALL");
    settings.sideToCheck = QString::fromLatin1(side);
    settings.optionChain = std::make_shared<const OptionChain>(std::move(chain));
    return LongNakedOptionStrategy(settings);
}

Company priced(std::optional<double> fiftyTwoWeekHigh, std::optional<double> beta = std::nullopt)
{
    Company result = company(100);
    result.fiftyTwoWeekHigh = fiftyTwoWeekHigh;
    result.beta = beta;
    return result;
}

// The option priced at an implied volatility of 35 %: over 45 days its expected range at the default
// percentile runs 15.75 either side of a price of 100, wide enough for a breakeven 13.5 % away.
Option volatile35(Option option)
{
    option.iv = 0.35;
    return option;
}

class LongNakedOptionStrategyTest : public testing::Test
{
protected:
    PinnedClock clock { now() };
    int64_t expiration = expirationIn(45);
    // K112, mid 1.5, delta 0.3 on a price of 100; without an implied volatility, and with one.
    Option call112 = option({ "call", 112, 1.45, 1.55, 0.3 }, expiration);
    Option volatileCall112 = volatile35(call112);
};

} // namespace

// With a 52-week high of 130 the call expects a gain of (0.95 × 109 - 100) × 100 × 0.3 = 106.5 per
// contract: 71 % of the premium, but less than the 150 that one contract costs.
TEST_F(LongNakedOptionStrategyTest, CallChecksWeighTheGainPerContract)
{
    const auto strategy = longOption("call", chain(priced(130), { call112 }));
    const LongOptionChecks checks = strategy.getMainValues(call112, filter("LONG_CALL"));
    EXPECT_DOUBLE_EQ(checks.breakevenBottom, 110.5);
    EXPECT_DOUBLE_EQ(checks.breakevenTop, 113.5);
    EXPECT_TRUE(checks.priceAndDeltaOk); // 12 % above the price, delta between 0.25 and 0.7
    EXPECT_FALSE(checks.canEarnMore);
    EXPECT_TRUE(checks.marginToReturnOk);
    EXPECT_TRUE(checks.maxDebitOk); // 150 against 2500
    // Without a volatility the range is the estimate of 1.2 % either side.
    EXPECT_DOUBLE_EQ(checks.expectedMoveDown, 98.8);
    EXPECT_DOUBLE_EQ(checks.expectedMoveUp, 101.2);
    EXPECT_FALSE(checks.expectedPriceAboveBreakeven);
    EXPECT_FALSE(checks.allOk);

    // A high of 200 expects (0.95 × 130 - 100) × 30 = 705, and the option's own volatility gives a range
    // that reaches the breakeven: 100 × 0.35 × √(45 / 365) × 1.2816 = 15.75 either side.
    const auto bullish = longOption("call", chain(priced(200), { volatileCall112 }));
    const LongOptionChecks ok = bullish.getMainValues(volatileCall112, filter("LONG_CALL"));
    EXPECT_TRUE(ok.canEarnMore);
    EXPECT_NEAR(ok.expectedMoveUp, 115.749, 1e-3);
    EXPECT_NEAR(ok.expectedMoveDown, 84.251, 1e-3);
    EXPECT_TRUE(ok.expectedPriceAboveBreakeven);
    EXPECT_TRUE(ok.allOk);
    // The same option a year out: the range grows with the square root of the time.
    Option yearOut = volatileCall112;
    yearOut.expiration = expirationIn(365);
    EXPECT_NEAR(bullish.getMainValues(yearOut, filter("LONG_CALL")).expectedMoveUp, 144.855, 1e-3);

    // Each check on its own.
    const struct {
        Quote quote;
        bool priceAndDeltaOk;
    } cases[] = {
        { { "call", 105, 1.45, 1.55, 0.3 }, false }, // only 5 % above the price
        { { "call", 112, 1.45, 1.55, 0.7 }, false }, // both delta bounds are strict
        { { "call", 112, 1.45, 1.55, 0.25 }, false },
        { { "call", 112, 1.45, 1.55, 0.26 }, true },
    };
    for (const auto &c : cases) {
        const LongOptionChecks result
            = bullish.getMainValues(volatile35(option(c.quote, expiration)), filter("LONG_CALL"));
        EXPECT_EQ(result.priceAndDeltaOk, c.priceAndDeltaOk) << c.quote.strike << " " << c.quote.delta;
        EXPECT_EQ(result.allOk, c.priceAndDeltaOk && result.canEarnMore) << c.quote.strike << " " << c.quote.delta;
    }
    StrategyFilterOption smallDebit = filter("LONG_CALL");
    smallDebit.maxNetDebitPercentage = 0.01; // 100 against 150
    EXPECT_FALSE(bullish.getMainValues(volatileCall112, smallDebit).maxDebitOk);
    // Without a 52-week high the level is the price itself: the call expects a loss.
    EXPECT_FALSE(longOption("call", chain(priced({}), { volatileCall112 }))
                     .getMainValues(volatileCall112, filter("LONG_CALL"))
                     .canEarnMore);
}

// A put expects the move to the low end of the expected range: 15.75 × 100 × 0.3 = 472.5 per contract,
// against its premium.
TEST_F(LongNakedOptionStrategyTest, PutChecks)
{
    const Option cheap = volatile35(option({ "put", 88, 0.95, 1.05, -0.3 }, expiration));
    const auto strategy = longOption("put", chain(priced({}), { cheap }));
    const LongOptionChecks ok = strategy.getMainValues(cheap, filter("LONG_PUT"));
    EXPECT_TRUE(ok.priceAndDeltaOk); // 100 / 88 - 1 = 13.6 %
    EXPECT_TRUE(ok.canEarnMore); // 472.5 against 100
    EXPECT_TRUE(ok.marginToReturnOk); // 472.5 / 1
    EXPECT_TRUE(ok.expectedPriceAboveBreakeven); // 87 above 84.25
    EXPECT_TRUE(ok.allOk);

    const Option dear = volatile35(option({ "put", 88, 4.95, 5.05, -0.3 }, expiration));
    const LongOptionChecks notOk = strategy.getMainValues(dear, filter("LONG_PUT"));
    EXPECT_FALSE(notOk.canEarnMore); // 472.5 against 500
    EXPECT_FALSE(notOk.allOk);
    // Without a volatility the estimate of 1.2 % falls short: 87 against 98.8, and a gain of
    // 1.2 × 100 × 0.3 = 36 does not pay for 100.
    Option unknownVolatility = cheap;
    unknownVolatility.iv = 0.0;
    const LongOptionChecks estimated = strategy.getMainValues(unknownVolatility, filter("LONG_PUT"));
    EXPECT_FALSE(estimated.expectedPriceAboveBreakeven);
    EXPECT_FALSE(estimated.canEarnMore);
}

TEST_F(LongNakedOptionStrategyTest, EveryOptionBecomesOneUnratedCandidate)
{
    const Option nearBreakEven = option({ "call", 113, 1.2, 1.3, 0.27 }, expiration);
    const auto strategy = longOption("call", chain(priced(130, 2.0), { call112, nearBreakEven }));
    const auto trades = strategy.generateTradeIfAny(call112, filter("LONG_CALL"));
    ASSERT_EQ(trades.size(), 1u);
    const Trade &trade = trades[0];
    const QString id = "ACME_LONG_CALL_" + QString::number(now().millisecondsSinceEpoch()) + "_1";
    EXPECT_EQ(trade.id, id);
    EXPECT_EQ(trade.type, TradeType::OPTION);
    ASSERT_EQ(trade.legs.size(), 1);
    EXPECT_EQ(trade.legs[0].id, id);
    EXPECT_EQ(trade.legs[0].action, LegAction::BUY);
    EXPECT_EQ(trade.legs[0].optionType, "CALL");
    EXPECT_EQ(trade.legs[0].premium, 1.5);
    EXPECT_EQ(trade.entryPrice, 1.5);
    EXPECT_EQ(trade.breakEvenPrice, 113.5);
    EXPECT_EQ(trade.breakEvenPrices, QList<double>({ 113.5 }));
    EXPECT_DOUBLE_EQ(*trade.probabilityOfProfit, 27.0); // the K113 call is nearest to 113.5
    EXPECT_EQ(trade.tradeRating, 0.0);
    EXPECT_EQ(trade.isOK, false);
    // The premium per share is all it can lose; its profit has no bound.
    EXPECT_FALSE(trade.maxProfit.has_value());
    EXPECT_EQ(trade.maxLoss, 1.5);
    // A 13.5 % move against a beta of 2: (1 - 13.5 / 20) × 0.5 = 16.25 %.
    EXPECT_EQ(*trade.targetPriceMovePercentileUp, 16.25); // exactly: stored without the arithmetic's noise
    EXPECT_EQ(trade.targetPriceMovePercentileDown, 0.0);
    EXPECT_EQ(trade.marginRequirement, 0.0);
    EXPECT_EQ(trade.marginToPremiumRatio, 0.0);
    EXPECT_EQ(trade.profitToDebitRatio, 0.0);
    EXPECT_DOUBLE_EQ(*trade.premiumToUnderlyingRatio, 0.015);

    // Without a quoted mid the candidate still comes, with no ratio and no chance of the move.
    const auto unpriced = longOption("call", chain(company({}), { call112 })).generateTradeIfAny(call112, filter());
    ASSERT_EQ(unpriced.size(), 1u);
    EXPECT_EQ(unpriced[0].premiumToUnderlyingRatio, 0.0);
    EXPECT_EQ(unpriced[0].targetPriceMovePercentileUp, 0.0);
    EXPECT_EQ(unpriced[0].expectedMoveUp, 0.0);
}

TEST_F(LongNakedOptionStrategyTest, SearchKeepsTheFirstFiveFound)
{
    std::vector<Option> calls;
    for (int strike = 101; strike <= 108; ++strike)
        calls.push_back(option({ "call", double(strike), 1.45, 1.55, 0.3 }, expiration));
    const auto trades = longOption("call", chain(priced(130), calls)).findTrades(filter("LONG_CALL"));
    ASSERT_EQ(trades.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(trades[i].legs[0].strike, 101.0 + i);
}

TEST_F(LongNakedOptionStrategyTest, StatisticsAndChecklistRows)
{
    const auto strategy = longOption("call", chain(priced(130, 2.0), { volatileCall112 }));
    Trade trade = strategy.generateTradeIfAny(volatileCall112, filter("LONG_CALL")).at(0);
    trade.probabilityOfProfit = 62.4;
    // The chance of the 13.5 % move (16.25 %) is shown to two decimals, like every percentage of the rows.
    const std::vector<DisplayRow> expected = {
        { "Debit", "$150.00", RowColor::Green },
        { "💰 Potential Profit",
            "$∞",
            RowColor::Default,
            QStringLiteral("Technically unlimited, but expect up to $374.94") },
        { "📉 Potential Loss", "$150.00" },
        { "💰 Breakeven", "$113.50" },
        { "💰 Expected price range",
            "$84.25 - $115.75",
            RowColor::Default,
            QStringLiteral("High probability of the underlying trading in the range above. Based on the options' "
                           "implied volatility") },
        { "🤞 Probability of price moving to breakeven",
            "16.25%",
            RowColor::Default,
            QStringLiteral("Based on historical price movements. Does not guarantee future results.") },
        { "🎰 Probability of Profit vs Probability of Loss",
            "62% vs 38%",
            RowColor::Default,
            QStringLiteral("Based on greeks") },
        { "🦋 Option Premium to Underlying Price Ratio",
            "1.500%",
            RowColor::Default,
            QStringLiteral("The lower, the better") },
    };
    EXPECT_EQ(strategy.tradeStats(trade), expected);

    // A trade without a kind takes the side from the strategy; a put's range end is below its strike.
    Trade put = StrategyFixtures::trade({ leg(LegAction::BUY, "PUT", 90), leg(LegAction::BUY, "PUT", 95) }, 2.0);
    put.strategyType.reset();
    put.breakEvenPrices = QList<double> { 93.0 };
    put.expectedMoveDown = 91.0;
    put.targetPriceMovePercentileDown = 0.0;
    const auto putRows = StrategyCatalogue::withId("LONG_PUT")->tradeStats(put);
    EXPECT_EQ(putRows[1].subtitle, "Technically unlimited, but expect up to $400.00"); // the last bought put
    EXPECT_EQ(putRows[3].value, "$93.00");
    // Its legs carry no quote, so its range was an estimate.
    EXPECT_EQ(putRows[4].subtitle, "An estimate without volatility data: a fixed share of the price");
    EXPECT_EQ(putRows[5].value, "0.00%");
    EXPECT_EQ(putRows[6].value, "-") << "no probability of profit";

    const std::vector<DisplayRow> checklist = {
        { "Expected move is higher than breakeven", "✅", RowColor::Default, std::nullopt, QString() },
        { "Lower than Max Debit", "✅", RowColor::Default, std::nullopt, QString() },
        { "Margin to Return Ratio", "✅", RowColor::Default, std::nullopt, QString() },
        { "Low chances of profit", "🛑", RowColor::Default, std::nullopt, QString() },
        { "Underlying Price and Deltas OK", "✅", RowColor::Default, std::nullopt, QString() },
    };
    EXPECT_EQ(strategy.tradeDescription(trade, filter("LONG_CALL")), checklist);
    StrategyFilterOption likelier = filter("LONG_CALL");
    likelier.maxPriceMovePercentile = 50; // 8.2 either side
    const auto narrow = strategy.tradeDescription(trade, likelier);
    EXPECT_EQ(narrow[0].title, "Expected move does not reach breakeven");
    EXPECT_TRUE(
        StrategyCatalogue::withId("LONG_PUT")->tradeDescription(trade, filter("LONG_CALL")).empty()); // no bought put

    // A catalogue instance has no priced company: the price difference and the debit checks fail.
    const auto described = StrategyCatalogue::withId("LONG_CALL")->tradeDescription(trade, filter("LONG_CALL"));
    ASSERT_EQ(described.size(), 5u);
    EXPECT_EQ(described[1].title, "Higher than Max Debit");
}
