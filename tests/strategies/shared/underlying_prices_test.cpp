/*
 * Checks the helpers that turn a company's quotes into the prices a strategy works from.
 * UnderlyingPrices::of yields a quoted mid and a reference price. expectedPriceRange centres a
 * band on the quoted mid and sizes it from the reference, a percentile, an optional volatility and
 * the days left. twoSidedNormalQuantile supplies the z factor, and legsVolatility averages the
 * legs' implied volatilities into that optional σ. The tests build companies and options with only
 * the fields these helpers read set.
 */
#include "app/strategies/shared/underlying_prices.h"

#include "app/models/company/company.h"
#include "app/models/trading/option/option_model.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace
{

// Only the two quotes vary between calls; the fixed creation date and names keep the built
// companies otherwise alike.
Company companyQuoted(std::optional<double> mid, std::optional<double> price)
{
    const DateTime created = DateTime::utc(2026, 1, 1);
    Company result(QStringLiteral("ACME"), created, created, QStringLiteral("ACME"), QStringLiteral("Acme"));
    result.currentMid = mid;
    result.currentPrice = price;
    return result;
}

} // namespace

TEST(UnderlyingPrices, QuotedMidHasNoFallbackWhileTheReferenceFallsBackToTheLastPrice)
{
    const auto both = UnderlyingPrices::of(companyQuoted(101.0, 99.0));
    EXPECT_EQ(both.quotedMid, 101.0);
    EXPECT_EQ(both.reference, 101.0);
    // Without a mid, quotedMid reads 0 rather than borrowing the last price of 99, while the
    // reference does take the 99.
    const auto lastOnly = UnderlyingPrices::of(companyQuoted({}, 99.0));
    EXPECT_EQ(lastOnly.quotedMid, 0.0);
    EXPECT_EQ(lastOnly.reference, 99.0);
    const auto none = UnderlyingPrices::of(companyQuoted({}, {}));
    EXPECT_EQ(none.quotedMid, 0.0);
    EXPECT_EQ(none.reference, 0.0);
}

// With the legs' volatility the half-width is the market's expected move over the days left at the
// percentile (price × σ × √(days / 365) × z); without one, 1.5 % of the price at N / 100.
TEST(UnderlyingPrices, ExpectedRangeFollowsTheVolatilityOverTheDaysLeft)
{
    // Mid and reference are equal, so the band's centre and the base of its width coincide at 100.
    const UnderlyingPrices hundred { 100.0, 100.0 };
    // The default row traced: 100 × 0.30 × √(40 / 365) × 1.2816 = 100 × 0.30 × 0.3310 × 1.2816 ≈
    // 12.727. A percentile of 0 or NaN uses z(1) = 0.01253 and gives 0.12447. Without volatility
    // the width is 1.5 × 80 / 100 = 1.2. Zero or negative days give no width at all.
    const struct {
        const char *name;
        UnderlyingPrices prices;
        double percentile;
        std::optional<double> volatility;
        int64_t days;
        double halfWidth;
    } cases[] = {
        { "default percentile", hundred, 80.0, 0.30, 40, 12.7274 },
        { "percentile truncated", hundred, 80.9, 0.30, 40, 12.7274 },
        { "median", hundred, 50.0, 0.30, 40, 6.6985 },
        { "percentile 0 held at 1", hundred, 0.0, 0.30, 40, 0.12447 },
        { "percentile 100 held at 99", hundred, 100.0, 0.30, 40, 25.5813 },
        { "not a number held at 1", hundred, std::nan(""), 0.30, 40, 0.12447 },
        { "a year", hundred, 80.0, 0.30, 365, 38.4465 },
        { "expiring today", hundred, 80.0, 0.30, 0, 0.0 },
        { "expired", hundred, 80.0, 0.30, -3, 0.0 },
        { "scales with the reference price", { 500.0, 500.0 }, 80.0, 0.20, 40, 42.4248 },
        { "without volatility", hundred, 80.0, std::nullopt, 40, 1.2 },
        { "without volatility, median", { 500.0, 500.0 }, 50.0, std::nullopt, 40, 3.75 },
        { "without volatility, percentile 0 held at 1", hundred, 0.0, std::nullopt, 40, 0.015 },
        { "without volatility, percentile 100 held at 99", hundred, 100.0, std::nullopt, 40, 1.485 },
        { "no price", { 0.0, 0.0 }, 80.0, 0.30, 40, 0.0 },
    };
    for (const auto &c : cases) {
        const PriceRange range = expectedPriceRange(c.prices, c.percentile, c.volatility, c.days);
        // Both sides are measured from quotedMid, so each row also shows that the band is
        // symmetric about it.
        EXPECT_NEAR(range.up - c.prices.quotedMid, c.halfWidth, 1e-4) << c.name;
        EXPECT_NEAR(c.prices.quotedMid - range.down, c.halfWidth, 1e-4) << c.name;
    }
}

// Centred on the quoted mid (0 without one) while the width follows the reference price.
TEST(UnderlyingPrices, ExpectedRangeIsCentredOnTheQuotedMid)
{
    // A quoted mid of 0 with a reference of 100 keeps the 12.7274 width but centres it on 0, so
    // the lower bound turns negative.
    const PriceRange range = expectedPriceRange({ 0.0, 100.0 }, 80.0, 0.30, 40);
    EXPECT_NEAR(range.down, -12.7274, 1e-4);
    EXPECT_NEAR(range.up, 12.7274, 1e-4);
    const PriceRange table = expectedPriceRange({ 100.0, 100.0 }, 80.0, 0.30, 40);
    EXPECT_NEAR(table.down, 87.2726, 1e-4);
    EXPECT_NEAR(table.up, 112.7274, 1e-4);
}

TEST(UnderlyingPrices, QuantilesOfTheStandardNormal)
{
    // The percentile is two-sided: 80 leaves 10 % in each tail, so the value is the standard
    // normal quantile at 0.9, and 95 gives the familiar 1.96.
    EXPECT_NEAR(twoSidedNormalQuantile(80), 1.2815515655446004, 1e-14);
    EXPECT_NEAR(twoSidedNormalQuantile(50), 0.6744897501960817, 1e-14);
    EXPECT_NEAR(twoSidedNormalQuantile(95), 1.959963984540054, 1e-14);
    EXPECT_NEAR(twoSidedNormalQuantile(99), 2.5758293035489004, 1e-13);
    EXPECT_NEAR(twoSidedNormalQuantile(1), 0.012533469508069276, 1e-14);
}

// Sigma is the mean of the legs' usable volatilities; a leg without one (0, negative, not finite, no
// option at all) does not count, and with none left there is no volatility.
TEST(UnderlyingPrices, LegsVolatilityIsTheMeanOfTheUsableOnes)
{
    // Builds an option with only its implied volatility set.
    const auto withIv = [](double iv) {
        Option option;
        option.iv = iv;
        return option;
    };
    const Option a = withIv(0.2), b = withIv(0.4), zero = withIv(0.0), negative = withIv(-0.3),
                 nan = withIv(std::nan("")), infinite = withIv(std::numeric_limits<double>::infinity());
    const Option *usable[] = { &a, &b };
    EXPECT_NEAR(*legsVolatility(usable), 0.3, 1e-15);
    // A null pointer is skipped like an unusable volatility; only 0.2 and 0.4 count, so the mean
    // stays 0.3.
    const Option *mixed[] = { &zero, &a, &nan, nullptr, &negative, &infinite, &b };
    EXPECT_NEAR(*legsVolatility(mixed), 0.3, 1e-15);
    const Option *none[] = { &zero, &negative, &nan, &infinite };
    EXPECT_FALSE(legsVolatility(none));
    // An empty span also yields no volatility rather than a mean over nothing.
    EXPECT_FALSE(legsVolatility(std::span<const Option *const>()));
}
