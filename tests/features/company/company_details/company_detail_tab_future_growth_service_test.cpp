/*
 * Checks CompanyDetailTabFutureGrowthService through its shared instance, with the clock pinned to
 * mid-June 2026 so that estimates placed a number of years from now fall in known years and
 * windows. It covers the future return on equity, the expected income, the three-year growth sums
 * and their bars, the EPS and earnings/revenue series, and the sorting of analyst coverage.
 */
#include "app/features/company/company_details/tabs/services/company_detail_tab_future_growth_service.h"

#include "support/pinned_clock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QVariantMap>
#include <optional>

namespace
{
using Figure = std::optional<double>;
const DateTime futureGrowthNow = DateTime::local(2026, 6, 15, 12);

// An estimate reported `years` from the pinned now (negative: in the past).
AnalystEstimate estimate(double years, Figure revenue = std::nullopt, Figure netIncome = std::nullopt)
{
    AnalystEstimate e;
    // Years become whole days at 365 a year, truncated. For example, 2.5 becomes 912 days, in
    // mid-December 2028, and -1 lands on 15 June 2025.
    e.reportDate = futureGrowthNow.addDays(int64_t(years * 365));
    e.revenueEstimated = revenue;
    e.netIncomeEstimated = netIncome;
    return e;
}

AnalystEstimate epsEstimate(double years, Figure eps, Figure high = std::nullopt, Figure low = std::nullopt)
{
    AnalystEstimate e = estimate(years);
    e.epsEstimated = eps;
    e.epsHigh = high;
    e.epsLow = low;
    return e;
}

BalanceSheet assetsSheet(Figure assets, Figure liabilities)
{
    BalanceSheet s;
    s.totalAssets = assets;
    s.totalLiabilities = liabilities;
    return s;
}

CompanyDetailTabFutureGrowthService &futureGrowthService()
{
    return CompanyDetailTabFutureGrowthService::instance();
}

QStringList namesOf(const QList<ForecastPoint> &points)
{
    QStringList names;
    for (const ForecastPoint &p : points)
        names.append(p.name + u'=' + QString::number(p.value) + u'@' + QString::number(p.date.year()));
    return names;
}
} // namespace

TEST(FutureGrowthService, FutureReturnOnEquityOfTheLatestSheetAndTheIncomeTwoToThreeYearsAhead)
{
    PinnedClock clock(futureGrowthNow);
    // Equity is assets 500 minus liabilities 300 = 200. The income of 40 from the estimate 2.5
    // years ahead gives 40 / 200 = 20, a percentage.
    const FutureReturnOnEquity roe = futureGrowthService().calculateFutureReturnOnEquity(
        assetsSheet(500, 300), { estimate(2.5, std::nullopt, 40) });
    EXPECT_EQ(roe.roe, (GroupComparison { .company = 20 }));
    EXPECT_EQ(roe.shareholdersEquity, (GroupComparison { .company = 200 }));
    EXPECT_EQ(roe.expectedIncome, (GroupComparison { .company = 40 }));
    // The groups have no source: absent, never 0.
    EXPECT_FALSE(roe.roe.industry || roe.roe.sector || roe.roe.market);

    // Without a assetsSheet there is no equity, so no return whatever the income.
    const FutureReturnOnEquity none
        = futureGrowthService().calculateFutureReturnOnEquity(std::nullopt, { estimate(2.5, 0, 40) });
    // With no sheet the return is 0, even though the income of 40 is still found.
    EXPECT_EQ(none.roe.company, 0);
    EXPECT_EQ(none.expectedIncome.company, 40);
}

TEST(FutureGrowthService, ExpectedIncomeIsTheLastEstimateInsideTheWindow)
{
    PinnedClock clock(futureGrowthNow);
    // Each case lists estimates and the expected income; 2.2 and 2.8 years fall inside the window,
    // while 1.5 and 3.5 fall outside.
    const struct {
        const char *name;
        QList<AnalystEstimate> estimates;
        double income;
    } cases[] = {
        { "latest first: the earlier report wins",
            { estimate(2.8, std::nullopt, 20), estimate(2.2, std::nullopt, 10) },
            10 },
        { "outside the window only", { estimate(3.5, std::nullopt, 30), estimate(1.5, std::nullopt, 5) }, 0 },
        { "inside without a figure changes nothing", { estimate(2.8, std::nullopt, 20), estimate(2.2) }, 20 },
        { "none", {}, 0 },
    };
    // The last estimate in list order that has an income inside the window wins. So 2.8 then 2.2
    // gives 10, an inside estimate without income leaves 20, and nothing in the window gives 0.
    for (const auto &c : cases)
        EXPECT_EQ(futureGrowthService().expectedFutureIncome(c.estimates), c.income) << c.name;
}

TEST(FutureGrowthService, CompanyVsOthersSumsTheComingThreeYears)
{
    PinnedClock clock(futureGrowthNow);
    const CompanyVsOthersGrowth growth = futureGrowthService().calculateCompanyVsOthersGrowth(
        { estimate(4, 1000, 100), estimate(2, 50, 5), estimate(0.5, 100), estimate(-1, 70, 7) });
    EXPECT_EQ(growth.revenue.company, 150);
    EXPECT_EQ(growth.earnings.company, 5);

    // Four bars, Company first and Market fourth. A group without a figure keeps its entry but
    // with a null value.
    const QVariantList bars = futureGrowthService().prepareEarningsComparisonData(growth.revenue);
    ASSERT_EQ(bars.size(), 4);
    EXPECT_EQ(bars[0].toMap(), (QVariantMap { { "name", "Company" }, { "value", 150.0 } }));
    EXPECT_EQ(bars[3].toMap().value("name"), "Market");
    EXPECT_TRUE(bars[3].toMap().value("value").isNull()) << "no bar for a group without a figure";
}

TEST(FutureGrowthService, EpsSeriesSplitPastAndComingReportsEarliestFirst)
{
    PinnedClock clock(futureGrowthNow);
    // A past report feeds only the eps series, with its high ignored. A coming one feeds
    // estimatedEps, estimatedEpsHigh and estimatedEpsLow for whichever figures are present.
    EXPECT_EQ(namesOf(futureGrowthService().prepareEpsGrowthData({ epsEstimate(-1, 2.1, 2.5) })),
        QStringList { "eps=2.1@2025" });
    EXPECT_EQ(namesOf(futureGrowthService().prepareEpsGrowthData({ epsEstimate(1, 2.1, 2.5) })),
        (QStringList { "estimatedEps=2.1@2027", "estimatedEpsHigh=2.5@2027" }));
    EXPECT_EQ(namesOf(futureGrowthService().prepareEpsGrowthData({ epsEstimate(1, std::nullopt, std::nullopt, 1.9) })),
        QStringList { "estimatedEpsLow=1.9@2027" });
    // Latest first in, earliest first out; a point lies on 1 January of its report year.
    const QList<ForecastPoint> points
        = futureGrowthService().prepareEpsGrowthData({ epsEstimate(2, 3), epsEstimate(1, 2.5), epsEstimate(-1, 2) });
    EXPECT_EQ(namesOf(points), (QStringList { "eps=2@2025", "estimatedEps=2.5@2027", "estimatedEps=3@2028" }));
    EXPECT_EQ(points[0].date, DateTime::local(2025));
    EXPECT_TRUE(futureGrowthService().prepareEpsGrowthData({}).isEmpty());
}

TEST(FutureGrowthService, EarningsAndRevenueSeries)
{
    PinnedClock clock(futureGrowthNow);
    // The coming estimate gives estimatedRevenue and estimatedEarnings for 2027. The past one
    // gives only revenue for 2025, as it has no income, and the empty one gives nothing.
    const QList<ForecastPoint> points = futureGrowthService().prepareEarningsRevenueGrowthData(
        { estimate(1, 100, 10), estimate(-1, 90), estimate(2) });
    EXPECT_EQ(
        namesOf(points), (QStringList { "revenue=90@2025", "estimatedRevenue=100@2027", "estimatedEarnings=10@2027" }));
    // The maps carry the date as a local QDateTime at midnight on 1 January.
    const QVariantList maps = CompanyDetailTabFutureGrowthService::chartPoints(points);
    EXPECT_EQ(maps[0].toMap().value("date").toDateTime(), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
}

TEST(FutureGrowthService, SortsCoverageLatestFirstIntoANewList)
{
    AnalystCoverage january;
    january.publishDate = DateTime::local(2025, 1, 10);
    january.analystName = "January";
    AnalystCoverage june;
    june.publishDate = DateTime::local(2025, 6, 2);
    june.analystName = "June";
    const QList<AnalystCoverage> given { january, june };
    // Latest publish date first, while the given list keeps its order, so the sort works on a
    // copy.
    const QList<AnalystCoverage> sorted = futureGrowthService().sortAnalystCoveragesByDate(given);
    EXPECT_EQ(sorted[0].analystName, "June");
    EXPECT_EQ(given[0].analystName, "January");
}
