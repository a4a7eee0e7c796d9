/*
 * Loads the Info and Risk & Quality tab cubits against the demo server and checks that every
 * section reaches content without a crash report. Both cubits start from a placeholder company
 * value through show and are awaited with awaitIdle before their state is read.
 */
#include "app/features/company/company_details/tabs/blocs/company_info_cubit_v2.h"
#include "app/features/company/company_details/tabs/blocs/company_risk_quality_cubit_v2.h"
#include "app/utils/crash_reporter.h"
#include "app/widgets/feedback/screen_status.h"
#include "support/await_task.h"
#include "tools/demo_fixture.h"

#include <gtest/gtest.h>

#include <QVariantMap>

// AAPL fills the Info tab: head counts, leadership, pay, every period of the returns table for the
// company and the market, and both health scores.
TEST(DemoInfoRiskTabs, AppleFillsTheInfoTab)
{
    DemoFixture demo;
    CrashReporter::instance().clearReports();
    CompanyInfoCubitV2 cubit;
    cubit.setWindowWidth(1280);
    cubit.show(CompanyValue::placeholder(QStringLiteral("AAPL")));
    awaitIdle(cubit);

    const CompanyInfoState &state = cubit.state();
    EXPECT_GE(state.employeeCount.size(), 2);
    ASSERT_FALSE(state.executives.isEmpty());
    // The first executive has leadership rank 0, so the list comes ordered with the top rank
    // first.
    EXPECT_EQ(CompanyInfoCubitV2::leadershipRank(state.executives.front().title), 0);
    EXPECT_TRUE(state.totalExecutiveCompensation());
    ASSERT_EQ(cubit.healthScores().status, int(ScreenStatus::Content));
    ASSERT_EQ(cubit.shareholderReturns().status, int(ScreenStatus::Content));
    // Every cell of the returns table must read as a percentage; a failure names the row's label.
    for (const QVariant &row : cubit.shareholderReturns().rows)
        for (const QVariant &cell : row.toMap().value(QStringLiteral("cells")).toList())
            EXPECT_TRUE(cell.toMap().value(QStringLiteral("text")).toString().endsWith(u'%'))
                << row.toMap().value(QStringLiteral("label")).toString().toStdString();
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}

// AAPL fills the Risk & Quality tab: twelve years of scores, ratios, a year of monthly volatility and
// competitors with their scores.
TEST(DemoInfoRiskTabs, AppleFillsTheRiskTab)
{
    DemoFixture demo;
    CrashReporter::instance().clearReports();
    CompanyRiskQualityCubitV2 cubit;
    cubit.show(CompanyValue::placeholder(QStringLiteral("AAPL")));
    awaitIdle(cubit);

    // The tab-level status must reach content; on failure the cubit's message is printed.
    ASSERT_EQ(cubit.status(), int(ScreenStatus::Content)) << cubit.message().toStdString();
    const CompanyRiskQualityState &state = cubit.state();
    EXPECT_GE(state.financialMetrics.size(), 4);
    EXPECT_FALSE(state.financialRatios.isEmpty());
    // At least 11 monthly volatility points, and a current volatility between 0.05 and 1.0, so it
    // is held as a fraction.
    EXPECT_GE(state.historicalVolatility.size(), 11);
    ASSERT_TRUE(state.currentVolatility);
    EXPECT_GT(*state.currentVolatility, 0.05);
    EXPECT_LT(*state.currentVolatility, 1.0);
    EXPECT_FALSE(state.competitorMetrics.isEmpty());
    EXPECT_FALSE(cubit.riskMetrics().comparison.isEmpty());
    // The history section has four rows.
    EXPECT_EQ(cubit.history().rows.size(), 4);
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}
