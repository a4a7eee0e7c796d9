/*
 * Tests how TradeDetailsRows turns a trade into titled DetailRow lists (statistics, checklist,
 * points and company figures), plus its picture path and share text. Each test builds a Trade from
 * the StrategyFixtures helpers and usually passes it through TradeDetailsStrategy::of. of yields
 * nothing for a trade with neither a type nor a name, and then the fixed fallback rows are
 * expected. When it yields a strategy, the kind's own rows are expected. Results are compared by
 * title, value, subtitle and tone, so row order and formatting are both pinned down.
 */
#include "app/features/trading/blocs/trade_details_rows.h"
#include "app/features/trading/services/trade_details_service.h"
#include "app/strategies/basic/short_option_strategy.h"

#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

using namespace StrategyFixtures;

namespace
{
// Fixture whose only job is to hold the clock for each test, so the entry dates and day counts
// derived from expirationIn come out the same on every run.
class TradeDetailsRowsTest : public testing::Test
{
protected:
    // Built from now() once per test; the expected "Entry Date" and "Days to Expiration" values
    // below depend on time not moving during the test.
    PinnedClock clock { now() };
};

// Keeps the rows' order, so comparing the returned list checks both which rows appear and where
// they sit.
QStringList tradeRowsTitles(const QList<DetailRow> &rows)
{
    QStringList result;
    for (const DetailRow &row : rows)
        result << row.title;
    return result;
}

// Returns a pointer into rows, so it is valid only while that list lives, and nullptr when no row
// has the title; callers that write find(...)->value assume the row is there.
const DetailRow *find(const QList<DetailRow> &rows, const QString &title)
{
    for (const DetailRow &row : rows)
        if (row.title == title)
            return &row;
    return nullptr;
}

// A trade of no kind (neither type nor name), with legs priced at entry.
Trade tradeRowsPlainTrade()
{
    // Sells the 95 put for 1.5 and buys the 90 put for 0.5, a net 1.0 credit, which is $100 per
    // contract; CreditChecksOfACreditVerticalType relies on that figure.
    TradeLegV2 sold = leg(LegAction::SELL, "PUT", 95, expirationIn(20));
    sold.premium = 1.5;
    TradeLegV2 bought = leg(LegAction::BUY, "PUT", 90, expirationIn(20));
    bought.premium = 0.5;
    Trade trade = StrategyFixtures::trade({ sold, bought });
    // Clearing the type is what makes TradeDetailsStrategy::of return nothing, so the fallback
    // rows are exercised.
    trade.strategyType.reset();
    return trade;
}

// The demo journal's iron condor: legs with strikes and premiums but no quotes.
Trade journalCondor()
{
    QList<TradeLegV2> legs;
    // Each spec is one leg. The net credit is 2.45 + 2.2 - 1.1 - 0.75 = 2.8, the entry price
    // passed to trade() below.
    const struct {
        LegAction action;
        const char *type;
        double strike;
        double premium;
    } specs[] = { { LegAction::BUY, "PUT", 480, 1.1 },
        { LegAction::SELL, "PUT", 490, 2.45 },
        { LegAction::SELL, "CALL", 530, 2.2 },
        { LegAction::BUY, "CALL", 540, 0.75 } };
    // Every leg expires at the same 31-day date; the put-side query in the condor test depends on
    // that.
    for (const auto &spec : specs) {
        TradeLegV2 made = leg(spec.action, spec.type, spec.strike, expirationIn(31));
        // Gives each leg a distinct id such as "leg-480", which the condor test prints when a leg
        // lacks a quote.
        made.id = QStringLiteral("leg-%1").arg(spec.strike);
        made.premium = spec.premium;
        legs.append(made);
    }
    // The 2.8 matches the legs' net credit, so the stored figures and the leg premiums agree.
    Trade trade = StrategyFixtures::trade(legs, 2.8);
    trade.ticker = QStringLiteral("SPY");
    trade.userId = QStringLiteral("demo-user");
    trade.type = TradeType::MULTI_LEG;
    trade.strategyName = QStringLiteral("Short Iron Condor");
    trade.strategyType = QStringLiteral("SHORT_IRON_CONDOR");
    trade.maxProfit = 2.8;
    // 10-wide wings minus the 2.8 credit gives 7.2.
    trade.maxLoss = 7.2;
    // 490 - 2.8 = 487.2 on the put side and 530 + 2.8 = 532.8 on the call side.
    trade.breakEvenPrices = QList<double> { 487.2, 532.8 };
    trade.probabilityOfProfit = 63.9;
    // With no company loaded, this entry price becomes the built chain's current mid (checked as
    // 511.3 in the condor test).
    trade.underlyingPriceAtEntry = 511.3;
    trade.expectedMoveUp = 529.5;
    trade.expectedMoveDown = 493.1;
    trade.marginRequirement = 720.0;
    trade.marginToPremiumRatio = 38.9;
    return trade;
}
} // namespace

// Each value takes its largest step it reaches: at least 1e12 gives T, 1e9 gives B, 1e6 gives M
// and 1000 gives K, with two decimals. 999.99e9 stays in B, 999.5 takes no step, and a negative
// value takes no step at all (-5e6 prints in full).
TEST_F(TradeDetailsRowsTest, LargeNumbersTakeTheirStep)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        { 2.5e12, "$2.50T" },
        { 1e12, "$1.00T" },
        { 999.99e9, "$999.99B" },
        { 3.1e9, "$3.10B" },
        { 4e6, "$4.00M" },
        { 1000, "$1.00K" },
        { 999.5, "$999.50" },
        { -5e6, "$-5000000.00" },
    };
    // Streaming the input means a failing case names the value that produced the wrong text.
    for (const auto &c : cases)
        EXPECT_EQ(TradeDetailsRows::formatLargeNumber(c.value), QString::fromUtf8(c.text)) << c.value;
}

// The candidate is priced by its own company: the short put's statistics and its checklist are the
// kind's own rows, not the fixed ones.
TEST_F(TradeDetailsRowsTest, AShortPutCandidateShowsItsKindsRows)
{
    const int64_t expiration = expirationIn(40);
    StrategySettings settings;
    settings.id = QStringLiteral("SHORT_PUT");
    settings.isShort = true;
    settings.sideToCheck = QStringLiteral("put");
    // A chain priced at 100 holding two puts (88 and 90) with bid, ask and delta; the 90 put's mid
    // is (1.95 + 2.05) / 2 = 2.0.
    settings.optionChain = std::make_shared<const OptionChain>(chain(company(100),
        { option({ "put", 88, 1.2, 1.3, -0.15 }, expiration), option({ "put", 90, 1.95, 2.05, -0.22 }, expiration) }));
    // The filter's return floor of 15 % and margin cap of 1300 let exactly one candidate through,
    // which the ASSERT_EQ below requires before the rows are checked.
    StrategyFilterOption passing = filter();
    passing.minMarginToReturnPercentage = 15;
    passing.maxMargin = 1300;
    const std::vector<Trade> found = ShortOptionStrategy(settings).findTrades(passing);
    ASSERT_EQ(found.size(), 1u);
    const Trade &candidate = found.front();

    // No loaded company is given, so the strategy is priced from the candidate's own chain.
    const auto strategy = TradeDetailsStrategy::of(candidate, std::nullopt);
    ASSERT_TRUE(strategy);
    const QList<DetailRow> stats = TradeDetailsRows::tradeStats(candidate, strategy);
    EXPECT_EQ(tradeRowsTitles(stats),
        QStringList({ "Credit",
            "💰 Potential Profit",
            "📉 Potential Loss",
            "💰 Breakeven",
            "💰 Expected price range",
            "🎰 Probability of Profit vs Probability of Loss",
            "🏦 Margin requirement",
            "🏦 Margin to Return ratio",
            "🦋 Option Premium to Underlying Price Ratio" }));
    // The found put's mid of 2.0 times 100 shares gives $200.00.
    EXPECT_EQ(find(stats, "Credit")->value, "$200.00");

    const QList<DetailRow> checks = TradeDetailsRows::tradeDescription(candidate, strategy);
    EXPECT_EQ(tradeRowsTitles(checks),
        QStringList({ "Margin to Return", "Premium is high enough", "Margin Requirement is low enough" }));
    // Only the first points row is pinned; the rest belongs to the kind.
    EXPECT_EQ(tradeRowsTitles(TradeDetailsRows::tradePointsDescription(candidate, strategy)).first(), "Total points");
}

// The condor is described with quotes made from its legs' premiums and a priced company: its statistics
// and points are the kind's, and its checklist too once its strikes sit around the price (the kind's own
// gate), which without the legs' quotes it never could.
TEST_F(TradeDetailsRowsTest, AJournalIronCondorShowsTheCondorsOwnRows)
{
    const Trade condor = journalCondor();
    const auto atEntry = TradeDetailsStrategy::of(condor, std::nullopt);
    ASSERT_TRUE(atEntry);
    EXPECT_EQ(atEntry->strategy->optionChain().company.currentMid, 511.3); // the price at entry
    // Each leg must have been given an option quote built from its premium, otherwise the kind's
    // statistics could not be produced.
    for (const TradeLegV2 &leg : atEntry->trade.legs)
        ASSERT_TRUE(leg.option) << leg.id.toStdString();
    // The short call's quote mid equals its premium, 2.2, so quotes come straight from the leg
    // premiums.
    EXPECT_EQ(atEntry->trade.shortCallOption()->mid, 2.2);
    // Both put legs share the 31-day expiration, so the built chain holds two puts for it.
    EXPECT_EQ(atEntry->strategy->optionChain().optionsForExpirationAndSide(expirationIn(31), u"put").size(), 2u);

    const QList<DetailRow> stats = TradeDetailsRows::tradeStats(condor, atEntry);
    EXPECT_TRUE(find(stats, "💰 Potential Profit")) << tradeRowsTitles(stats).join(" | ").toStdString();
    // The fixed rows' "Max Profit" must not appear next to the kind's "Potential Profit".
    EXPECT_FALSE(find(stats, "Max Profit"));
    EXPECT_EQ(TradeDetailsRows::tradePointsDescription(condor, atEntry).first().title, "Total points");
    // 511.30 lies above the strikes' middle (510): the kind takes no position on such a condor.
    EXPECT_TRUE(find(TradeDetailsRows::tradeDescription(condor, atEntry), "Strategy"));

    // A loaded company's price wins over the price at entry; at 509 the condor is around the price.
    const auto now = TradeDetailsStrategy::of(condor, company(509.0));
    // 509 lies below the strikes' middle, (490 + 530) / 2 = 510, which is what opens the kind's
    // checklist below.
    EXPECT_EQ(now->strategy->optionChain().company.currentMid, 509.0);
    const QList<DetailRow> checks = TradeDetailsRows::tradeDescription(condor, now);
    EXPECT_EQ(tradeRowsTitles(checks),
        QStringList({ "Expected move is outside of the breakeven",
            "Margin to Return",
            "Margin is low enough",
            "Wings are far enough",
            "Price not expected to reach breakeaven" }));
    // The wings are each 10 points wide on both sides, and this check passes.
    EXPECT_EQ(find(checks, "Wings are far enough")->value, "✅");
    // A company built with an absent first figure and 505 as the second still prices the chain, at
    // 505.
    EXPECT_EQ(
        TradeDetailsStrategy::of(condor, company(std::nullopt, 505.0))->strategy->optionChain().company.currentMid,
        505.0);
}

TEST_F(TradeDetailsRowsTest, NoKindMeansNoStrategyAndAnUnknownKindAPlainOne)
{
    // Neither type nor name: no strategy at all.
    EXPECT_FALSE(TradeDetailsStrategy::of(tradeRowsPlainTrade(), std::nullopt));
    Trade empty = tradeRowsPlainTrade();
    // An empty type string counts as no kind, just like an absent one.
    empty.strategyType = QString();
    EXPECT_FALSE(TradeDetailsStrategy::of(empty, std::nullopt));
    Trade named = tradeRowsPlainTrade();
    named.strategyName = QStringLiteral("My Own Spread");
    // A name alone is enough for a strategy, but a plain one without a catalogue id.
    const auto plain = TradeDetailsStrategy::of(named, std::nullopt);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->strategy->id(), std::nullopt);
}

// A shared trade is built without legs, under its snake-case id: an id that names a credit structure reads
// "Credit" in the credit rows' colour, a debit one "Debit", and what the shared figures do not carry
// (break-evens, thresholds) reads "-", never $0.00.
TEST_F(TradeDetailsRowsTest, ASharedTradeReadsAsTheStructureItsIdNames)
{
    // Pairs a shared strategy id with the first row's expected title.
    struct Case {
        const char *id;
        const char *entry;
    };
    const Case cases[] = {
        { "iron_condor", "Credit" },
        { "bull_put_spread", "Credit" },
        { "bear_call_spread", "Credit" },
        { "cash_secured_put", "Credit" },
        { "short_strangle", "Credit" },
        { "short_straddle", "Credit" },
        { "short_put", "Credit" }, // the catalogue's short kinds, in the shared spelling
        { "credit_call_spread", "Credit" },
        { "short_iron_condor", "Credit" },
        { "covered_call", "Credit" },
        { "long_straddle", "Debit" },
        { "bull_call_spread", "Debit" },
        { "long_call", "Debit" },
    };
    for (const Case &c : cases) {
        // The shared price of 2.8 becomes $280.00 in the first row, 2.8 times 100; the trade comes
        // back without legs.
        const auto trade = TradeDetailsService::convertSharedTradeToTrade(SharedTrade::fromJson({ { "id", "s-1" },
            { "userId", "elena" },
            { "ticker", "SPY" },
            { "strategy", c.id },
            { "tradeData",
                { { "price", 2.8 }, { "maxProfit", 2.8 }, { "maxLoss", 7.2 }, { "probabilityOfProfit", 63.9 } } },
            { "isPublic", true } }));
        ASSERT_TRUE(trade) << c.id;
        const QList<DetailRow> stats
            = TradeDetailsRows::tradeStats(*trade, TradeDetailsStrategy::of(*trade, std::nullopt));
        ASSERT_FALSE(stats.isEmpty()) << c.id;
        // Credit ids expect RowTone::Loss and debit ids RowTone::Gain on the first row, and the
        // test checks exactly that pairing.
        const bool credit = QLatin1String(c.entry) == QLatin1String("Credit");
        EXPECT_EQ(
            stats.first(), (DetailRow { c.entry, "$280.00", std::nullopt, credit ? RowTone::Loss : RowTone::Gain }))
            << c.id;
        // Figures the shared record does not carry must not show up as a zero amount.
        for (const DetailRow &row : stats)
            EXPECT_NE(row.value, "$0.00") << c.id << ": " << row.title.toStdString();
        // Neither break-evens nor thresholds are in the shared tradeData, so both rows read "-".
        EXPECT_EQ(find(stats, "💰 Lower Breakeven")->value, "-") << c.id;
        EXPECT_EQ(find(stats, "💰 Upper threshold")->value, "-") << c.id;
    }
}

// The fixed rows read dollars per contract and percentages as they are stored.
TEST_F(TradeDetailsRowsTest, FallbackStatsOfATradeOfNoKind)
{
    // The net credit is 1.0 per share, so $100 per contract.
    Trade trade = tradeRowsPlainTrade();
    trade.probabilityOfProfit = 68;
    // A negative max profit reads "Unlimited", while the negative max loss of -3.5 reads as its
    // size, $350.00.
    trade.maxProfit = -1;
    trade.maxLoss = -3.5;
    trade.marginRequirement = 500;
    trade.breakEvenPrices = QList<double> { 94, 96.5 };
    // The commission is added to the entry: 100 + 1.30 = $101.30, shown per share as 1.013 rounded
    // to $1.01.
    trade.entryCommission = 1.3;
    // 68 is stored as a percentage and shown as "68.0%". The margin of 500 is shown as $500.00
    // without being multiplied by 100.
    const QList<DetailRow> rows = TradeDetailsRows::tradeStats(trade, TradeDetailsStrategy::of(trade, std::nullopt));
    const QList<DetailRow> expected {
        { "Credit", "$101.30", QStringLiteral("($1.01 x 100)"), RowTone::Gain },
        { "Max Profit", "Unlimited", std::nullopt, RowTone::Gain },
        { "Max Loss", "$350.00", std::nullopt, RowTone::Loss },
        { "Win Rate", "68.0%", QStringLiteral("Probability of profit"), RowTone::Default },
        { "Breakeven", "$94.00, $96.50", std::nullopt, RowTone::Default },
        { "Margin Required", "$500.00", std::nullopt, RowTone::Default },
    };
    EXPECT_EQ(rows, expected);

    // A single bought call has no kind, so fallbackStats is called directly.
    Trade bought = StrategyFixtures::trade({ leg(LegAction::BUY, "CALL", 100) });
    bought.strategyType.reset();
    bought.legs[0].premium = 2.0;
    // A single break-even price fills the last row when no list of break-evens is set.
    bought.breakEvenPrice = 102;
    const QList<DetailRow> debit = TradeDetailsRows::fallbackStats(bought);
    // A premium paid of 2.0 becomes a $200.00 debit with RowTone::Loss.
    EXPECT_EQ(debit.first(), (DetailRow { "Debit", "$200.00", QStringLiteral("($2.00 x 100)"), RowTone::Loss }));
    EXPECT_EQ(debit.last().value, "$102.00");
}

TEST_F(TradeDetailsRowsTest, CreditChecksOfACreditVerticalType)
{
    // The margin cases below are set against the fixture's $100 credit.
    Trade trade = tradeRowsPlainTrade(); // credit $100 per contract
    trade.strategyType = QStringLiteral("CREDIT_VERTICAL_PUT");
    const struct {
        std::optional<double> margin;
        const char *marginOk;
        const char *returnOk;
    } cases[] = {
        { std::nullopt, "✅", "🛑" },
        { 400, "✅", "✅" }, // 25 % return
        { 500, "✅", "🛑" }, // 20 % is not above
        { 1000.01, "🛑", "🛑" },
    };
    for (const auto &c : cases) {
        // The same trade is reused across cases, and only the margin changes between them.
        trade.marginRequirement = c.margin;
        const QList<DetailRow> rows
            = TradeDetailsRows::tradeDescription(trade, TradeDetailsStrategy::of(trade, std::nullopt));
        ASSERT_EQ(tradeRowsTitles(rows),
            QStringList({ "Credit is high enough", "Margin is low enough", "Margin to Return is high enough" }));
        // The $100 credit passes the credit check in every case.
        EXPECT_EQ(rows[0].value, "✅");
        EXPECT_EQ(rows[1].value, QString::fromUtf8(c.marginOk)) << c.margin.value_or(-1);
        EXPECT_EQ(rows[2].value, QString::fromUtf8(c.returnOk)) << c.margin.value_or(-1);
    }
}

TEST_F(TradeDetailsRowsTest, FallbackDescriptionAndPoints)
{
    Trade trade = tradeRowsPlainTrade();
    // expirationIn gives seconds, and fromMilliseconds wants milliseconds, hence the * 1000. The
    // legs then expire at 20 and 12 days, and the row reads 12.
    trade.legs[1].expiration = DateTime::fromMilliseconds(expirationIn(12) * 1000, false);
    // With no name set, the strategy reads as a "Vertical Spread" from its two put legs.
    EXPECT_EQ(TradeDetailsRows::fallbackDescription(trade),
        (QList<DetailRow> { { "Strategy", "Vertical Spread", QStringLiteral("Options strategy type") },
            { "Entry Date", "Mar 02, 2026" },
            { "Expiration", "3 weeks" },
            { "Days to Expiration", "12" } }));
    // A shared trade has no legs: no expiration and no days.
    Trade shared = trade;
    // Dropping the legs removes the days row, and the expiration reads "N/A".
    shared.legs.clear();
    EXPECT_EQ(tradeRowsTitles(TradeDetailsRows::fallbackDescription(shared)),
        QStringList({ "Strategy", "Entry Date", "Expiration" }));
    EXPECT_EQ(TradeDetailsRows::fallbackDescription(shared)[2].value, "N/A");

    // 6.25 is shown with one decimal as "6.3" and takes RowTone::Caution; 7 takes Gain and 4.9
    // takes Loss.
    trade.tradeRating = 6.25;
    trade.expectedMoveDown = 90;
    trade.expectedMoveUp = 110; // no price: no range
    trade.profitToDebitRatio = 0.5;
    // The stored 16.67 is shown as "16.7%", and the volatility fraction 0.234 as "23.4%".
    trade.marginToPremiumRatio = 16.67;
    trade.impliedVolatilityAtEntry = 0.234;
    EXPECT_EQ(TradeDetailsRows::fallbackPoints(trade),
        (QList<DetailRow> { { "Trade Rating", "6.3", QStringLiteral("Overall trade quality score"), RowTone::Caution },
            { "Profit/Debit Ratio", "0.50", QStringLiteral("Risk/reward ratio") },
            { "Return on Margin", "16.7%", QStringLiteral("Capital efficiency") },
            { "Implied Volatility", "23.4%", QStringLiteral("Market expectation of volatility") } }));
    // With a price at entry, the expected-move row appears as the second point and reads the two
    // moves as a range.
    trade.underlyingPriceAtEntry = 100;
    EXPECT_EQ(TradeDetailsRows::fallbackPoints(trade)[1].value, "$90.00 - $110.00");
    trade.tradeRating = 7;
    EXPECT_EQ(TradeDetailsRows::fallbackPoints(trade)[0].tone, RowTone::Gain);
    trade.tradeRating = 4.9;
    EXPECT_EQ(TradeDetailsRows::fallbackPoints(trade)[0].tone, RowTone::Loss);
}

TEST_F(TradeDetailsRowsTest, CompanyRowsEachOnlyWithTheirFields)
{
    // The second figure, 98, is the one shown as the current price.
    Company full = company(100, 98);
    // -1.234 is shown as "-1.23% today" and turns the price row to RowTone::Loss.
    full.changePercent = -1.234;
    full.beta = 1.2;
    // The market cap and the volume go through formatLargeNumber: 2.5e12 gives $2.50T and 45e6
    // gives $45.00M.
    full.marketCap = BigInt(2'500'000'000'000LL);
    full.volume = 45e6;
    full.sector = QStringLiteral("Technology");
    full.industry = QStringLiteral("Consumer Electronics");
    // Against the 98 price: (98 - 125) / 125 = -21.6 % from the high, and (98 - 80) / 80 = +22.5 %
    // from the low.
    full.fiftyTwoWeekLow = 80;
    full.fiftyTwoWeekHigh = 125;
    full.fiftyDayAverage = 95;
    full.twoHundredDayAverage = 90;
    // The bid and ask are 0.20 apart, shown as a spread of $0.20 and 0.20%.
    full.currentBid = 99.9;
    full.currentAsk = 100.1;
    full.exchange = QStringLiteral("NASDAQ");
    full.country = QStringLiteral("US");
    full.isSP500 = true;
    full.isDow30 = true;
    EXPECT_EQ(TradeDetailsRows::companyStats(full),
        (QList<DetailRow> { { "Current Price", "$98.00", QStringLiteral("-1.23% today"), RowTone::Loss },
            { "Beta", "1.20", QStringLiteral("Market volatility correlation") },
            { "Market Cap", "$2.50T" },
            { "Volume", "$45.00M", QStringLiteral("Daily trading volume") },
            { "Sector", "Technology", QStringLiteral("Consumer Electronics") },
            { "52 Week Range", "$80.00 - $125.00", QStringLiteral("Currently -21.6% from high, +22.5% from low") },
            { "Moving Averages", "50D: $95.00, 200D: $90.00" },
            { "Bid/Ask Spread", "$99.90 / $100.10", QStringLiteral("Spread: $0.20 (0.20%)") },
            { "Exchange", "NASDAQ", QStringLiteral("US") },
            { "Index Membership", "S&P 500, Dow 30" } }));

    // A company with no figures at all produces no rows, so the section can be left empty.
    Company bare = company(std::nullopt);
    EXPECT_TRUE(TradeDetailsRows::companyStats(bare).isEmpty());
    bare.fiftyTwoWeekLow = 80;
    bare.fiftyTwoWeekHigh = 125; // no price: both distances 0
    // The range row alone survives, and both distances read 0 when there is no price.
    EXPECT_EQ(TradeDetailsRows::companyStats(bare).first().subtitle, "Currently +0.0% from high, +0.0% from low");
}

TEST_F(TradeDetailsRowsTest, StrategyPictureByKindElseByDescription)
{
    const struct {
        std::optional<QString> type;
        std::optional<QString> name;
        const char *picture;
    } cases[] = {
        { QStringLiteral("SHORT_PUT"), std::nullopt, "SHORT_PUT" },
        { QString(), QStringLiteral("LONG_CALL"), "LONG_CALL" },
        // Ids that name no picture of ours fall back to the description.
        { std::nullopt, QStringLiteral("Iron Condor"), "IRON_CONDOR" },
        { QStringLiteral("iron_condor"), QStringLiteral("Iron Condor"), "IRON_CONDOR" },
        { QStringLiteral("cash_secured_put"), QStringLiteral("Cash Secured Put"), "default" },
        { std::nullopt, std::nullopt, "default" }, // "Vertical Spread" names no picture
    };
    for (const auto &c : cases) {
        Trade trade = tradeRowsPlainTrade();
        // The type is tried first, then the name; an id with no matching picture falls through to
        // the name, and then to "default".
        trade.strategyType = c.type;
        trade.strategyName = c.name;
        EXPECT_EQ(TradeDetailsRows::strategyImage(trade), QStringLiteral("assets/strategies/%1.png").arg(c.picture));
    }
    // A single sold put with no type; its generated description names no picture.
    Trade single = StrategyFixtures::trade({ leg(LegAction::SELL, "PUT", 90) });
    single.strategyType.reset();
    // "SELL 1 PUT" names no picture; words of the description do.
    EXPECT_EQ(TradeDetailsRows::strategyImage(single), "assets/strategies/default.png");
}

// Only a trade kept on the server has a page to link to.
TEST_F(TradeDetailsRowsTest, ShareTextLinksOnlyAServerTrade)
{
    // No userId on the trade, so there is no page to link and the text ends at the ticker.
    Trade candidate = tradeRowsPlainTrade();
    candidate.strategyName = QStringLiteral("Short Naked Put");
    EXPECT_EQ(TradeDetailsRows::shareText(candidate), "Check out this Short Naked Put trade on $ACME");
    Trade journal = candidate;
    // Setting a userId is what makes the trade count as kept on the server.
    journal.userId = QStringLiteral("u1");
    EXPECT_EQ(TradeDetailsRows::shareText(journal),
        "Check out this Short Naked Put trade on $ACME: " + journal.getShareUrl());
    // The share URL ends with the trade's id, which is "trade" in the fixture.
    EXPECT_TRUE(journal.getShareUrl().endsWith("/trade/trade"));
}
