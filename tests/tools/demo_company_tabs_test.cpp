/*
 * Checks that AAPL's Balance Sheet and Valuation tab cubits, loaded against the demo server, get
 * every figure they read. That means five dated annual records, the latest metrics and ratios,
 * market, industry and sector averages, and competitors each with ratios. Each test clears the
 * crash reporter first and expects it to be empty at the end. That way a failure that is only
 * reported, not thrown, still fails the test.
 */
#include "app/features/company/company_details/tabs/blocs/company_detail_tab_balance_sheet_cubit.h"
#include "app/features/company/company_details/tabs/blocs/company_valuation_cubit_v2.h"
#include "app/utils/crash_reporter.h"
#include "app/widgets/feedback/screen_status.h"
#include "support/await_task.h"
#include "tools/demo_fixture.h"

#include <gtest/gtest.h>

#include <set>

// The demo server gives AAPL's Balance Sheet tab everything it reads: five annual sheets with period-end
// dates, the latest key metrics and ratios, the peer averages, and competitors with their ratios.
TEST(DemoCompanyTabs, AppleHasAWholeBalanceSheetTab)
{
    DemoFixture demo;
    // Clearing before the load makes the final empty check cover this load alone.
    CrashReporter::instance().clearReports();
    CompanyDetailTabBalanceSheetCubit cubit;
    cubit.load(CompanyValue::placeholder(QStringLiteral("AAPL")));
    awaitIdle(cubit);

    const CompanyDetailTabBalanceSheetState &state = cubit.state();
    ASSERT_FALSE(state.hasError()) << state.errorText().toStdString();
    ASSERT_EQ(state.historicalBalanceSheet.size(), 5u);
    // Collecting the years in a set and expecting five shows that no period is repeated.
    std::set<int> years;
    for (const BalanceSheet &sheet : state.historicalBalanceSheet) {
        ASSERT_TRUE(sheet.date);
        years.insert(int(sheet.date->year()));
    }
    EXPECT_EQ(years.size(), 5u);
    // Five sheets give ten debt-to-equity points.
    EXPECT_EQ(state.debtToEquityData.size(), 10);
    EXPECT_TRUE(state.canShowFinancialPosition());
    EXPECT_EQ(state.financialPositionSummary.size(), 2);

    // Both latest lists must be present, with exactly one record each.
    ASSERT_TRUE(cubit.latestKeyMetrics() && cubit.latestRatios());
    EXPECT_EQ(cubit.latestKeyMetrics()->size(), 1u);
    ASSERT_EQ(cubit.latestRatios()->size(), 1u);
    EXPECT_TRUE(cubit.latestRatios()->front().currentRatio);
    EXPECT_TRUE(cubit.marketAverageRatios() && cubit.industryAverageRatios() && cubit.sectorAverageRatios());

    ASSERT_FALSE(state.competitors.empty());
    // At most five competitors. at() throws for a competitor with no ratios entry, which fails the
    // test as well.
    EXPECT_LE(state.competitors.size(), 5u);
    for (const CompanyRef &competitor : state.competitors)
        EXPECT_FALSE(state.competitorRatios.at(competitor->ticker).empty()) << competitor->ticker.toStdString();
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}

// The demo server gives AAPL's Valuation tab every figure its sections read, so each section shows its
// content and every card has bars beside the company's.
TEST(DemoCompanyTabs, AppleHasAWholeValuationTab)
{
    DemoFixture demo;
    CrashReporter::instance().clearReports();
    CompanyValuationCubitV2 cubit;
    cubit.loadValuationData(CompanyValue::placeholder(QStringLiteral("AAPL")));
    awaitIdle(cubit);

    const CompanyValuationState &state = cubit.state();
    EXPECT_FALSE(state.keyMetricsError || state.dcfError || state.competitorsError || state.averagesError);
    ASSERT_EQ(state.financialRatios.size(), 5u);
    EXPECT_EQ(state.financialMetrics.size(), 5u);
    using Field = std::optional<double> FinancialRatios::*;
    const std::pair<const char *, Field> fields[] = {
        { "priceToEarnings", &FinancialRatios::priceToEarnings },
        { "priceToBook", &FinancialRatios::priceToBook },
        { "priceToSales", &FinancialRatios::priceToSales },
        { "evToRevenue", &FinancialRatios::evToRevenue },
        { "evToEBITDA", &FinancialRatios::evToEBITDA },
        { "evToEBIT", &FinancialRatios::evToEBIT },
        { "evToFCF", &FinancialRatios::evToFCF },
        { "priceToCashFlow", &FinancialRatios::priceToCashFlow },
        { "priceToFreeCashFlow", &FinancialRatios::priceToFreeCashFlow },
        { "earningsYield", &FinancialRatios::earningsYield },
        { "fcfYield", &FinancialRatios::fcfYield },
        { "dividendYield", &FinancialRatios::dividendYield },
    };
    ASSERT_TRUE(state.marketAvgRatios && state.industryAvgRatios && state.sectorAvgRatios);
    for (const auto &[name, field] : fields) {
        for (const FinancialRatios &record : state.financialRatios) {
            EXPECT_TRUE(record.date);
            // record.*field reads the member that this pointer selects.
            EXPECT_TRUE(record.*field) << name;
        }
        EXPECT_TRUE((*state.marketAvgRatios).*field) << "market " << name;
        EXPECT_TRUE((*state.industryAvgRatios).*field) << "industry " << name;
        EXPECT_TRUE((*state.sectorAvgRatios).*field) << "sector " << name;
    }
    ASSERT_FALSE(state.dcf.empty());
    EXPECT_GT(state.dcf.front().dcfValue, 0.0);
    ASSERT_FALSE(state.competitors.empty());
    for (const CompanyRef &competitor : state.competitors)
        EXPECT_FALSE(state.competitorRatios.at(competitor->ticker).empty()) << competitor->ticker.toStdString();

    // Each section is a map with "status", "failure" and "cards". Every section must show Content,
    // have an empty failure, and every card must have more than one bar.
    const QVariantMap sections = cubit.sections();
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        const QVariantMap content = section.value().toMap();
        EXPECT_EQ(content.value("status").toInt(), int(ScreenStatus::Content)) << section.key().toStdString();
        EXPECT_EQ(content.value("failure").toString(), QString()) << section.key().toStdString();
        for (const QVariant &card : content.value("cards").toList())
            EXPECT_GT(card.toMap().value("bars").toList().size(), 1)
                << card.toMap().value("title").toString().toStdString();
    }
    // The yield section shows four cards.
    EXPECT_EQ(sections.value("yield").toMap().value("cards").toList().size(), 4);
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}
