/*
 * Checks the credit vertical spread, which sells an option and buys a cheaper one of the same side
 * further out. getMainValues(sold, bought, filter) prices the pair at mid prices and returns its
 * credit, width, margin and return checks, or nothing when the pair fails. generateTradeIfAny
 * pairs one sold option with partners from the shared chain and builds Trade objects, and
 * findTrades runs that search over the whole chain. tradeStats and tradeDescription turn a trade
 * into display rows and a checklist. Each test pins the clock to now(), so trade ids and creation
 * times can be predicted from it.
 */
#include "app/strategies/shared/strategy_catalogue.h"
#include "app/strategies/verticals/credit_vertical_strategy.h"

#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

using namespace StrategyFixtures;

namespace
{

// Picks the strategy id from the side and wraps the chain in a shared const pointer held by the
// settings. isShort decides the credit's colour and the range row's title in tradeStats.
CreditVerticalStrategy creditSpread(const char *side, OptionChain chain, bool isShort = true)
{
    StrategySettings settings;
    settings.id = QString::fromLatin1(side) == "put" ? QStringLiteral("CREDIT_PUT_SPREAD")
                                                     : QStringLiteral("CREDIT_CALL_SPREAD");
    settings.isShort = isShort;
    settings.sideToCheck = QString::fromLatin1(side);
    settings.optionChain = std::make_shared<const OptionChain>(std::move(chain));
    return CreditVerticalStrategy(settings);
}

// Price 100, 40 days: sell the K90 put (2.00 / 2.10), buy the K85 put (0.40 / 0.50).
struct PutSpreadCase {
    // Members initialise in declaration order, so expiration must stay first for both options to
    // share it. The mids are 2.05 for the sold put and 0.45 for the bought one.
    int64_t expiration = expirationIn(40);
    Option put85 = option({ "put", 85, 0.40, 0.50, -0.10 }, expiration);
    Option put90 = option({ "put", 90, 2.00, 2.10, -0.20 }, expiration);
    CreditVerticalStrategy strategy = creditSpread("put", chain(company(100), { put85, put90 }));
};

// Adding both long-strike accessors lets one helper serve either side. The put test below expects
// the plain put strikes, so the call accessor adds nothing there.
std::vector<double> soldAndBoughtStrikes(const std::vector<Trade> &trades)
{
    std::vector<double> strikes;
    for (const Trade &trade : trades)
        strikes.push_back(trade.longPutStrike() + trade.longCallStrike());
    return strikes;
}

class CreditVerticalStrategyTest : public testing::Test
{
protected:
    // Pins the clock to now() for the life of each test, so ids and createdAt can be compared with
    // now().
    PinnedClock clock { now() };
};

} // namespace

TEST_F(CreditVerticalStrategyTest, TheWorkedPutSpread)
{
    const PutSpreadCase c;
    // Worked pair: the sold mid of 2.05 less the bought mid of 0.45 is a credit of 1.6, reported
    // as a negative premium. The width of 5 gives a margin of 5 × 100 = 500, and 160 / 500 is the
    // 32 % return.
    const auto checks = CreditVerticalStrategy::getMainValues(c.put90, c.put85, filter());
    ASSERT_TRUE(checks);
    EXPECT_DOUBLE_EQ(checks->premium, -1.6);
    EXPECT_EQ(checks->spreadWidth, 5.0);
    EXPECT_EQ(checks->marginRequirement, 500.0);
    EXPECT_DOUBLE_EQ(checks->marginToReturn, 32);
    EXPECT_TRUE(checks->netCreditOk && checks->marginRequirementOk && checks->marginToReturnOk && checks->allOk);

    // The search hands over only the K90 put: the K85 put's delta is below its window.
    const auto trades = c.strategy.findTrades(filter());
    ASSERT_EQ(trades.size(), 1u);
    const Trade &trade = trades[0];
    // Trade and leg ids embed the pinned time in milliseconds followed by the "_1" suffix.
    const QString stamp = QString::number(now().millisecondsSinceEpoch()) + "_1";
    EXPECT_EQ(trade.id, "ACME_CREDIT_PUT_SPREAD_" + stamp);
    EXPECT_EQ(trade.type, TradeType::MULTI_LEG);
    EXPECT_EQ(trade.status, TradeStatus::OPEN);
    EXPECT_EQ(trade.privacy, TradePrivacy::PRIVATE);
    EXPECT_EQ(trade.ticker, "ACME");
    EXPECT_EQ(trade.strategyType, "CREDIT_PUT_SPREAD");
    EXPECT_EQ(trade.createdAt, now());

    ASSERT_EQ(trade.legs.size(), 2);
    const TradeLegV2 &sold = trade.legs[0];
    const TradeLegV2 &bought = trade.legs[1];
    EXPECT_EQ(sold.id, "ACME_CREDIT_PUT_SPREAD_short_" + stamp);
    EXPECT_EQ(sold.action, LegAction::SELL);
    EXPECT_EQ(sold.optionType, "PUT");
    EXPECT_EQ(sold.strike, 90.0);
    EXPECT_DOUBLE_EQ(*sold.premium, 2.05);
    EXPECT_EQ(sold.expiration, DateTime::fromMilliseconds(c.expiration * 1000, false));
    EXPECT_EQ(sold.option->optionId, c.put90.optionId);
    EXPECT_EQ(bought.id, "ACME_CREDIT_PUT_SPREAD_long_" + stamp);
    EXPECT_EQ(bought.action, LegAction::BUY);
    EXPECT_EQ(bought.strike, 85.0);
    EXPECT_DOUBLE_EQ(*bought.premium, 0.45);
    EXPECT_EQ(bought.option->optionId, c.put85.optionId);

    // Maximum profit is the credit of 1.6 and maximum loss is the width less the credit, 5 - 1.6 =
    // 3.4. The breakeven is the sold strike less the credit, 90 - 1.6 = 88.4.
    EXPECT_DOUBLE_EQ(trade.entryPrice, 1.6);
    EXPECT_DOUBLE_EQ(*trade.maxProfit, 1.6);
    EXPECT_DOUBLE_EQ(*trade.maxLoss, 3.4);
    EXPECT_DOUBLE_EQ(*trade.breakEvenPrice, 88.4);
    EXPECT_EQ(trade.breakEvenPrices, QList<double>({ *trade.breakEvenPrice }));
    EXPECT_DOUBLE_EQ(*trade.probabilityOfProfit, 68);
    EXPECT_EQ(trade.marginRequirement, 500.0);
    EXPECT_DOUBLE_EQ(*trade.marginToPremiumRatio, 32);
    // 1.6 / 3.4 ≈ 0.4706, and 1.6 / 100 gives the premium-to-underlying ratio of 0.016.
    EXPECT_NEAR(*trade.profitToDebitRatio, 0.4706, 1e-4);
    EXPECT_DOUBLE_EQ(*trade.premiumToUnderlyingRatio, 0.016);
    // The options carry no implied volatility, so the range is 1.5 % of 100 at 80 / 100, which is
    // 1.2 either side of the mid.
    EXPECT_DOUBLE_EQ(*trade.expectedMoveDown, 98.8);
    EXPECT_DOUBLE_EQ(*trade.expectedMoveUp, 101.2);
    // An 11.6 % fall is beyond the reach of a beta of 1.
    EXPECT_EQ(trade.targetPriceMovePercentileDown, 0.0);
    EXPECT_EQ(trade.targetPriceMovePercentileUp, 0.0);
    EXPECT_EQ(trade.isOK, true);
    // 6.8 (probability) + 6.8 (premium of 1.6 % of the price) + 12.8 (margin return) + 15 (OK).
    EXPECT_DOUBLE_EQ(*trade.tradeRating, 41.4);
}

TEST_F(CreditVerticalStrategyTest, TooLittleReturnOrCreditIsNoCandidate)
{
    const PutSpreadCase c;
    // The cheaper sold put leaves 1.25 - 0.45 = 0.80 of credit, 80 against the margin of 500.
    const Option cheapPut90 = option({ "put", 90, 1.20, 1.30, -0.20 }, c.expiration);
    EXPECT_FALSE(CreditVerticalStrategy::getMainValues(cheapPut90, c.put85, filter())); // 16 % against 30 %
    // findTrades offers nothing either, so the search drops any pair that getMainValues rejects.
    EXPECT_TRUE(creditSpread("put", chain(company(100), { c.put85, cheapPut90 })).findTrades(filter()).empty());

    StrategyFilterOption highCredit = filter();
    // The minimum net credit is per contract. The pair brings 1.6 × 100 = 160, which a minimum of
    // 160 rejects and one of 159.99 admits.
    highCredit.minNetCredit = 160;
    EXPECT_FALSE(CreditVerticalStrategy::getMainValues(c.put90, c.put85, highCredit));
    highCredit.minNetCredit = 159.99;
    EXPECT_TRUE(CreditVerticalStrategy::getMainValues(c.put90, c.put85, highCredit));
}

// The bought option must cost no more than the sold one brings at either side of the market, whatever
// the mid prices say.
TEST_F(CreditVerticalStrategyTest, BothSidesOfTheMarketMustLeaveACredit)
{
    const PutSpreadCase c;
    const Option askAboveSoldBid = option({ "put", 85, 0.40, 2.01, -0.10 }, c.expiration); // mid 1.205
    const Option bidAboveSoldAsk = option({ "put", 85, 2.11, 0.50, -0.10 }, c.expiration);
    // Both rejections come from the bid and ask sides, not the mids. In the first the bought ask
    // of 2.01 exceeds the sold bid of 2.00; in the second the bought bid of 2.11 exceeds the sold
    // ask of 2.10.
    EXPECT_FALSE(CreditVerticalStrategy::getMainValues(c.put90, askAboveSoldBid, filter()));
    EXPECT_FALSE(CreditVerticalStrategy::getMainValues(c.put90, bidAboveSoldAsk, filter()));
    StrategyFilterOption loose = filter();
    loose.minMarginToReturnPercentage = 0;
    // A bought ask equal to the sold bid passes. Its mid of 1.20 leaves only 0.85, a 17 % return,
    // so the return minimum is set to 0 to test the price check alone.
    EXPECT_TRUE(
        CreditVerticalStrategy::getMainValues(c.put90, option({ "put", 85, 0.40, 2.00, -0.10 }, c.expiration), loose));
}

TEST_F(CreditVerticalStrategyTest, TheSoldOptionLiesBeyondTheSafetyDistanceWithinItsDelta)
{
    const int64_t expiration = expirationIn(40);
    const StrategyFilterOption defaults = filter(); // minSafetyPercentage 0.1, maxDeltaPut/Call 0.45
    // Against a price of 100, a put must sit at least 10 % below, at 90 or lower, and a call at
    // least 10 % above, at 110 or higher. The absolute delta may reach 0.45 but not 0.46.
    const struct {
        Quote sold;
        bool offered;
    } cases[] = {
        { { "put", 90, 2.00, 2.10, -0.20 }, true },
        { { "put", 91, 2.00, 2.10, -0.20 }, false }, // closer than 10 % below the price
        { { "put", 101, 2.00, 2.10, -0.20 }, false }, // above the price
        { { "put", 90, 2.00, 2.10, -0.45 }, true }, // the delta bound itself passes
        { { "put", 90, 2.00, 2.10, -0.46 }, false },
        { { "call", 110, 2.00, 2.10, 0.20 }, true },
        { { "call", 109.99, 2.00, 2.10, 0.20 }, false },
        { { "call", 99, 2.00, 2.10, 0.20 }, false },
        { { "call", 110, 2.00, 2.10, 0.46 }, false },
    };
    for (const auto &c : cases) {
        const bool isPut = std::string_view(c.sold.side) == "put";
        const Option sold = option(c.sold, expiration);
        // The partner sits 5 further out with the same cheap quotes, so only the sold leg's strike
        // and delta decide each case.
        const Option bought = option({ c.sold.side, c.sold.strike + (isPut ? -5 : 5), 0.40, 0.50, 0.1 }, expiration);
        const auto strategy = creditSpread(c.sold.side, chain(company(100), { sold, bought }));
        EXPECT_EQ(strategy.generateTradeIfAny(sold, defaults).size(), c.offered ? 1u : 0u)
            << c.sold.side << " " << c.sold.strike << " " << c.sold.delta;
    }
}

TEST_F(CreditVerticalStrategyTest, PartnersLieASpreadWidthFurtherOutInChainOrder)
{
    const int64_t expiration = expirationIn(40);
    // The sold mid of 4.05 against the partner's 0.45 leaves 3.60, a 36 % return even on the
    // 10-wide pair, so distance alone decides which partners pair.
    const Option sold = option({ "put", 90, 4.00, 4.10, -0.20 }, expiration);
    const auto boughtAt = [expiration](double strike) {
        return option({ "put", strike, 0.40, 0.50, -0.1 }, expiration);
    };
    const auto strategy = creditSpread("put",
        chain(company(100),
            { boughtAt(79.5),
                boughtAt(80),
                boughtAt(84),
                boughtAt(85),
                boughtAt(86),
                sold,
                boughtAt(90),
                boughtAt(95) }));
    // From 10 to 5 away they pair; 10.5 and 4 away do not, nor the strike itself or one above.
    EXPECT_EQ(soldAndBoughtStrikes(strategy.generateTradeIfAny(sold, filter())), (std::vector<double> { 80, 84, 85 }));
}

TEST_F(CreditVerticalStrategyTest, AMarginAboveTheLimitOnlyMakesTheCandidateNotOk)
{
    const PutSpreadCase c;
    StrategyFilterOption limit = filter();
    limit.maxMargin = 500; // equal passes
    // A margin equal to maxMargin still passes. A limit of 499 against the 500 margin keeps the
    // trade but clears isOK.
    EXPECT_EQ(c.strategy.generateTradeIfAny(c.put90, limit).at(0).isOK, true);
    limit.maxMargin = 499;
    const auto trades = c.strategy.generateTradeIfAny(c.put90, limit);
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].isOK, false);
    // Losing isOK costs the 15-point OK share of the 41.4 rating. The checklist's second row, the
    // margin check, turns to a stop sign.
    EXPECT_DOUBLE_EQ(*trades[0].tradeRating, 41.4 - 15);
    EXPECT_EQ(c.strategy.tradeDescription(trades[0], limit).at(1).value, "🛑");
}

// Such a pair risks nothing: its profit-to-debit ratio would divide by zero (or turn negative beyond the
// width, with a negative maximum loss and probability of profit).
TEST_F(CreditVerticalStrategyTest, ACreditOfTheWholeWidthIsNoTrade)
{
    const int64_t expiration = expirationIn(40);
    // A credit equal to the width, 5.00 - 0.00 on a 5-wide pair, leaves nothing to lose.
    // getMainValues still returns checks, but no trade is built.
    const Option sold = option({ "put", 90, 5.00, 5.00, -0.20 }, expiration);
    const Option worthless = option({ "put", 85, 0.00, 0.00, -0.01 }, expiration);
    const auto strategy = creditSpread("put", chain(company(100), { worthless, sold }));
    const auto checks = CreditVerticalStrategy::getMainValues(sold, worthless, filter());
    ASSERT_TRUE(checks);
    EXPECT_EQ(checks->premium, -5.0);
    EXPECT_TRUE(strategy.generateTradeIfAny(sold, filter()).empty());
    // A credit of 5.50, beyond the 5 width, is dropped as well.
    const Option crossed = option({ "put", 90, 5.50, 5.50, -0.20 }, expiration);
    EXPECT_TRUE(
        creditSpread("put", chain(company(100), { worthless, crossed })).generateTradeIfAny(crossed, filter()).empty());

    const Option justBelow = option({ "put", 90, 4.99, 4.99, -0.20 }, expiration);
    const auto trades
        = creditSpread("put", chain(company(100), { worthless, justBelow })).generateTradeIfAny(justBelow, filter());
    ASSERT_EQ(trades.size(), 1u);
    // A credit of 4.99 leaves a maximum loss of 0.01, so profit-to-debit is 4.99 / 0.01 = 499.
    EXPECT_NEAR(*trades[0].profitToDebitRatio, 499, 1e-6);
}

TEST_F(CreditVerticalStrategyTest, StatisticsAndChecklistRows)
{
    const PutSpreadCase c;
    const Trade trade = c.strategy.generateTradeIfAny(c.put90, filter()).at(0);
    // The fixture's options carry no implied volatility.
    const QString rangeNote = "An estimate without volatility data: a fixed share of the price";
    // Dollar figures are per contract: 1.6 × 100 = 160 of credit and 3.4 × 100 = 340 of loss. The
    // breakeven row appears twice, and a short strategy titles the range "Possible".
    const std::vector<DisplayRow> expected = {
        { "Credit", "$160.00", RowColor::Red },
        { "💰 Potential Profit", "$160.00" },
        { "📉 Potential Loss", "$340.00" },
        { "💰 Breakeven", "$88.40" },
        { "💰 Breakeven", "$88.40" },
        { "💰 Possible price range", "$98.80 - $101.20", RowColor::Default, rangeNote },
        { "🎰 Probability of Profit vs Probability of Loss",
            "68% vs 32%",
            RowColor::Default,
            QStringLiteral("Based on greeks") },
        { "🏦 Margin requirement", "$500", RowColor::Default, QStringLiteral("The lower, the better") },
        { "🏦 Margin to Return ratio", "32%", RowColor::Default, QStringLiteral("The higher, the better") },
    };
    EXPECT_EQ(c.strategy.tradeStats(trade), expected);

    // A strategy that is not short names the range as expected, and colours the credit green.
    const auto rows = creditSpread("put", c.strategy.optionChain(), false).tradeStats(trade);
    EXPECT_EQ(rows[0].color, RowColor::Green);
    EXPECT_EQ(rows[5].title, "💰 Expected price range");
    // Without breakevens and margin figures those rows go.
    Trade bare = StrategyFixtures::trade();
    // A bare trade drops both breakeven rows and both margin rows, leaving 5 of the 9.
    EXPECT_EQ(c.strategy.tradeStats(bare).size(), 5u);

    const std::vector<DisplayRow> checklist = {
        { "Credit is high enough", "✅", RowColor::Default, std::nullopt, QString() },
        { "Margin is low enough", "✅", RowColor::Default, std::nullopt, QString() },
        { "Margin to Return is high enough", "✅", RowColor::Default, std::nullopt, QString() },
    };
    EXPECT_EQ(c.strategy.tradeDescription(trade, filter()), checklist);
    // The pair's checks need no prices, so the screens' catalogue instance gives the same rows.
    EXPECT_EQ(StrategyCatalogue::withId("CREDIT_PUT_SPREAD")->tradeDescription(trade, filter()), checklist);
    StrategyFilterOption strict = filter();
    strict.minMarginToReturnPercentage = 40;
    // A 40 % minimum asks more than the pair's 32 % return, and the checklist comes back empty
    // rather than as stop signs.
    EXPECT_TRUE(c.strategy.tradeDescription(trade, strict).empty()); // the pair is skipped
    // A call-side strategy given this put trade gives no rows either.
    EXPECT_TRUE(creditSpread("call", c.strategy.optionChain()).tradeDescription(trade, filter()).empty());
}

TEST_F(CreditVerticalStrategyTest, WithoutAQuotedMidPutsLieAboveThePriceAndCallsPass)
{
    const int64_t expiration = expirationIn(40);
    const Option put90 = option({ "put", 90, 2.00, 2.10, -0.20 }, expiration);
    const Option put85 = option({ "put", 85, 0.40, 0.50, -0.10 }, expiration);
    // Without a quoted mid the price reads as 0, so a put at 90 no longer lies below it and
    // nothing is offered.
    EXPECT_TRUE(
        creditSpread("put", chain(company({}, 100.0), { put85, put90 })).generateTradeIfAny(put90, filter()).empty());

    const Option call110 = option({ "call", 110, 2.00, 2.10, 0.20 }, expiration);
    const Option call115 = option({ "call", 115, 0.40, 0.50, 0.10 }, expiration);
    // A call at 110 lies above 0 and passes.
    const auto trades
        = creditSpread("call", chain(company({}, 100.0), { call110, call115 })).generateTradeIfAny(call110, filter());
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].legs[1].optionType, "CALL");
    // The call's breakeven is the sold strike plus the credit, 110 + 1.6 = 111.6. The premium
    // ratio is 0 when there is no quoted mid.
    EXPECT_DOUBLE_EQ(*trades[0].breakEvenPrice, 111.6);
    EXPECT_EQ(trades[0].premiumToUnderlyingRatio, 0.0);
    // The range has no quoted mid to centre on; its width comes from the last price.
    EXPECT_DOUBLE_EQ(*trades[0].expectedMoveDown, -1.2);
    EXPECT_DOUBLE_EQ(*trades[0].expectedMoveUp, 1.2);
}

TEST_F(CreditVerticalStrategyTest, ReadableNames)
{
    // Names follow the side alone, and the catalogue's instance gives the same name.
    EXPECT_EQ(creditSpread("put", OptionChain()).getReadableName(), "Credit Vertical Put");
    EXPECT_EQ(creditSpread("call", OptionChain()).getReadableName(), "Credit Vertical Call");
    EXPECT_EQ(StrategyCatalogue::withId("CREDIT_CALL_SPREAD")->getReadableName(), "Credit Vertical Call");
}
