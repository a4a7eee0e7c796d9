#include "app/strategies/shared/underlying_prices.h"

#include "app/models/company/company.h"

#include <gtest/gtest.h>

namespace
{

Company company(std::optional<double> mid, std::optional<double> price)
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
    const auto both = UnderlyingPrices::of(company(101.0, 99.0));
    EXPECT_EQ(both.quotedMid, 101.0);
    EXPECT_EQ(both.reference, 101.0);
    const auto lastOnly = UnderlyingPrices::of(company({}, 99.0));
    EXPECT_EQ(lastOnly.quotedMid, 0.0);
    EXPECT_EQ(lastOnly.reference, 99.0);
    const auto none = UnderlyingPrices::of(company({}, {}));
    EXPECT_EQ(none.quotedMid, 0.0);
    EXPECT_EQ(none.reference, 0.0);
}

// The half-width is a share of the price (1.2 % at the default percentile of 80), not a product of two
// prices.
TEST(UnderlyingPrices, ExpectedRangeIsAShareOfThePriceAroundTheQuotedMid)
{
    const struct {
        UnderlyingPrices prices;
        double percentile;
        double down, up;
    } cases[] = {
        { { 100.0, 100.0 }, 80.0, 98.8, 101.2 },
        { { 100.0, 100.0 }, 80.9, 98.8, 101.2 }, // the percentile is truncated
        { { 500.0, 500.0 }, 50.0, 496.25, 503.75 },
        { { 100.0, 100.0 }, 0.0, 100.0, 100.0 },
        { { 0.0, 0.0 }, 80.0, 0.0, 0.0 },
        { { 0.0, 100.0 }, 80.0, -1.2, 1.2 },
    };
    for (const auto &c : cases) {
        const PriceRange range = expectedPriceRange(c.prices, c.percentile);
        EXPECT_NEAR(range.down, c.down, 1e-9) << c.prices.quotedMid << " " << c.percentile;
        EXPECT_NEAR(range.up, c.up, 1e-9) << c.prices.quotedMid << " " << c.percentile;
    }
}
