/*
 * Checks the price-jump scoring of CompanyTechnicalIndicators on companies built by one helper
 * that sets only the mid, the last price and the beta. Each expectation is a hand-worked number,
 * so a change to the scoring curve fails at a specific value.
 */
#include "app/utils/company_technical_indicators.h"

#include "app/models/company/company.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

// Arguments left out stay unset, so company(100) has a mid of 100, no last price and no beta.
Company company(std::optional<double> mid, std::optional<double> price = std::nullopt, std::optional<double> beta = {})
{
    const DateTime created = DateTime::utc(2026, 1, 1);
    Company result(QStringLiteral("ACME"), created, created, QStringLiteral("ACME"), QStringLiteral("Acme"));
    result.currentMid = mid;
    result.currentPrice = price;
    result.beta = beta;
    return result;
}

} // namespace

TEST(CompanyTechnicalIndicators, PercentileForPriceJumpFallsLinearlyWithTheMoveAgainstBeta)
{
    // At beta 2 a move of 8 counts as 4, and 0.5 - 0.3 = 0.2 fits a fall of 0.05 per unit of move
    // over beta; the move's sign does not matter.
    EXPECT_DOUBLE_EQ(CompanyTechnicalIndicators::percentileForPriceJump(company(100, {}, 2.0), -8.0), 0.3);
    EXPECT_DOUBLE_EQ(CompanyTechnicalIndicators::percentileForPriceJump(company(100, {}, 2.0), 8.0), 0.3);
    EXPECT_EQ(CompanyTechnicalIndicators::percentileForPriceJump(company(100), 0.0), 0.5);
    // A move over beta of 10 (20 at beta 2) or more (-35 at beta 2 is 17.5) stops at the floor of
    // 0 instead of going negative.
    EXPECT_EQ(CompanyTechnicalIndicators::percentileForPriceJump(company(100, {}, 2.0), 20.0), 0.0);
    EXPECT_EQ(CompanyTechnicalIndicators::percentileForPriceJump(company(100, {}, 2.0), -35.0), 0.0);
    // Moves that are not finite score 0, not the 0.5 of no move.
    EXPECT_EQ(CompanyTechnicalIndicators::percentileForPriceJump(company(100), std::nan("")), 0.0);
    EXPECT_EQ(
        CompanyTechnicalIndicators::percentileForPriceJump(company(100), -std::numeric_limits<double>::infinity()),
        0.0);
}

// A beta that cannot scale a move (0, below 0, not finite) counts as unset, that is as 1.
TEST(CompanyTechnicalIndicators, UnusableBetaCountsAsOne)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (const std::optional<double> beta :
        { std::optional<double>(), { 1.0 }, { 0.0 }, { -1.5 }, { inf }, { std::nan("") } }) {
        const Company subject = company(100, {}, beta);
        EXPECT_EQ(CompanyTechnicalIndicators::effectiveBeta(subject), 1.0);
        // Beta 1 and a move of 5 give 0.5 - 5 × 0.05 = 0.25, for every beta in the list.
        EXPECT_DOUBLE_EQ(CompanyTechnicalIndicators::percentileForPriceJump(subject, 5.0), 0.25);
    }
}

TEST(CompanyTechnicalIndicators, PriceJumpPercentileWeighsTheDaysLeft)
{
    EXPECT_EQ(CompanyTechnicalIndicators::priceJumpPercentileFor(company(100), 20, 90.0), 0.0);
    EXPECT_DOUBLE_EQ(CompanyTechnicalIndicators::priceJumpPercentileFor(company(100), 20, 95.0), 0.025);
    EXPECT_DOUBLE_EQ(CompanyTechnicalIndicators::priceJumpPercentileFor(company(100), 73, 105.0), 0.05);
    // The same move from 100 to 105 scores 0.05 over 73 days but the full 0.25 of a move of 5 over
    // 730 days.
    EXPECT_DOUBLE_EQ(CompanyTechnicalIndicators::priceJumpPercentileFor(company(100), 730, 105.0), 0.25);
    // The price falls back to the last price; without either there is no figure.
    EXPECT_DOUBLE_EQ(CompanyTechnicalIndicators::priceJumpPercentileFor(company({}, 100.0), 730, 105.0), 0.25);
    EXPECT_EQ(CompanyTechnicalIndicators::priceJumpPercentileFor(company({}), 730, 105.0), 0.0);
    // With both set, the mid is used before the last price.
    EXPECT_EQ(CompanyTechnicalIndicators::price(company(101.5, 99.0)), 101.5);
}
