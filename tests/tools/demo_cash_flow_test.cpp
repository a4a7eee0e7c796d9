/*
 * Loads the Cash Flow tab cubit for an AAPL placeholder against the demo server and checks that it
 * ends without error. It must hold five yearly statements that are newest first and dated in
 * December, each carrying every amount the tab reads, plus the derived chart series with their
 * expected sizes.
 */
#include "app/features/company/company_details/tabs/blocs/company_detail_tab_cash_flow_cubit.h"
#include "support/await_task.h"
#include "tools/demo_fixture.h"

#include <gtest/gtest.h>

// The Cash Flow tab of a demo company shows all four sections from the demo server's statements, each
// year dated by its period end and carrying every amount that the tab reads.
TEST(DemoCashFlow, AppleShowsEveryCashFlowSection)
{
    DemoFixture demo;
    CompanyDetailTabCashFlowCubit cubit;
    cubit.load(CompanyValue::placeholder(QStringLiteral("AAPL")));
    awaitIdle(cubit);

    const CompanyDetailTabCashFlowState &state = cubit.state();
    ASSERT_FALSE(state.hasError()) << state.errorText().toStdString();
    const QList<CashFlowStatement> &history = state.historicalCashFlowStatements;
    // The tab needs five annual statements to fill its history.
    ASSERT_EQ(history.size(), 5) << "the tab reads five years";
    for (qsizetype p = 0; p < history.size(); ++p) {
        const CashFlowStatement &s = history[p];
        ASSERT_TRUE(s.date);
        // Every period ends in December, and each year is one less than the one before, for
        // example 2025, 2024, 2023.
        EXPECT_EQ(s.date->month(), 12);
        if (p > 0) {
            EXPECT_EQ(s.date->year(), history[p - 1].date->year() - 1) << "newest first";
        }
        // Each optional amount must be set in every year; the failure message names the year
        // index.
        for (const auto amount : { s.netIncome,
                 s.depreciationAmortization,
                 s.changeInWorkingCapital,
                 s.otherOperatingActivities,
                 s.stockBasedCompensation,
                 s.netCashFromOperating,
                 s.capitalExpenditures,
                 s.purchaseOfInvestments,
                 s.saleOfInvestments,
                 s.acquisitions,
                 s.otherInvestingActivities,
                 s.netCashFromInvesting,
                 s.debtIssuance,
                 s.debtRepayment,
                 s.shareIssuance,
                 s.shareRepurchases,
                 s.dividendsPaid,
                 s.otherFinancingActivities,
                 s.netCashFromFinancing,
                 s.freeCashFlow })
            EXPECT_TRUE(amount) << "year " << p;
    }
    EXPECT_TRUE(state.canShowCashFlowActivities());
    EXPECT_EQ(state.cashFlowAnalysisSummary.size(), 3);
    // These fixed counts pin the chart data derived from the five years, so a change in the
    // history or in the derivation shows up here.
    EXPECT_EQ(state.freeCashFlowTrendsData.size(), 15);
    EXPECT_FALSE(state.cashSourcesData.isEmpty());
    EXPECT_FALSE(state.cashUsesData.isEmpty());
    EXPECT_EQ(state.cashFlowQualityData.size(), 10);
}
