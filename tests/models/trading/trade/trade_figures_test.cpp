/*
 * Tests the figures Trade derives from its legs and stored values: leg lookups by action and type,
 * expiration text and day counts, total cost, a strategy description, break-evens, figures for the
 * whole position, the best-trade rating and the share link. Each test starts from minimalTradeJson
 * through tradeWith and swaps in its own legs. PinnedClock and ScopedTimeZone fix the current time
 * and zone, so the time-based text is repeatable.
 */
#include "app/models/trading/trade/trade.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"
#include "support/scoped_time_zone.h"
#include "trade_test_data.h"

#include <gtest/gtest.h>

namespace
{
// A leg with no optionType stands for shares, which the descriptions below show as STOCK.
TradeLegV2 leg(const char *id,
    LegAction action,
    std::optional<QString> optionType,
    std::optional<double> strike = std::nullopt,
    int64_t quantity = 1)
{
    TradeLegV2 result(id, action, quantity);
    result.optionType = std::move(optionType);
    result.strike = strike;
    return result;
}

// Only the legs are replaced; every other field comes from the minimal trade JSON.
Trade tradeWith(QList<TradeLegV2> legs)
{
    Trade trade = Trade::fromJson(minimalTradeJson());
    trade.legs = std::move(legs);
    return trade;
}

} // namespace

TEST(TradeFigures, LegLookupsTakeTheFirstExactMatch)
{
    TradeLegV2 firstPut = leg("p1", LegAction::SELL, "PUT", 95);
    firstPut.expiration = DateTime::utc(2024, 4, 19);
    firstPut.option = Option();
    firstPut.option->optionId = "opt-p1";
    // Lookups need the exact action and the upper-case type, and the first match wins, so p1 is
    // the short put even though p2 follows it.
    const Trade trade = tradeWith({ leg("lc", LegAction::BUY, "call", 120),
        firstPut,
        leg("p2", LegAction::SELL, "PUT", 90),
        leg("c1", LegAction::SELL, "CALL"),
        leg("s", LegAction::BUY, std::nullopt, 100) });
    EXPECT_EQ(trade.shortPut()->id, "p1");
    EXPECT_EQ(trade.shortPutStrike(), 95.0);
    EXPECT_EQ(trade.shortPutExpiration(), DateTime::utc(2024, 4, 19));
    EXPECT_EQ(trade.shortPutOption()->optionId, "opt-p1");
    EXPECT_EQ(trade.longCall(), nullptr); // "call" is not "CALL"
    EXPECT_EQ(trade.longCallStrike(), 0.0);
    EXPECT_EQ(trade.shortCall()->id, "c1");
    // A matched leg without a strike reports 0.0, one without an expiration reports none, and one
    // without an option a null pointer.
    EXPECT_EQ(trade.shortCallStrike(), 0.0);
    EXPECT_FALSE(trade.shortCallExpiration());
    EXPECT_EQ(trade.shortCallOption(), nullptr);
    EXPECT_EQ(trade.longPut(), nullptr);
    EXPECT_TRUE(trade.isShort());
}

TEST(TradeFigures, ATradeWithoutLegs)
{
    const PinnedClock clock(DateTime::utc(2024, 3, 1));
    Trade trade = tradeWith({});
    trade.entryCommission = 0.65;
    trade.entryFees = 0.1;
    EXPECT_FALSE(trade.longCall() || trade.longPut() || trade.shortCall() || trade.shortPut());
    // Strikes of absent legs read as 0.0.
    EXPECT_EQ(trade.longPutStrike() + trade.shortCallStrike(), 0.0);
    EXPECT_FALSE(trade.isShort());
    EXPECT_FALSE(trade.maxExpiration());
    EXPECT_FALSE(trade.daysToExpiration());
    EXPECT_EQ(trade.getReadableExpirationDate(), "N/A");
    // With no legs the cost is only commission plus fees: 0.65 + 0.1 = 0.75.
    EXPECT_DOUBLE_EQ(trade.getTotalCost(), 0.75);
    EXPECT_EQ(trade.strategyDescription(), "Multi-leg Strategy");
    trade.strategyName = QString();
    EXPECT_EQ(trade.strategyDescription(), "");
}

TEST(TradeFigures, ReadableExpiration)
{
    const DateTime now = DateTime::utc(2025, 12, 2, 15);
    const PinnedClock clock(now);
    // Offsets are in microseconds: 3,600 seconds times 1,000,000.
    constexpr int64_t hour = 3'600'000'000;
    constexpr int64_t day = 24 * hour;
    struct Case {
        int64_t ahead; // microseconds
        const char *expected;
    };
    // Counts go by whole 24-hour periods from now, not calendar days, so 20 hours either way is
    // Today and 30 hours Tomorrow. From 2 days on the text is a day count, and negative counts
    // stay counts however far back. Weeks follow days divided by 7 rounded to nearest (10 days ≈
    // 1.43 gives 1, 11 days ≈ 1.57 gives 2), and from 30 days ahead a month/day/year date without
    // leading zeros replaces the count.
    const Case cases[] = {
        { 20 * hour, "Today" },
        { -20 * hour, "Today" },
        { 30 * hour, "Tomorrow" },
        { 2 * day, "2 days" },
        { 6 * day, "6 days" },
        { -3 * day, "-3 days" },
        { -40 * day, "-40 days" },
        { 7 * day, "1 weeks" },
        { 10 * day, "1 weeks" },
        { 11 * day, "2 weeks" },
        { 17 * day, "2 weeks" },
        { 18 * day, "3 weeks" },
        { 24 * day, "3 weeks" },
        { 25 * day, "4 weeks" },
        { 29 * day + 23 * hour, "4 weeks" },
        { 30 * day, "1/1/2026" },
        { 45 * day, "1/16/2026" },
        { 400 * day, "1/6/2027" },
        { 314 * day, "10/12/2026" },
    };
    for (const Case &c : cases) {
        TradeLegV2 single = leg("l", LegAction::SELL, "PUT");
        single.expiration = now.addMicroseconds(c.ahead);
        // The failure message gives the offset in hours.
        EXPECT_EQ(tradeWith({ single }).getReadableExpirationDate(), c.expected) << c.ahead / hour << " h";
    }
}

// The date is the expiration's own: a UTC time shows its UTC day, a local time its local day.
TEST(TradeFigures, ReadableExpirationDateIsTheExpirationsOwnDay)
{
    // A zone well ahead of UTC makes the UTC day and the local day differ for the same instant.
    const ScopedTimeZone tokyo("Asia/Tokyo");
    const PinnedClock clock(DateTime::utc(2025, 12, 2, 15));
    TradeLegV2 single = leg("l", LegAction::SELL, "PUT");
    single.expiration = DateTime::tryParse("2026-01-16T20:00:00.000Z"); // 17 January in Tokyo
    EXPECT_EQ(tradeWith({ single }).getReadableExpirationDate(), "1/16/2026");
    single.expiration = single.expiration->toLocal();
    EXPECT_EQ(tradeWith({ single }).getReadableExpirationDate(), "1/17/2026");
}

TEST(TradeFigures, ExpirationsOfSeveralLegs)
{
    const DateTime now = DateTime::utc(2024, 3, 1, 12);
    const PinnedClock clock(now);
    TradeLegV2 nearLeg = leg("near", LegAction::SELL, "PUT");
    nearLeg.expiration = now.addDays(3);
    TradeLegV2 farLeg = leg("far", LegAction::BUY, "PUT");
    farLeg.expiration = now.addDays(40);
    TradeLegV2 pastLeg = leg("past", LegAction::BUY, "CALL");
    pastLeg.expiration = now.addDays(-2);
    const Trade trade = tradeWith({ farLeg, leg("none", LegAction::BUY, "CALL"), pastLeg, nearLeg });
    // The latest expiration wins, and the leg without one is skipped.
    EXPECT_EQ(trade.maxExpiration(), now.addDays(40));
    // Days count to the nearest expiration still ahead, passing over the leg that expired two days
    // ago.
    EXPECT_EQ(trade.daysToExpiration(), 3);

    // Once every leg has expired there are no days left, while the text still counts back.
    const Trade expired = tradeWith({ pastLeg });
    EXPECT_FALSE(expired.daysToExpiration());
    EXPECT_EQ(expired.getReadableExpirationDate(), "-2 days");
}

TEST(TradeFigures, TotalCost)
{
    TradeLegV2 shortPut = leg("p", LegAction::SELL, "PUT", 95, 2);
    shortPut.premium = 1.5;
    Trade put = tradeWith({ shortPut });
    put.entryCommission = 0.65;
    // Premium 1.5 for 2 contracts at 100 shares each is 300, plus the 0.65 commission.
    EXPECT_DOUBLE_EQ(put.getTotalCost(), 300.65);

    TradeLegV2 sold = leg("s", LegAction::SELL, "PUT", 100);
    sold.premium = 2.0;
    TradeLegV2 bought = leg("b", LegAction::BUY, "PUT", 95);
    bought.premium = 0.5;
    Trade spread = tradeWith({ sold, bought, leg("free", LegAction::BUY, "CALL") });
    spread.entryCommission = 1.3;
    spread.entryFees = 0.2;
    // Sold premium minus bought, (2.0 − 0.5) × 100 = 150, plus 1.3 + 0.2 gives 151.5; the leg
    // without a premium adds nothing.
    EXPECT_DOUBLE_EQ(spread.getTotalCost(), 151.5);
}

TEST(TradeFigures, StrategyDescriptionFromTheLegs)
{
    struct Case {
        QList<TradeLegV2> legs;
        const char *expected;
    };
    // One leg reads as action, quantity and type, with STOCK for shares. With two legs, the same
    // type with opposite actions is a Vertical Spread and the same type with the same action a
    // Calendar Spread, while different types (shares counting as their own type) give
    // Strangle/Straddle. Three legs fall back to Multi-leg Strategy, and two puts with two calls
    // read Iron Condor/Butterfly.
    const Case cases[] = {
        { { leg("a", LegAction::BUY, std::nullopt, std::nullopt, 3) }, "BUY 3 STOCK" },
        { { leg("a", LegAction::BUY, "CALL") }, "BUY 1 CALL" },
        { { leg("a", LegAction::BUY, "CALL"), leg("b", LegAction::SELL, "CALL") }, "Vertical Spread" },
        { { leg("a", LegAction::SELL, "CALL"), leg("b", LegAction::SELL, "CALL") }, "Calendar Spread" },
        { { leg("a", LegAction::SELL, std::nullopt), leg("b", LegAction::BUY, std::nullopt) }, "Vertical Spread" },
        { { leg("a", LegAction::SELL, "PUT"), leg("b", LegAction::SELL, "CALL") }, "Strangle/Straddle" },
        { { leg("a", LegAction::SELL, "PUT"), leg("b", LegAction::SELL, std::nullopt) }, "Strangle/Straddle" },
        { { leg("a", LegAction::SELL, "PUT"), leg("b", LegAction::BUY, "PUT"), leg("c", LegAction::SELL, "CALL") },
            "Multi-leg Strategy" },
        { { leg("a", LegAction::SELL, "PUT"),
              leg("b", LegAction::BUY, "PUT"),
              leg("c", LegAction::SELL, "CALL"),
              leg("d", LegAction::BUY, "CALL") },
            "Iron Condor/Butterfly" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(tradeWith(c.legs).strategyDescription(), c.expected);
    Trade named = tradeWith(cases[0].legs);
    named.strategyName = "Covered Call";
    // A set strategy name takes the place of the text built from the legs.
    EXPECT_EQ(named.strategyDescription(), "Covered Call");
}

TEST(TradeFigures, BreakEvensProfitAndLoss)
{
    struct Case {
        std::optional<QList<double>> prices;
        std::optional<double> single;
        double up, down;
    };
    // A non-empty list gives its last price as the upper and its first as the lower break-even; an
    // empty or absent list falls back to the single price, and with neither both read 0.0.
    const Case cases[] = {
        { QList<double> { 95.0, 105.0 }, 99.0, 105.0, 95.0 },
        { QList<double> { 97.0 }, 99.0, 97.0, 97.0 },
        { QList<double> {}, 99.0, 99.0, 99.0 },
        { std::nullopt, 99.0, 99.0, 99.0 },
        { std::nullopt, std::nullopt, 0.0, 0.0 },
    };
    for (const Case &c : cases) {
        Trade trade = tradeWith({});
        trade.breakEvenPrices = c.prices;
        trade.breakEvenPrice = c.single;
        EXPECT_EQ(trade.getBreakEvenUp(), c.up);
        EXPECT_EQ(trade.getBreakEvenDown(), c.down);
    }
    Trade trade = tradeWith({});
    EXPECT_EQ(trade.potentialLoss(), 0.0);
    EXPECT_EQ(trade.potentialProfit(), 0.0);
    trade.maxLoss = -250.0;
    trade.maxProfit = 120.0;
    // The stored figures come back unchanged, the loss keeping its negative sign; unset, both read
    // 0.0.
    EXPECT_EQ(trade.potentialLoss(), -250.0);
    EXPECT_EQ(trade.potentialProfit(), 120.0);
}

namespace
{
// Every priced leg gets the same fixed expiration, so any mix of them has one expiration.
TradeLegV2 pricedLeg(LegAction action, const char *type, double strike, double premium, int64_t quantity = 1)
{
    TradeLegV2 result = leg("l", action, QString::fromLatin1(type), strike, quantity);
    result.premium = premium;
    result.expiration = DateTime::fromMicroseconds(int64_t(1'780'000'000) * 1'000'000, true);
    return result;
}
} // namespace

// What the trade carries comes first; without it the legs' payoff at their one expiration gives the
// break-evens exactly, and where it cannot there are none (never 0).
TEST(TradeFigures, KnownBreakEvensAreCarriedOrExactFromTheLegs)
{
    using enum LegAction;
    struct Case {
        const char *name;
        QList<TradeLegV2> legs;
        QList<double> expected;
    };
    // later expires 30 days after the others, making the calendar case; unpriced lacks a premium.
    TradeLegV2 later = pricedLeg(BUY, "PUT", 330, 1.6, 2);
    later.expiration = later.expiration->addDays(30);
    TradeLegV2 unpriced = pricedLeg(BUY, "PUT", 330, 1.6, 2);
    unpriced.premium.reset();
    // Worked values: the put spread takes in 3.05 − 1.6 = 1.45, so 335 − 1.45 = 333.55, with the
    // two-contract quantity changing nothing. The condor takes in 2.45 + 2.2 − 1.1 − 0.75 = 2.8,
    // giving 490 − 2.8 and 530 + 2.8, and the straddle pays 5.5, giving 100 ± 5.5. The spread that
    // cannot lose takes in 5, equal to its width of 100 − 95.
    const Case cases[] = {
        { "credit put spread of two contracts",
            { pricedLeg(SELL, "PUT", 335, 3.05, 2), pricedLeg(BUY, "PUT", 330, 1.6, 2) },
            { 333.55 } },
        { "long call", { pricedLeg(BUY, "CALL", 100, 4.1, 3) }, { 104.1 } },
        { "short put", { pricedLeg(SELL, "PUT", 175, 2.35) }, { 172.65 } },
        { "short iron condor",
            { pricedLeg(BUY, "PUT", 480, 1.1),
                pricedLeg(SELL, "PUT", 490, 2.45),
                pricedLeg(SELL, "CALL", 530, 2.2),
                pricedLeg(BUY, "CALL", 540, 0.75) },
            { 487.2, 532.8 } },
        { "long straddle", { pricedLeg(BUY, "PUT", 100, 3), pricedLeg(BUY, "CALL", 100, 2.5) }, { 94.5, 105.5 } },
        { "a spread that cannot lose has none", { pricedLeg(SELL, "PUT", 100, 6), pricedLeg(BUY, "PUT", 95, 1) }, {} },
        { "calendar: two expirations", { pricedLeg(SELL, "PUT", 335, 3.05, 2), later }, {} },
        { "a leg without premium", { pricedLeg(SELL, "PUT", 335, 3.05, 2), unpriced }, {} },
        { "shares", { leg("s", BUY, std::nullopt, 59.8, 100) }, {} },
        { "no legs (a shared trade)", {}, {} },
    };
    for (const Case &c : cases) {
        const QList<double> found = tradeWith(c.legs).knownBreakEvens();
        // ASSERT ends the case on a size mismatch, before the loop below could index past the end
        // of c.expected.
        ASSERT_EQ(found.size(), c.expected.size()) << c.name;
        for (qsizetype i = 0; i < found.size(); ++i)
            EXPECT_DOUBLE_EQ(found[i], c.expected[i]) << c.name;
    }

    Trade carried = tradeWith(cases[0].legs);
    // A carried single price replaces the break-even computed from the legs.
    carried.breakEvenPrice = 388.55;
    EXPECT_EQ(carried.knownBreakEvens(), QList<double> { 388.55 });
    carried.breakEvenPrices = QList<double> { 380.0, 390.0 };
    EXPECT_EQ(carried.knownBreakEvens(), (QList<double> { 380.0, 390.0 }));
    // Unlike getBreakEvenUp, which also reads 0.0 when nothing is known, knownBreakEvens returns a
    // carried 0.0 as a real price.
    carried.breakEvenPrice = 0.0;
    carried.breakEvenPrices.reset();
    EXPECT_EQ(carried.knownBreakEvens(), QList<double> { 0.0 }) << "a real 0 stays";
}

// Per-share figures count every contract (100 shares each) or, for a stock trade, every share.
TEST(TradeFigures, FiguresForTheWholePosition)
{
    struct Case {
        const char *name;
        std::optional<int64_t> quantity;
        QList<TradeLegV2> legs;
        TradeType type;
        int64_t units;
        double position; // of 1.45 a share
    };
    // Units come from the trade's quantity when above 0, else from the leg's quantity, else 1.
    // Options multiply the per-share figure by 100 per unit, 1.45 × 100 × 2 = 290, while a stock
    // trade multiplies by shares only, 1.45 × 100 shares = 145.
    const Case cases[] = {
        { "a candidate: one contract a leg",
            std::nullopt,
            { leg("a", LegAction::SELL, "PUT", 335) },
            TradeType::OPTION,
            1,
            145.0 },
        { "the trade's quantity", 2, { leg("a", LegAction::SELL, "PUT", 335, 2) }, TradeType::MULTI_LEG, 2, 290.0 },
        { "the legs' quantity",
            std::nullopt,
            { leg("a", LegAction::BUY, "CALL", 100, 3) },
            TradeType::OPTION,
            3,
            435.0 },
        { "no size known (a shared trade)", std::nullopt, {}, TradeType::MULTI_LEG, 1, 145.0 },
        { "a quantity of 0 says nothing",
            0,
            { leg("a", LegAction::BUY, "CALL", 100, 3) },
            TradeType::OPTION,
            3,
            435.0 },
        { "shares", 100, { leg("s", LegAction::BUY, std::nullopt, std::nullopt, 100) }, TradeType::STOCK, 100, 145.0 },
    };
    for (const Case &c : cases) {
        Trade trade = tradeWith(c.legs);
        trade.quantity = c.quantity;
        trade.type = c.type;
        EXPECT_EQ(trade.unitsHeld(), c.units) << c.name;
        EXPECT_DOUBLE_EQ(trade.forPosition(1.45), c.position) << c.name;
    }
}

TEST(TradeFigures, RatingOfAShortPut)
{
    Trade trade = tradeWith({ leg("p", LegAction::SELL, "PUT", 95) });
    trade.probabilityOfProfit = 80;
    trade.targetPriceMovePercentileDown = 60;
    trade.targetPriceMovePercentileUp = 90; // not used without a long call
    trade.premiumToUnderlyingRatio = 0.02;
    trade.marginToPremiumRatio = 25;
    trade.profitToDebitRatio = 3; // not used for a short trade
    trade.isOK = true;
    // Probability of profit 80 gives 8, the down percentile 60 gives 12, a premium ratio of 0.02
    // gives 6, a margin ratio of 25 gives 10 and isOK adds 15, so the points sum to 51.
    const Json rating = trade.getBestTradeRating();
    EXPECT_EQ(jsonKeys(rating),
        (std::vector<std::string> { "points",
            "rating",
            "probabilityOfProfitPoints",
            "bollingerPoints",
            "percentilePoints",
            "optionsPremium",
            "probabilityOfReachingTarget",
            "lockedFundsToProfit",
            "isOkPoints" }));
    EXPECT_DOUBLE_EQ(rating["probabilityOfProfitPoints"].get<double>(), 8);
    EXPECT_DOUBLE_EQ(rating["percentilePoints"].get<double>(), 12);
    EXPECT_DOUBLE_EQ(rating["optionsPremium"].get<double>(), 6);
    EXPECT_EQ(rating["probabilityOfReachingTarget"].get<double>(), 0);
    EXPECT_DOUBLE_EQ(rating["lockedFundsToProfit"].get<double>(), 10);
    EXPECT_EQ(rating["isOkPoints"].get<double>(), 15);
    EXPECT_EQ(rating["bollingerPoints"], 0.0);
    EXPECT_DOUBLE_EQ(rating["points"].get<double>(), 51);
    EXPECT_DOUBLE_EQ(rating["rating"].get<double>(), 51);

    // A rating stored with copyWith(42) replaces the rating value while the points stay 51; with
    // no stored rating the rating equals the points.
    const Json stored = trade.copyWith(42).getBestTradeRating();
    EXPECT_EQ(stored["rating"], 42.0);
    EXPECT_DOUBLE_EQ(stored["points"].get<double>(), 51);
}

TEST(TradeFigures, RatingOfALongCall)
{
    Trade trade = tradeWith({ leg("c", LegAction::BUY, "CALL", 105) });
    trade.targetPriceMovePercentileUp = 50;
    trade.targetPriceMovePercentileDown = 10;
    trade.profitToDebitRatio = 3;
    trade.marginToPremiumRatio = 25;
    // For a long call the up percentile 50 gives 10 points, reaching the target 7.5, and a
    // profit-to-debit ratio of 3 gives 20 under lockedFundsToProfit; the down percentile and the
    // margin ratio add nothing, giving 37.5.
    const Json rating = trade.getBestTradeRating();
    EXPECT_DOUBLE_EQ(rating["percentilePoints"].get<double>(), 10);
    EXPECT_DOUBLE_EQ(rating["probabilityOfReachingTarget"].get<double>(), 7.5);
    EXPECT_DOUBLE_EQ(rating["lockedFundsToProfit"].get<double>(), 20);
    EXPECT_DOUBLE_EQ(rating["points"].get<double>(), 37.5);
}

TEST(TradeFigures, RatingPartsAtTheirBounds)
{
    struct Case {
        const char *what;
        std::optional<double> premiumRatio, marginRatio, debitRatio, percentileDown;
        double optionsPremium, lockedFunds, percentilePoints;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The cases show each part held between 0 and its top. A premium ratio of 0.05 or below zero
    // earns 0, while 0.0001 earns 9.98. A margin ratio of 50 or 100 earns the top 20, and a
    // negative one earns 0. A down percentile of 100 earns 20, while −5 or NaN earns 0. Missing
    // figures score 0.
    const Case cases[] = {
        { "premium at 5 % earns nothing", 0.05, 100, std::nullopt, -5, 0, 20, 0 },
        { "tiny premium earns almost all", 0.0001, 50, std::nullopt, nan, 9.98, 20, 0 },
        { "nothing known", std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, 0, 0 },
        { "negative figures", -0.01, -3, std::nullopt, 100, 0, 0, 20 },
    };
    for (const Case &c : cases) {
        Trade shortTrade = tradeWith({ leg("p", LegAction::SELL, "PUT") });
        shortTrade.premiumToUnderlyingRatio = c.premiumRatio;
        shortTrade.marginToPremiumRatio = c.marginRatio;
        shortTrade.profitToDebitRatio = c.debitRatio;
        shortTrade.targetPriceMovePercentileDown = c.percentileDown;
        const Json rating = shortTrade.getBestTradeRating();
        // EXPECT_NEAR allows for floating-point rounding in values such as 9.98.
        EXPECT_NEAR(rating["optionsPremium"].get<double>(), c.optionsPremium, 1e-9) << c.what;
        EXPECT_NEAR(rating["lockedFundsToProfit"].get<double>(), c.lockedFunds, 1e-9) << c.what;
        EXPECT_NEAR(rating["percentilePoints"].get<double>(), c.percentilePoints, 1e-9) << c.what;
    }
    // A rating of 0 counts as none: the points stand in.
    Trade unrated = tradeWith({});
    // A stored rating of 0 is treated as none, so the rating falls back to the points, here only
    // the 15 from isOK since there are no legs to score.
    unrated.tradeRating = 0;
    unrated.isOK = true;
    EXPECT_EQ(unrated.getBestTradeRating()["rating"], 15.0);
}

TEST(TradeFigures, ShareUrlUsesTheWebAppSetting)
{
    const Trade trade = tradeWith({});
    // Without the environment setting the link uses the built-in web app address, followed by
    // /trade/ and the trade's id.
    EXPECT_EQ(trade.getShareUrl(), "https://app.orvantis.invalid/trade/t1");
    qputenv("ORVANTIS_WEB_APP_URL", "https://web.example.com");
    EXPECT_EQ(trade.getShareUrl(), "https://web.example.com/trade/t1");
    // Clears the setting so later tests see the default; the EXPECT checks above do not stop the
    // test, so this line runs even when one fails.
    qunsetenv("ORVANTIS_WEB_APP_URL");
}
