/*
 * Exercises ShortOptionStrategy on small fixture chains, with the clock pinned so that trade ids,
 * creation dates and expirations are predictable. The shortOption helper builds a strategy whose
 * chain is held behind a shared pointer to const. The tests cover one option's gates in
 * getMainValues, the candidate that generateTradeIfAny builds, the rows from tradeStats and
 * tradeDescription (also through catalogue instances), and findTrades, including copies searched
 * on worker threads. ShortPutCase supplies the K90 put on a price of 100 together with a filter
 * that lets it pass.
 */
#include "app/strategies/basic/short_option_strategy.h"
#include "app/strategies/shared/strategy_catalogue.h"

#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

#include <future>

using namespace StrategyFixtures;

namespace
{

// The id follows the side: "put" gives SHORT_PUT and any other side gives SHORT_CALL. The chain is
// moved into a shared pointer to const, so the caller's chain value is consumed.
ShortOptionStrategy shortOption(const char *side, OptionChain chain)
{
    StrategySettings settings;
    settings.id = QString::fromLatin1(side) == "put" ? QStringLiteral("SHORT_PUT") : QStringLiteral("SHORT_CALL");
    settings.isShort = true;
    settings.sideToCheck = QString::fromLatin1(side);
    settings.optionChain = std::make_shared<const OptionChain>(std::move(chain));
    return ShortOptionStrategy(settings);
}

// Put K90 mid 2.00 on S100: margin 1200, premium 200, margin to return 16.67 %. The K88 put near the
// breakeven has delta -0.15.
struct ShortPutCase {
    // Forty days out. Each test that builds a ShortPutCase gets a fresh expiration from the pinned
    // clock.
    int64_t expiration = expirationIn(40);
    Option put90 = option({ "put", 90, 1.95, 2.05, -0.22 }, expiration);
    // The K88 put sits at the breakeven 90 − 2 = 88. Its delta of −0.15 gives the probability of
    // profit 100 − 15 = 85 that later tests check.
    OptionChain options = chain(company(100), { option({ "put", 88, 1.2, 1.3, -0.15 }, expiration), put90 });
    // An immediately invoked lambda builds the filter from the defaults. A minimum return of 15 %
    // lets the 16.67 % through, and a maxMargin of 1300 lets the margin of 1200 through.
    StrategyFilterOption passing = [] {
        StrategyFilterOption result = filter();
        result.minMarginToReturnPercentage = 15;
        result.maxMargin = 1300;
        return result;
    }();
};

class ShortOptionStrategyTest : public testing::Test
{
protected:
    // Pinning the clock to now() is what lets the tests rebuild ids from
    // now().millisecondsSinceEpoch() and compare createdAt and entryDate exactly.
    PinnedClock clock { now() };
};

} // namespace

// The gates in their order: side of the price, safety distance, delta limit; then the search drops
// a low margin return and a low credit, while a high margin only makes the trade not OK.
TEST_F(ShortOptionStrategyTest, GatesOfOneOption)
{
    const int64_t expiration = expirationIn(40);
    const auto puts = shortOption("put", chain(company(100), {}));
    const auto calls = shortOption("call", chain(company(100), {}));
    // Each row below pairs a strategy with a quote and the expected verdict. With a safety share
    // of 0.1 on a price of 100, a put needs a strike at or below 90 and a call needs one at or
    // above 110.
    const StrategyFilterOption defaults = filter(); // minSafetyPercentage 0.1, minDelta 0.25
    const struct {
        const ShortOptionStrategy &strategy;
        Quote quote;
        bool passes;
    } cases[] = {
        { puts, { "put", 90, 1, 1.1, -0.22 }, true },
        { puts, { "put", 90.01, 1, 1.1, -0.22 }, false }, // closer than 10 %
        { puts, { "put", 101, 1, 1.1, -0.22 }, false }, // above the price
        { puts, { "put", 90, 1, 1.1, -0.26 }, false }, // beyond the delta limit
        { puts, { "put", 90, 1, 1.1, -0.25 }, true }, // the limit itself passes
        { calls, { "call", 110, 1, 1.1, 0.22 }, true },
        { calls, { "call", 109.99, 1, 1.1, 0.22 }, false },
        { calls, { "call", 99, 1, 1.1, 0.22 }, false },
    };
    // The streamed side, strike and delta name the row that failed.
    for (const auto &c : cases)
        EXPECT_EQ(c.strategy.getMainValues(option(c.quote, expiration), defaults).has_value(), c.passes)
            << c.quote.side << " " << c.quote.strike << " " << c.quote.delta;

    // Lowering minDelta to 0.2 moves the limit. An absolute delta of 0.22 now fails, while 0.2
    // still passes, so the limit is inclusive.
    StrategyFilterOption tight = defaults;
    tight.minDelta = 0.2;
    EXPECT_FALSE(puts.getMainValues(option({ "put", 90, 1, 1.1, -0.22 }, expiration), tight));
    EXPECT_TRUE(puts.getMainValues(option({ "put", 90, 1, 1.1, -0.2 }, expiration), tight));
}

TEST_F(ShortOptionStrategyTest, MarginReturnAndCreditDecideTheCandidate)
{
    const ShortPutCase c;
    const auto strategy = shortOption("put", c.options);
    const auto checks = strategy.getMainValues(c.put90, filter());
    ASSERT_TRUE(checks);
    EXPECT_DOUBLE_EQ(checks->marginRequirement, 1200);
    EXPECT_DOUBLE_EQ(checks->premium, 200);
    EXPECT_NEAR(checks->marginToReturn, 16.6667, 1e-4);
    // With filter() the margin of 1200 and the return of 16.67 % both miss, yet the premium of 200
    // passes.
    EXPECT_FALSE(checks->marginRequirementOk);
    EXPECT_FALSE(checks->marginToReturnOk);
    EXPECT_TRUE(checks->premiumOk);
    EXPECT_FALSE(checks->allOk);

    EXPECT_TRUE(strategy.generateTradeIfAny(c.put90, filter()).empty()); // 16.67 % against 30 %
    // A minNetCredit equal to the premium of 200 already drops the candidate, so the credit must
    // be strictly above the minimum.
    StrategyFilterOption lowCredit = c.passing;
    lowCredit.minNetCredit = 200;
    EXPECT_TRUE(strategy.generateTradeIfAny(c.put90, lowCredit).empty());

    const auto ok = strategy.generateTradeIfAny(c.put90, c.passing);
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_TRUE(*ok[0].isOK);
    // A maxMargin equal to the margin of 1200 keeps the candidate but marks it not OK, so the
    // margin must stay strictly below the maximum.
    StrategyFilterOption highMargin = c.passing;
    highMargin.maxMargin = 1200;
    const auto notOk = strategy.generateTradeIfAny(c.put90, highMargin);
    ASSERT_EQ(notOk.size(), 1u);
    EXPECT_FALSE(*notOk[0].isOK);
}

TEST_F(ShortOptionStrategyTest, TheCandidateTrade)
{
    const ShortPutCase c;
    const auto trades = shortOption("put", c.options).generateTradeIfAny(c.put90, c.passing);
    ASSERT_EQ(trades.size(), 1u);
    const Trade &trade = trades[0];
    // The suffix _1 is the sequence number of the first candidate built in this search.
    const QString stamp = QString::number(now().millisecondsSinceEpoch()) + "_1";
    EXPECT_EQ(trade.id, "ACME_SHORT_PUT_" + stamp);
    EXPECT_EQ(trade.createdAt, now());
    EXPECT_EQ(trade.entryDate, now());
    EXPECT_EQ(trade.userId, "");
    EXPECT_EQ(trade.ticker, "ACME");
    EXPECT_EQ(trade.type, TradeType::OPTION);
    EXPECT_EQ(trade.status, TradeStatus::OPEN);
    EXPECT_EQ(trade.privacy, TradePrivacy::PRIVATE);
    ASSERT_TRUE(trade.company);
    EXPECT_EQ(trade.company->currentMid, 100.0);
    EXPECT_FALSE(trade.strategyName.has_value());
    EXPECT_EQ(trade.strategyType, "SHORT_PUT");

    ASSERT_EQ(trade.legs.size(), 1);
    const TradeLegV2 &leg = trade.legs[0];
    // The leg id joins the side, the strike with one decimal and the expiration in seconds.
    EXPECT_EQ(leg.id, "short_put_90.0_" + QString::number(c.expiration));
    EXPECT_EQ(leg.action, LegAction::SELL);
    EXPECT_EQ(leg.quantity, 1);
    EXPECT_EQ(leg.optionType, "PUT");
    EXPECT_EQ(leg.strike, 90.0);
    // The fixture expiration is in seconds, so it is scaled to milliseconds before it is compared
    // with the leg's DateTime.
    EXPECT_EQ(leg.expiration, DateTime::fromMilliseconds(c.expiration * 1000, false));
    EXPECT_EQ(leg.premium, 2.0);
    ASSERT_TRUE(leg.option);
    EXPECT_EQ(leg.option->optionId, c.put90.optionId);

    EXPECT_EQ(trade.entryPrice, 2.0);
    EXPECT_EQ(trade.maxProfit, 2.0); // per share: $200.00 a contract
    EXPECT_FALSE(trade.maxLoss.has_value());
    EXPECT_EQ(trade.breakEvenPrice, 88.0);
    EXPECT_EQ(trade.breakEvenPrices, QList<double>({ 88.0 }));
    EXPECT_DOUBLE_EQ(*trade.probabilityOfProfit, 85.0); // the K88 put, nearest the breakeven
    // The fixture options carry no volatility, so the range is 1.2 % of 100 either side: 98.8 to
    // 101.2.
    EXPECT_DOUBLE_EQ(*trade.expectedMoveDown, 98.8);
    EXPECT_DOUBLE_EQ(*trade.expectedMoveUp, 101.2);
    EXPECT_EQ(trade.marginRequirement, 1200.0);
    EXPECT_NEAR(*trade.marginToPremiumRatio, 16.6667, 1e-4);
    EXPECT_EQ(trade.profitToDebitRatio, 0.0);
    EXPECT_DOUBLE_EQ(*trade.premiumToUnderlyingRatio, 0.02);
    EXPECT_FALSE(trade.targetPriceMovePercentileDown.has_value());
    // 8.5 (probability) + 6 (premium of 2 % of the price) + 6.67 (margin return) + 15 (OK).
    EXPECT_NEAR(*trade.tradeRating, 8.5 + 6.0 + 16.6667 / 50 * 20 + 15, 1e-3);
}

// With the option's implied volatility the range is the market's expected move over the days left:
// 100 × 0.3 × √(40 / 365) × 1.2816 = 12.73 either side at the default percentile, and the rows say so.
TEST_F(ShortOptionStrategyTest, ExpectedRangeFollowsTheOptionsVolatility)
{
    ShortPutCase c;
    // Only the copy handed to the strategy's checks gets the volatility. The chain in c.options
    // was built before this line and keeps its own copy.
    c.put90.iv = 0.3;
    const auto strategy = shortOption("put", c.options);
    const Trade trade = strategy.generateTradeIfAny(c.put90, c.passing).at(0);
    EXPECT_NEAR(*trade.expectedMoveDown, 87.273, 1e-3);
    EXPECT_NEAR(*trade.expectedMoveUp, 112.727, 1e-3);
    // Row 2 is the potential loss and row 4 is the expected range. The loss is (90 − 87.273) ×
    // 100.
    const auto rows = strategy.tradeStats(trade);
    // The loss if the price falls to the low end: 90 - 87.27.
    EXPECT_EQ(rows[2].subtitle, "Technically unlimited, but expect around $272.74");
    EXPECT_EQ(rows[4].value, "$87.27 - $112.73");
    EXPECT_EQ(rows[4].subtitle,
        "High probability of the underlying trading in the range above. Based on the options' implied volatility");
}

TEST_F(ShortOptionStrategyTest, StatisticsAndChecklistRows)
{
    const ShortPutCase c;
    const auto strategy = shortOption("put", c.options);
    const Trade trade = strategy.generateTradeIfAny(c.put90, c.passing).at(0);
    // The fixture's options carry no implied volatility.
    const QString rangeNote = "An estimate without volatility data: a fixed share of the price";
    // The credit is shown in red, the margin in whole dollars, and the return rounded to 17 %.
    const std::vector<DisplayRow> expected = {
        { "Credit", "$200.00", RowColor::Red },
        { "💰 Potential Profit", "$200.00" },
        { "📉 Potential Loss",
            "$∞",
            RowColor::Default,
            QStringLiteral("Technically unlimited, but expect around $0.00") },
        { "💰 Breakeven", "$88.00" },
        { "💰 Expected price range", "$98.80 - $101.20", RowColor::Default, rangeNote },
        { "🎰 Probability of Profit vs Probability of Loss",
            "85% vs 15%",
            RowColor::Default,
            QStringLiteral("Based on greeks") },
        { "🏦 Margin requirement", "$1200", RowColor::Default, QStringLiteral("The lower, the better") },
        { "🏦 Margin to Return ratio", "17%", RowColor::Default, QStringLiteral("The higher, the better") },
        { "🦋 Option Premium to Underlying Price Ratio",
            "2.000%",
            RowColor::Default,
            QStringLiteral("The lower, the better") },
    };
    EXPECT_EQ(strategy.tradeStats(trade), expected);

    const std::vector<DisplayRow> checklist = {
        { "Margin to Return", "✅", RowColor::Default, std::nullopt, QString() },
        { "Premium is high enough", "✅", RowColor::Default, std::nullopt, QString() },
        { "Margin Requirement is low enough", "✅", RowColor::Default, std::nullopt, QString() },
    };
    EXPECT_EQ(strategy.tradeDescription(trade, c.passing), checklist);
    // Under the default filter the margin return and the margin requirement fail, while the
    // premium row still passes.
    const auto strict = strategy.tradeDescription(trade, filter());
    ASSERT_EQ(strict.size(), 3u);
    EXPECT_EQ(strict[0].value, "🛑");
    EXPECT_EQ(strict[2].value, "🛑");

    // The screens describe a trade with a catalogue instance, whose chain has no priced company: every
    // put lies above the price 0, while a call's checks run with that 0.
    EXPECT_TRUE(StrategyCatalogue::withId("SHORT_PUT")->tradeDescription(trade, c.passing).empty());
    // The copy keeps the put trade's other fields; only its leg's option becomes a K110 call.
    Trade call = trade;
    call.legs[0].option = option({ "call", 110, 1.45, 1.55, 0.2 }, c.expiration);
    EXPECT_EQ(StrategyCatalogue::withId("SHORT_CALL")->tradeDescription(call, c.passing).size(), 3u);
    // The default fixture trade yields no checklist rows.
    EXPECT_TRUE(strategy.tradeDescription(StrategyFixtures::trade(), c.passing).empty());
}

TEST_F(ShortOptionStrategyTest, ACallsRowsTakeTheSideFromItsLeg)
{
    // A sold K110 call with an expected top of 112 expects a loss of (112 − 110) × 100 = $200.
    Trade call = trade({ leg(LegAction::SELL, "CALL", 110) }, 1.5);
    call.expectedMoveUp = 112;
    const auto rows = StrategyCatalogue::withId("COVERED_CALL")->tradeStats(call);
    EXPECT_EQ(rows[2].subtitle, "Technically unlimited, but expect around $200.00");
    EXPECT_EQ(rows[5].value, "-") << "no probability of profit";
    // Six rows here against nine for the short put above, which adds margin and margin-to-return
    // rows.
    EXPECT_EQ(rows.size(), 6u);
}

TEST_F(ShortOptionStrategyTest, WithoutAQuotedMidEveryPutIsAboveThePriceAndCallsPass)
{
    const int64_t expiration = expirationIn(40);
    const Option put = option({ "put", 90, 4.95, 5.05, -0.22 }, expiration);
    const Option call = option({ "call", 110, 4.95, 5.05, 0.22 }, expiration);
    // Without a quoted mid, the price used by the put checks is 0, so the K90 put counts as above
    // it. The other price of 100 is not used in its place.
    EXPECT_FALSE(shortOption("put", chain(company({}, 100.0), { put })).getMainValues(put, filter()));
    const auto calls = shortOption("call", chain(company({}), { call })).generateTradeIfAny(call, filter());
    ASSERT_EQ(calls.size(), 1u);
    // With a mid of 0 the premium ratio and both ends of the range come out as 0.
    EXPECT_EQ(calls[0].premiumToUnderlyingRatio, 0.0);
    EXPECT_EQ(calls[0].expectedMoveUp, 0.0);
    EXPECT_EQ(calls[0].expectedMoveDown, 0.0);
}

// Two candidates built in the same millisecond of one search get different ids.
TEST_F(ShortOptionStrategyTest, SearchFindsRatedCandidatesWithUniqueIds)
{
    const int64_t expiration = expirationIn(40);
    StrategyFilterOption loose = filter();
    // A 10 % minimum return admits both the K85 and the K88 puts.
    loose.minMarginToReturnPercentage = 10;
    const auto strategy = shortOption("put",
        chain(company(100),
            { option({ "put", 85, 1.45, 1.55, -0.2 }, expiration),
                option({ "put", 88, 1.95, 2.05, -0.24 }, expiration),
                option({ "put", 90, 2.95, 3.05, -0.3 }, expiration) }));
    const auto trades = strategy.findTrades(loose);
    ASSERT_EQ(trades.size(), 2u); // the K90 put is beyond the delta limit of 0.25
    // The search returns its candidates with the highest rating first.
    EXPECT_GE(*trades[0].tradeRating, *trades[1].tradeRating);
    // Each candidate takes the next sequence number, so ids stay distinct within one millisecond.
    EXPECT_NE(trades[0].id, trades[1].id);
    EXPECT_TRUE(trades[0].id.startsWith("ACME_SHORT_PUT_" + QString::number(now().millisecondsSinceEpoch()) + "_"));
}

// The search worker runs each kind on a thread of its own over its own copy of the chain.
TEST_F(ShortOptionStrategyTest, SearchesOnWorkerThreadsAgreeWithTheCallingThread)
{
    std::vector<Option> puts;
    // Strikes run from 60 to 90, with deltas from −0.2 down to −0.25, so every put stays within
    // the default delta limit.
    for (int strike = 60; strike <= 90; ++strike)
        puts.push_back(
            option({ "put", double(strike), strike / 40.0, strike / 40.0 + 0.1, -0.2 - (strike - 60) / 600.0 },
                expirationIn(40)));
    StrategyFilterOption loose = filter();
    loose.minMarginToReturnPercentage = 5;
    const auto strategy = shortOption("put", chain(company(100), puts));
    // The reference result comes from a search on the calling thread.
    const QStringList expected = tradeIds(strategy.findTrades(loose));
    ASSERT_EQ(expected.size(), 5);
    std::vector<std::future<QStringList>> searches;
    for (int i = 0; i < 4; ++i) {
        // Each task captures its own copy of the strategy and the filter by value, then repeats
        // the search 20 times. Matching ids after repeated runs show that each search numbers its
        // candidates from the start again.
        searches.push_back(std::async(std::launch::async, [copy = strategy, loose] {
            QStringList ids;
            for (int run = 0; run < 20; ++run)
                ids = tradeIds(copy.findTrades(loose));
            return ids;
        }));
    }
    for (auto &search : searches)
        EXPECT_EQ(search.get(), expected);
}
