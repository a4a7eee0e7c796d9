#include "app/core/clock.h"
#include "app/features/company/company_details/tabs/blocs/company_growth_cubit_v2.h"
#include "app/utils/crash_reporter.h"
#include "app/widgets/feedback/screen_status.h"
#include "support/await_task.h"
#include "tools/demo_fixture.h"

#include <gtest/gtest.h>

// The demo server gives AAPL's Growth tab everything it reads: the yearly consensus of past and coming
// fiscal years, coverage with the days' prices, statements, key metrics and competitors, so that all
// eight sections show content.
TEST(DemoGrowthTab, AppleFillsEveryGrowthSection)
{
    DemoFixture demo;
    CrashReporter::instance().clearReports();
    CompanyGrowthCubitV2 cubit;
    cubit.load(QStringLiteral("AAPL"));
    awaitIdle(cubit);

    const CompanyGrowthState &state = cubit.state();
    int coming = 0;
    for (const AnalystEstimate &estimate : state.analystEstimates) {
        EXPECT_EQ(estimate.fiscalPeriod, "FY");
        EXPECT_TRUE(estimate.revenueEstimated && estimate.netIncomeEstimated && estimate.epsEstimated);
        EXPECT_LT(*estimate.epsLow, *estimate.epsHigh);
        coming += estimate.reportDate.isAfter(Clock::now());
    }
    EXPECT_GE(coming, 3);
    EXPECT_GE(state.analystEstimates.size() - coming, 4);
    EXPECT_FALSE(state.dailyCloses.isEmpty());

    const GrowthSection sections[] = { cubit.priceTargets(),
        cubit.earningsRevenueForecast(),
        cubit.epsForecast(),
        cubit.yearOverYear(),
        cubit.perShare(),
        cubit.cagr(),
        cubit.companyVsOthers(),
        cubit.futureReturnOnEquity() };
    for (const GrowthSection &section : sections) {
        EXPECT_EQ(section.status, int(ScreenStatus::Content)) << section.message.toStdString();
        EXPECT_TRUE(!section.chartData.isEmpty() || !section.rows.isEmpty());
    }
    // Every target has its day's price; the forecasts have coming years; the future income is known.
    for (const QVariant &point : cubit.priceTargets().chartData)
        EXPECT_TRUE(point.toMap().contains("realPrice"));
    EXPECT_TRUE(cubit.epsForecast().chartData.size() > 3);
    EXPECT_GT(cubit.companyVsOthers().secondChartData[0].toMap().value("value").toDouble(), 0);
    EXPECT_NE(cubit.futureReturnOnEquity().rows[3].toMap().value("cells").toStringList()[0], "0");
    EXPECT_TRUE(cubit.cagr().grouped);
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}
