/*
 * Checks the debit vertical spread, which buys an option at or beyond the price and sells a
 * cheaper one of the same side further out. getMainValues(sold, bought, filter) is called on an
 * instance whose chain supplies the price. It returns the debit, both breakevens, the expected
 * range and the checks on debit, width and estimated return, or nothing when a side of the market
 * leaves no debit. generateTradeIfAny pairs one bought option with partners, and findTrades
 * searches the chain. tradeStats, tradeDescription and tradeDescriptionV2 render the rows. The
 * return check estimates profit at a target 1.6 % of the price beyond the quoted mid.
 */
#include "app/strategies/shared/strategy_catalogue.h"
#include "app/strategies/verticals/debit_vertical_strategy.h"

#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

using namespace StrategyFixtures;

namespace
{

// No isShort is set, so the settings keep their default; the id follows the side as in the credit
// tests.
DebitVerticalStrategy debitSpread(const char *side, OptionChain chain)
{
    StrategySettings settings;
    settings.id
        = QString::fromLatin1(side) == "put" ? QStringLiteral("DEBIT_PUT_SPREAD") : QStringLiteral("DEBIT_CALL_SPREAD");
    settings.sideToCheck = QString::fromLatin1(side);
    settings.optionChain = std::make_shared<const OptionChain>(std::move(chain));
    return DebitVerticalStrategy(settings);
}

// Price 100, 40 days: buy the K100 call (3.00 / 3.20), sell the K105 call (1.00 / 1.10).
struct CallSpreadCase {
    int64_t expiration = expirationIn(40);
    // The mids are 3.10 bought and 1.05 sold, a debit of 2.05 on a 5-wide pair.
    Option call100 = option({ "call", 100, 3.00, 3.20, 0.50 }, expiration);
    Option call105 = option({ "call", 105, 1.00, 1.10, 0.30 }, expiration);
    DebitVerticalStrategy strategy = debitSpread("call", chain(company(100), { call100, call105 }));
};

// One dollar wide for 0.75: the target of 101.6 passes the sold strike, so the estimate is the maximum
// profit of 25 a contract, a third of the debit of 75.
struct NarrowSpreadCase {
    // isCall is declared, and so initialised, first so that the later members can read it;
    // expiration's default initialiser runs before bought and sold use it. The bought mid of 1.10
    // less the sold mid of 0.35 is a 0.75 debit on a 1-wide pair.
    explicit NarrowSpreadCase(const char *side)
        : isCall(std::string_view(side) == "call")
        , bought(option({ side, 100, 1.00, 1.20, isCall ? 0.5 : -0.5 }, expiration))
        , sold(option({ side, isCall ? 101.0 : 99.0, 0.30, 0.40, isCall ? 0.45 : -0.45 }, expiration))
        , strategy(debitSpread(side, chain(company(100), { bought, sold })))
    {
        // Lowers the minimum spread so the 1-wide partner is admitted. The default filter pairs 5
        // and 10 wide, but not 4.5.
        oneDollarWide.minSpread = 1;
    }

    bool isCall;
    int64_t expiration = expirationIn(40);
    Option bought;
    Option sold;
    DebitVerticalStrategy strategy;
    // The same call-spread filter serves the put case as well.
    StrategyFilterOption oneDollarWide = filter(QStringLiteral("DEBIT_CALL_SPREAD"));
};

// Summing both short-strike accessors lets one helper serve either side. The call test expects the
// plain call strikes, so the put accessor adds nothing there.
std::vector<double> soldStrikes(const std::vector<Trade> &trades)
{
    std::vector<double> strikes;
    for (const Trade &trade : trades)
        strikes.push_back(trade.shortCallStrike() + trade.shortPutStrike());
    return strikes;
}

// The fixtures' options carry no implied volatility.
const QString rangeNote = "An estimate without volatility data: a fixed share of the price";
const QString moveNote = "Based on historical price movements. Does not guarantee future results.";

class DebitVerticalStrategyTest : public testing::Test
{
protected:
    // Pins the clock to now() for each test, so ids and createdAt can be compared with now().
    PinnedClock clock { now() };
};

} // namespace

TEST_F(DebitVerticalStrategyTest, TheWorkedCallSpread)
{
    const CallSpreadCase c;
    // Arguments run sold first, then bought: 3.10 less 1.05 gives the 2.05 debit.
    const auto checks = c.strategy.getMainValues(c.call105, c.call100, filter());
    ASSERT_TRUE(checks);
    EXPECT_DOUBLE_EQ(checks->premium, 2.05);
    EXPECT_TRUE(checks->premiumOk); // 205 against 500
    EXPECT_TRUE(checks->maxDebitOk); // 500 against 1000
    // The target 101.6 stays below the sold strike: 160 - 205 = -45 a contract.
    EXPECT_FALSE(checks->marginToReturnOk);
    EXPECT_FALSE(checks->expectedPriceAboveBreakeven); // 102.05 against 101.20
    // The breakevens are the price of 100 plus and minus the debit, 102.05 and 97.95. Without
    // volatility the range is 1.2 either side of the mid.
    EXPECT_DOUBLE_EQ(checks->breakEvenUp, 102.05);
    EXPECT_DOUBLE_EQ(checks->breakEvenDown, 97.95);
    EXPECT_DOUBLE_EQ(checks->expectedMoveDown, 98.8);
    EXPECT_DOUBLE_EQ(checks->expectedMoveUp, 101.2);
    // allOk fails with the return and breakeven checks, even though both debit checks pass.
    EXPECT_FALSE(checks->allOk);

    // With the legs' implied volatilities (mean 0.25) the range is the market's move over the 40 days:
    // 100 × 0.25 × √(40 / 365) × 1.2816 = 10.61 either side, which reaches the breakeven.
    Option boughtQuote = c.call100, soldQuote = c.call105;
    boughtQuote.iv = 0.2;
    soldQuote.iv = 0.3;
    const auto priced = c.strategy.getMainValues(soldQuote, boughtQuote, filter());
    ASSERT_TRUE(priced);
    EXPECT_NEAR(priced->expectedMoveUp, 110.606, 1e-3);
    EXPECT_NEAR(priced->expectedMoveDown, 89.394, 1e-3);
    EXPECT_TRUE(priced->expectedPriceAboveBreakeven);

    // The search hands over both calls; the K105 call finds no call further out.
    const auto trades = c.strategy.findTrades(filter());
    ASSERT_EQ(trades.size(), 1u);
    const Trade &trade = trades[0];
    const QString stamp = QString::number(now().millisecondsSinceEpoch()) + "_1";
    EXPECT_EQ(trade.id, "ACME_DEBIT_CALL_SPREAD_" + stamp);
    EXPECT_EQ(trade.type, TradeType::MULTI_LEG);
    EXPECT_EQ(trade.strategyType, "DEBIT_CALL_SPREAD");
    ASSERT_EQ(trade.legs.size(), 2);
    const TradeLegV2 &bought = trade.legs[0];
    const TradeLegV2 &sold = trade.legs[1];
    EXPECT_EQ(bought.id, "ACME_DEBIT_CALL_SPREAD_long_" + stamp);
    EXPECT_EQ(bought.action, LegAction::BUY);
    EXPECT_EQ(bought.optionType, "CALL");
    EXPECT_EQ(bought.strike, 100.0);
    EXPECT_DOUBLE_EQ(*bought.premium, 3.1);
    EXPECT_EQ(bought.option->optionId, c.call100.optionId);
    EXPECT_EQ(sold.id, "ACME_DEBIT_CALL_SPREAD_short_" + stamp);
    EXPECT_EQ(sold.action, LegAction::SELL);
    EXPECT_EQ(sold.strike, 105.0);
    EXPECT_DOUBLE_EQ(*sold.premium, 1.05);
    EXPECT_EQ(sold.expiration, DateTime::fromMilliseconds(c.expiration * 1000, false));

    // Maximum profit is the width less the debit, 5 - 2.05 = 2.95, and maximum loss is the debit.
    // 2.95 / 2.05 ≈ 1.439 is the profit-to-debit ratio.
    EXPECT_DOUBLE_EQ(trade.entryPrice, 2.05);
    EXPECT_DOUBLE_EQ(*trade.maxProfit, 2.95);
    EXPECT_DOUBLE_EQ(*trade.maxLoss, 2.05);
    EXPECT_DOUBLE_EQ(*trade.breakEvenPrice, 102.05);
    EXPECT_EQ(trade.breakEvenPrices, QList<double>({ *trade.breakEvenPrice }));
    EXPECT_EQ(trade.probabilityOfProfit, 50.0); // the K100 call lies nearest the breakeven
    EXPECT_NEAR(*trade.profitToDebitRatio, 1.439, 1e-3);
    EXPECT_DOUBLE_EQ(*trade.premiumToUnderlyingRatio, 0.0205);
    // A debit spread reports no margin, so the margin and its ratio are 0.
    EXPECT_EQ(trade.marginRequirement, 0.0);
    EXPECT_EQ(trade.marginToPremiumRatio, 0.0);
    // A 2.05 % rise: (1 - 0.205) × 0.5 × 40 / 365, in percent.
    EXPECT_NEAR(*trade.targetPriceMovePercentileUp, 4.35616, 1e-5);
    EXPECT_EQ(trade.targetPriceMovePercentileDown, 0.0);
    EXPECT_EQ(trade.isOK, false);
    // 5 (probability) + 0.87 (percentile) + 5.9 (premium of 2.05 % of the price); the sold leg makes the
    // trade count as short, and its margin ratio is 0.
    EXPECT_NEAR(*trade.tradeRating, 5 + 4.35616 / 100 * 20 + 5.9, 1e-5);
}

// The filter's maximum debit is per contract and its minimum return in percent.
TEST_F(DebitVerticalStrategyTest, LimitsArePerContractAndInPercent)
{
    const NarrowSpreadCase c("call");
    StrategyFilterOption limits = c.oneDollarWide;
    // The 1-wide call spread costs 0.75, or 75 a contract. Its estimate is the maximum profit of
    // 25 because the 101.6 target passes the 101 strike, so 25 / 75 = 33.3 %.
    const auto checks = c.strategy.getMainValues(c.sold, c.bought, limits);
    ASSERT_TRUE(checks);
    EXPECT_DOUBLE_EQ(checks->premium, 0.75);
    EXPECT_TRUE(checks->marginToReturnOk); // 33.3 % against 30
    EXPECT_TRUE(checks->expectedPriceAboveBreakeven); // 100.75 against 101.20
    EXPECT_TRUE(checks->allOk);

    // A maxNetDebit of 75 against the 75 debit fails premiumOk, while 76 passes.
    limits.maxNetDebit = 75;
    EXPECT_FALSE(c.strategy.getMainValues(c.sold, c.bought, limits)->premiumOk);
    limits.maxNetDebit = 76;
    EXPECT_TRUE(c.strategy.getMainValues(c.sold, c.bought, limits)->premiumOk);
    limits.minMarginToReturnPercentage = 34;
    EXPECT_FALSE(c.strategy.getMainValues(c.sold, c.bought, limits)->marginToReturnOk);
    limits.minMarginToReturnPercentage = 33;
    EXPECT_TRUE(c.strategy.getMainValues(c.sold, c.bought, limits)->marginToReturnOk);
}

// A put spread aims at the quoted mid less 1.6 % of the price.
TEST_F(DebitVerticalStrategyTest, APutSpreadEstimatesItsProfitAtTheMirroredTarget)
{
    // The target 98.4 passes the sold K99 put: the maximum profit, 25 a contract for 75.
    const NarrowSpreadCase narrow("put");
    StrategyFilterOption limits = narrow.oneDollarWide;
    // The put mirrors the call: the target 100 - 1.6 = 98.4 lies beyond the sold 99 strike, so the
    // return is again 25 / 75.
    limits.minMarginToReturnPercentage = 33;
    EXPECT_TRUE(narrow.strategy.getMainValues(narrow.sold, narrow.bought, limits)->marginToReturnOk);
    limits.minMarginToReturnPercentage = 34;
    EXPECT_FALSE(narrow.strategy.getMainValues(narrow.sold, narrow.bought, limits)->marginToReturnOk);

    // Short of the sold K95 put: (100 - 98.4) × 100 - 205 = -45 a contract, -21.95 %.
    const int64_t expiration = expirationIn(40);
    const Option put100 = option({ "put", 100, 3.00, 3.20, -0.50 }, expiration);
    const Option put95 = option({ "put", 95, 1.00, 1.10, -0.30 }, expiration);
    const auto strategy = debitSpread("put", chain(company(100), { put95, put100 }));
    StrategyFilterOption floor = filter();
    // A negative minimum acts as a floor: -22 admits the -21.95 % return and -21.9 does not.
    floor.minMarginToReturnPercentage = -22;
    EXPECT_TRUE(strategy.getMainValues(put95, put100, floor)->marginToReturnOk);
    floor.minMarginToReturnPercentage = -21.9;
    EXPECT_FALSE(strategy.getMainValues(put95, put100, floor)->marginToReturnOk);
}

TEST_F(DebitVerticalStrategyTest, TheBoughtOptionLiesAtOrBeyondThePrice)
{
    const int64_t expiration = expirationIn(40);
    // A call's bought strike must be at least the price and a put's at most it. Strike 100 passes
    // on both sides; the 99 call and the 101 put do not.
    const struct {
        const char *side;
        double strike;
        bool offered;
    } cases[] = { { "call", 99, false }, { "call", 100, true }, { "put", 101, false }, { "put", 100, true } };
    for (const auto &c : cases) {
        const bool isCall = std::string_view(c.side) == "call";
        const Option bought = option({ c.side, c.strike, 3.00, 3.20, isCall ? 0.5 : -0.5 }, expiration);
        // Each sold partner sits 5 further out, a width the default filter pairs.
        const Option sold
            = option({ c.side, c.strike + (isCall ? 5 : -5), 1.00, 1.10, isCall ? 0.3 : -0.3 }, expiration);
        const auto strategy = debitSpread(c.side, chain(company(100), { bought, sold }));
        EXPECT_EQ(strategy.generateTradeIfAny(bought, filter()).size(), c.offered ? 1u : 0u)
            << c.side << " " << c.strike;
    }
}

TEST_F(DebitVerticalStrategyTest, PartnersAndWidth)
{
    const int64_t expiration = expirationIn(40);
    const Option bought = option({ "call", 100, 3.00, 3.20, 0.50 }, expiration);
    // Against the bought 100 call only partners 5 and 10 above pair. The 95 and 100 are not
    // further out, and 104.5 and 110.5 fall outside the widths.
    const auto soldAt = [expiration](double strike) { return option({ "call", strike, 1.00, 1.10, 0.3 }, expiration); };
    const auto strategy = debitSpread("call",
        chain(
            company(100), { soldAt(95), bought, soldAt(100), soldAt(104.5), soldAt(105), soldAt(110), soldAt(110.5) }));
    const auto trades = strategy.generateTradeIfAny(bought, filter());
    EXPECT_EQ(soldStrikes(trades), (std::vector<double> { 105, 110 }));
    // Ten wide is 1000 a contract, not below the maximum margin of 1000.
    EXPECT_TRUE(strategy.getMainValues(soldAt(105), bought, filter())->maxDebitOk);
    // The 10-wide pair is still offered by generateTradeIfAny, as the 105 and 110 result shows,
    // even though its maxDebitOk fails.
    EXPECT_FALSE(strategy.getMainValues(soldAt(110), bought, filter())->maxDebitOk);
}

TEST_F(DebitVerticalStrategyTest, BothSidesOfTheMarketMustCostADebit)
{
    const CallSpreadCase c;
    // Each quote makes the spread cost nothing on one side of the market: a sold bid of 3.20 meets
    // the bought ask of 3.20, and a sold ask of 3.00 meets the bought bid of 3.00. Unlike the
    // credit spread, equality is rejected here.
    const Option soldBidAtBoughtAsk = option({ "call", 105, 3.20, 1.10, 0.3 }, c.expiration);
    const Option soldAskAtBoughtBid = option({ "call", 105, 1.00, 3.00, 0.3 }, c.expiration);
    EXPECT_FALSE(c.strategy.getMainValues(soldBidAtBoughtAsk, c.call100, filter()));
    EXPECT_FALSE(c.strategy.getMainValues(soldAskAtBoughtBid, c.call100, filter()));
}

TEST_F(DebitVerticalStrategyTest, StatisticsAndChecklistRows)
{
    const CallSpreadCase c;
    const Trade trade = c.strategy.generateTradeIfAny(c.call100, filter()).at(0);
    // Rows are per contract: 2.05 × 100 = 205 of debit and 2.95 × 100 = 295 of profit. The ratio
    // 1.439 shows as 1.44 % and the move chance of 4.35616 as 4.36 %.
    const std::vector<DisplayRow> expected = {
        { "Debit", "$205.00", RowColor::Green },
        { "💰 Potential Profit", "$295.00" },
        { "📉 Potential Loss", "$205.00" },
        { "💰 Upper Breakeven", "$102.05" },
        { "💰 Expected price range", "$98.80 - $101.20", RowColor::Default, rangeNote },
        { "🤞 Probability of price moving to winning strike", "4.36%", RowColor::Default, moveNote },
        { "🎰 Probability of Profit vs Probability of Loss",
            "50% vs 50%",
            RowColor::Default,
            QStringLiteral("Based on greeks") },
        { "🌈 Profit to Debit ratio", "1.44%", RowColor::Default, QStringLiteral("The higher, the better") },
    };
    EXPECT_EQ(c.strategy.tradeStats(trade), expected);

    // The checklist orders breakeven, debit, then return. The breakeven and return rows fail, as
    // getMainValues found.
    const std::vector<DisplayRow> failing = {
        { "Expected move does not reach breakeven", "🛑", RowColor::Default, std::nullopt, QString() },
        { "Premium is low enough", "✅", RowColor::Default, std::nullopt, QString() },
        { "Premium to Profit ratio is too low", "🛑", RowColor::Default, std::nullopt, QString() },
    };
    EXPECT_EQ(c.strategy.tradeDescription(trade, filter()), failing);
    // tradeDescriptionV2 gives the same rows for this trade.
    EXPECT_EQ(c.strategy.tradeDescriptionV2(trade, filter()), failing);
    StrategyFilterOption lowDebit = filter();
    lowDebit.maxNetDebit = 204; // the debit is 205 a contract
    EXPECT_EQ(c.strategy.tradeDescription(trade, lowDebit)[1].value, "🛑");

    const NarrowSpreadCase narrow("call");
    // The narrow spread passes all three checks, as its getMainValues did.
    const Trade good = narrow.strategy.generateTradeIfAny(narrow.bought, narrow.oneDollarWide).at(0);
    const std::vector<DisplayRow> passing = {
        { "Expected move is higher than breakeven", "✅", RowColor::Default, std::nullopt, QString() },
        { "Premium is low enough", "✅", RowColor::Default, std::nullopt, QString() },
        { "Premium to Profit ratio is high enough", "✅", RowColor::Default, std::nullopt, QString() },
    };
    EXPECT_EQ(narrow.strategy.tradeDescription(good, narrow.oneDollarWide), passing);

    // The screens' catalogue instance has no priced company: its checks run with a price of 0.
    const auto unpriced = StrategyCatalogue::withId("DEBIT_CALL_SPREAD")->tradeDescription(good, narrow.oneDollarWide);
    ASSERT_EQ(unpriced.size(), 3u);
    // With a price of 0 the breakeven and return rows turn to stop signs.
    EXPECT_EQ(unpriced[0].value, "🛑");
    EXPECT_EQ(unpriced[2].value, "🛑");
    // A put-side strategy gives no rows for a call trade.
    EXPECT_TRUE(debitSpread("put", OptionChain()).tradeDescription(good, filter()).empty());
}

TEST_F(DebitVerticalStrategyTest, APutSpreadsRows)
{
    const int64_t expiration = expirationIn(40);
    const Option put100 = option({ "put", 100, 3.00, 3.20, -0.50 }, expiration);
    const Option put95 = option({ "put", 95, 1.00, 1.10, -0.30 }, expiration);
    const auto strategy = debitSpread("put", chain(company(100), { put95, put100 }));
    // The bought put at 100 (mid 3.10) and the sold put at 95 (mid 1.05) make the same 2.05 debit.
    // Its lower breakeven of 100 - 2.05 = 97.95 takes the row where the call shows its upper one.
    const Trade trade = strategy.generateTradeIfAny(put100, filter()).at(0);
    EXPECT_EQ(trade.legs[0].optionType, "PUT");
    EXPECT_EQ(trade.legs[0].strike, 100.0);
    EXPECT_EQ(trade.probabilityOfProfit, 50.0);
    const auto rows = strategy.tradeStats(trade);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[3], DisplayRow("💰 Lower Breakeven", "$97.95"));
    EXPECT_EQ(rows[5].value, "4.36%"); // the chance of the fall
    EXPECT_EQ(strategy.tradeDescription(trade, filter())[0].title, "Expected move does not reach breakeven");
}

TEST_F(DebitVerticalStrategyTest, WithoutAQuotedMidEveryCallPassesAndPutsAreDropped)
{
    const int64_t expiration = expirationIn(40);
    const Option call90 = option({ "call", 90, 3.00, 3.20, 0.5 }, expiration);
    const Option call95 = option({ "call", 95, 1.00, 1.10, 0.3 }, expiration);
    // Without a quoted mid the price reads as 0, so the bought call at 90 lies above it and pairs;
    // its premium ratio is 0.
    const auto trades
        = debitSpread("call", chain(company({}, 100.0), { call90, call95 })).generateTradeIfAny(call90, filter());
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].premiumToUnderlyingRatio, 0.0);
    const Option put100 = option({ "put", 100, 3.00, 3.20, -0.5 }, expiration);
    const Option put95 = option({ "put", 95, 1.00, 1.10, -0.3 }, expiration);
    // A bought put at 100 lies above that 0 price, so it is dropped.
    EXPECT_TRUE(
        debitSpread("put", chain(company({}, 100.0), { put95, put100 })).generateTradeIfAny(put100, filter()).empty());
}

TEST_F(DebitVerticalStrategyTest, ReadableNames)
{
    // Names follow the side alone, and the catalogue's instance gives the same name.
    EXPECT_EQ(debitSpread("put", OptionChain()).getReadableName(), "Debit Vertical Put");
    EXPECT_EQ(debitSpread("call", OptionChain()).getReadableName(), "Debit Vertical Call");
    EXPECT_EQ(StrategyCatalogue::withId("DEBIT_PUT_SPREAD")->getReadableName(), "Debit Vertical Put");
}
