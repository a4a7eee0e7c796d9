/*
 * Checks CompanyVolatility: annualised volatility from closing prices and its monthly series built
 * from daily candles. The helpers make one candle per day and closes whose log returns alternate,
 * so expected values can be worked out by hand.
 */
#include "app/features/company/company_details/tabs/blocs/company_volatility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// One candle per day from `first`, closing at the given prices.
std::vector<Candle> daily(const DateTime &first, const std::vector<double> &closes)
{
    std::vector<Candle> candles;
    for (size_t i = 0; i < closes.size(); ++i) {
        Candle candle;
        candle.date = first.addDays(int64_t(i));
        candle.close = closes[i];
        candles.push_back(candle);
    }
    return candles;
}

// Closes whose log returns alternate +0.01 and -0.01, the first one up.
std::vector<double> alternating(size_t count)
{
    std::vector<double> closes { 100.0 };
    while (closes.size() < count)
        closes.push_back(closes.back() * std::exp(closes.size() % 2 ? 0.01 : -0.01));
    return closes;
}
} // namespace

TEST(CompanyVolatility, AnnualisesTheSampleDeviationOfLogReturns)
{
    // Flat closes give 0. Twenty-two alternating closes give eleven returns of +0.01 and ten of
    // -0.01, a sample deviation near 0.010235, and 0.010235 times the square root of 252 is about
    // 0.1625.
    EXPECT_EQ(CompanyVolatility::annualised(std::vector<double>(22, 50.0)), 0.0);
    const std::optional<double> swinging = CompanyVolatility::annualised(alternating(22));
    ASSERT_TRUE(swinging);
    EXPECT_NEAR(*swinging, 0.1625, 0.00005);
    // Two closes give a single return and no sample deviation; a zero close has no log return, so
    // again no value.
    EXPECT_FALSE(CompanyVolatility::annualised({ 10.0, 11.0 }));
    EXPECT_FALSE(CompanyVolatility::annualised({ 10.0, 0.0, 11.0 }));
}

TEST(CompanyVolatility, AMonthNeedsTwentyOneReturnsBeforeItsLastCandle)
{
    const DateTime march = DateTime::utc(2026, 3, 1);
    // Twenty-one closes give twenty returns before the last candle, one short, so March has no
    // point; the point is dated the first of the month.
    EXPECT_TRUE(CompanyVolatility::monthly(daily(march, alternating(21))).empty());

    const std::vector<CompanyVolatility::Point> points = CompanyVolatility::monthly(daily(march, alternating(22)));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].month, DateTime::utc(2026, 3, 1));
    EXPECT_NEAR(points[0].value, 0.1625, 0.00005);
}

TEST(CompanyVolatility, KeepsTheLastTwelveMonthsOldestFirst)
{
    // 400 days of candles, given newest first: thirteen or fourteen months, the first ones too short.
    std::vector<Candle> candles = daily(DateTime::utc(2025, 1, 10), std::vector<double>(400, 20.0));
    std::reverse(candles.begin(), candles.end());
    const std::vector<CompanyVolatility::Point> points = CompanyVolatility::monthly(candles);
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points.front().month, DateTime::utc(2025, 3, 1));
    EXPECT_EQ(points.back().month, DateTime::utc(2026, 2, 1));
    for (const CompanyVolatility::Point &point : points)
        EXPECT_EQ(point.value, 0.0);
}
