#include "app/features/company/company_details/tabs/blocs/company_detail_tab_balance_sheet_cubit.h"
#include "app/utils/crash_reporter.h"
#include "support/await_task.h"
#include "tools/demo_fixture.h"

#include <gtest/gtest.h>

#include <set>

// The demo server gives AAPL's Balance Sheet tab everything it reads: five annual sheets with period-end
// dates, the latest key metrics and ratios, the peer averages, and competitors with their ratios.
TEST(DemoCompanyTabs, AppleHasAWholeBalanceSheetTab)
{
    DemoFixture demo;
    CrashReporter::instance().clearReports();
    CompanyDetailTabBalanceSheetCubit cubit;
    cubit.load(CompanyValue::placeholder(QStringLiteral("AAPL")));
    awaitIdle(cubit, std::chrono::seconds(30));

    const CompanyDetailTabBalanceSheetState &state = cubit.state();
    ASSERT_FALSE(state.hasError()) << state.errorText().toStdString();
    ASSERT_EQ(state.historicalBalanceSheet.size(), 5u);
    std::set<int> years;
    for (const BalanceSheet &sheet : state.historicalBalanceSheet) {
        ASSERT_TRUE(sheet.date);
        years.insert(int(sheet.date->year()));
    }
    EXPECT_EQ(years.size(), 5u);
    EXPECT_EQ(state.debtToEquityData.size(), 10);
    EXPECT_TRUE(state.canShowFinancialPosition());
    EXPECT_EQ(state.financialPositionSummary.size(), 2);

    ASSERT_TRUE(cubit.latestKeyMetrics() && cubit.latestRatios());
    EXPECT_EQ(cubit.latestKeyMetrics()->size(), 1u);
    ASSERT_EQ(cubit.latestRatios()->size(), 1u);
    EXPECT_TRUE(cubit.latestRatios()->front().currentRatio);
    EXPECT_TRUE(cubit.marketAverageRatios() && cubit.industryAverageRatios() && cubit.sectorAverageRatios());

    ASSERT_FALSE(state.competitors.empty());
    EXPECT_LE(state.competitors.size(), 5u);
    for (const CompanyRef &competitor : state.competitors)
        EXPECT_FALSE(state.competitorRatios.at(competitor->ticker).empty()) << competitor->ticker.toStdString();
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}
