#include "app/models/analysis/institutional_holding_v2.h"
#include "app/models/analysis/major_shareholder.h"
#include "app/services/analysis/analysis_service.h"
#include "app/services/api/api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "tools/demo_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

// The app's analysis service reads every research answer of the demo server.
TEST(DemoAnalysisRoutes, ResearchAnswersReadAsRecords)
{
    DemoFixture demo;
    ConsoleCapture console;
    AnalysisService analysis;
    const QString apple = QStringLiteral("AAPL");

    const auto congress = awaitTask(analysis.getCongressionalTrading(apple, 5));
    ASSERT_EQ(congress.size(), 5u);
    EXPECT_TRUE(std::is_sorted(congress.begin(), congress.end(), [](const auto &a, const auto &b) {
        return a.transactionDate.isAfter(b.transactionDate);
    }));
    const auto everyCongressTrade = awaitTask(analysis.getCongressionalTrading(apple));
    EXPECT_TRUE(std::any_of(everyCongressTrade.begin(), everyCongressTrade.end(), [](const auto &trade) {
        return trade.chamber == CongressionalChamber::senate;
    }));
    EXPECT_TRUE(std::any_of(everyCongressTrade.begin(), everyCongressTrade.end(), [](const auto &trade) {
        return trade.transactionType == CongressionalTransactionType::sell;
    }));

    const auto insiders = awaitTask(analysis.getInsiderTrading(apple));
    ASSERT_FALSE(insiders.empty());
    EXPECT_TRUE(std::any_of(insiders.begin(), insiders.end(), [](const auto &trade) {
        return trade.insiderName == "Tim Cook" || trade.insiderTitle == "Director";
    }));
    for (const auto &trade : insiders)
        EXPECT_GT(trade.shares, 0);

    const auto valuations = awaitTask(analysis.getDCFAnalyses(apple));
    ASSERT_EQ(valuations.size(), 8u);
    const auto latest = awaitTask(analysis.getLatestDCF(apple));
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->id, valuations[0].id);
    EXPECT_GT(latest->dcfValue, 0.0);
    EXPECT_GT(*latest->terminalValue, 0.0);

    const auto coverage = awaitTask(analysis.getAnalystCoverage(apple));
    ASSERT_FALSE(coverage.empty());
    EXPECT_NE(coverage[0].analystFirm, "Unknown");
    const auto estimates = awaitTask(analysis.getAnalystEstimates(apple, 4));
    ASSERT_EQ(estimates.size(), 4u);
    EXPECT_FALSE(estimates[0].epsActual); // the coming quarter
    EXPECT_TRUE(estimates[1].epsActual);

    const auto holders = awaitTask(analysis.getMajorShareholders(apple));
    ASSERT_FALSE(holders.empty());
    for (const Json &holder : holders)
        EXPECT_GT(MajorShareholder::fromJson(holder).shares, 0);
    const auto holdings = awaitTask(analysis.getInstitutionalHoldings(apple));
    ASSERT_FALSE(holdings.empty());
    bool hedgeFund = false;
    for (const Json &holding : holdings)
        hedgeFund |= InstitutionalHoldingV2::fromJson(holding).institutionType == InstitutionType::hedgeFund;
    EXPECT_TRUE(hedgeFund);

    EXPECT_THROW(awaitTask(analysis.getLatestDCF(QStringLiteral("ZZNEW"))), ApiException);
}
