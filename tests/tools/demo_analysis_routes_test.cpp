/*
 * Tests the demo server's research routes through AnalysisService: congressional and insider
 * trades, DCF valuations, analyst coverage and estimates, shareholders, institutional holdings,
 * and the correlation service that the same server plays. Each test starts a DemoFixture and
 * captures console output, then awaits each service call. The checks are mostly about shape (sort
 * order, field ranges, presence of each kind of record). Where the demo data fixes a count, the
 * tests check that exactly, for example 8 DCF records, 13 institutions and 10 correlation matches.
 */
#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/models/analysis/institutional_holding_v2.h"
#include "app/models/analysis/major_shareholder.h"
#include "app/services/analysis/analysis_service.h"
#include "app/services/api/api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/scoped_environment_variable.h"
#include "tools/demo_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

// The app's analysis service reads every research answer of the demo server.
TEST(DemoAnalysisRoutes, ResearchAnswersReadAsRecords)
{
    DemoFixture demo;
    ConsoleCapture console;
    AnalysisService analysis;
    const QString apple = QStringLiteral("AAPL");

    // The limit argument caps the list at 5, and it must come newest transaction first.
    const auto congress = awaitTask(analysis.getCongressionalTrading(apple, 5));
    ASSERT_EQ(congress.size(), 5u);
    EXPECT_TRUE(std::is_sorted(congress.begin(), congress.end(), [](const auto &a, const auto &b) {
        return a.transactionDate.isAfter(b.transactionDate);
    }));
    // Without a limit the full list must hold at least one Senate trade and at least one sale.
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
    // The latest DCF has the same id as the first entry of the full list, so the list is newest
    // first.
    EXPECT_EQ(latest->id, valuations[0].id);
    EXPECT_GT(latest->dcfValue, 0.0);
    EXPECT_GT(*latest->terminalValue, 0.0);

    const auto coverage = awaitTask(analysis.getAnalystCoverage(apple));
    ASSERT_FALSE(coverage.empty());
    EXPECT_NE(coverage[0].analystFirm, "Unknown");
    // Yearly estimates, the latest report first: the coming years without actual figures, then the
    // reported ones with them.
    const auto estimates = awaitTask(analysis.getAnalystEstimates(apple, 6));
    ASSERT_EQ(estimates.size(), 6u);
    // Report dates between yesterday and now are checked neither way, which leaves a one-day
    // margin for a report due about today.
    const DateTime today = Clock::now();
    for (size_t i = 0; i < estimates.size(); ++i) {
        EXPECT_EQ(estimates[i].fiscalPeriod, "FY");
        if (estimates[i].reportDate.isAfter(today)) {
            EXPECT_FALSE(estimates[i].epsActual) << i;
        } else if (estimates[i].reportDate.isBefore(today.addDays(-1))) {
            EXPECT_TRUE(estimates[i].epsActual) << i;
        }
        if (i > 0) {
            EXPECT_TRUE(estimates[i].reportDate.isBefore(estimates[i - 1].reportDate));
        }
    }
    // Of the six estimates, the newest is a coming year without an actual EPS and the oldest a
    // reported year with one.
    EXPECT_FALSE(estimates.front().epsActual);
    EXPECT_TRUE(estimates.back().epsActual);

    const auto holders = awaitTask(analysis.getMajorShareholders(apple));
    ASSERT_FALSE(holders.empty());
    for (const MajorShareholder &holder : holders)
        EXPECT_GT(holder.shares, 0);
    const auto holdings = awaitTask(analysis.getInstitutionalHoldings(apple));
    ASSERT_FALSE(holdings.empty());
    bool hedgeFund = false;
    for (const InstitutionalHoldingV2 &holding : holdings)
        hedgeFund |= holding.institutionType == InstitutionType::hedgeFund;
    EXPECT_TRUE(hedgeFund);

    // For a ticker without DCF data, getLatestDCF throws ApiException rather than answering an
    // empty optional.
    EXPECT_THROW(awaitTask(analysis.getLatestDCF(QStringLiteral("ZZNEW"))), ApiException);
}

// AAPL fills every section of the Trades tab: insider trades of each kind within the sentiment's half
// year, congressional trades within 90 days, and institutional holdings of two quarters whose positions
// moved a little.
TEST(DemoAnalysisRoutes, TradesAnswersFillTheTradesTab)
{
    DemoFixture demo;
    ConsoleCapture console;
    AnalysisService analysis;
    const QString apple = QStringLiteral("AAPL");
    // now is read once so the 180-day and 90-day windows share one reference point.
    const DateTime now = Clock::now();

    const auto insiders = awaitTask(analysis.getInsiderTrading(apple));
    // Each of the four codes needs at least one trade reported within 180 days; the failure
    // message prints the code as an int.
    for (TransactionCode code :
        { TransactionCode::purchase, TransactionCode::sale, TransactionCode::grant, TransactionCode::exercise })
        EXPECT_TRUE(std::any_of(insiders.begin(), insiders.end(), [&](const InsiderTrading &trade) {
            return trade.transactionCode == code && trade.reportedDate.isAfter(now.addDays(-180));
        })) << int(code);

    const auto congress = awaitTask(analysis.getCongressionalTrading(apple));
    EXPECT_GT(std::count_if(congress.begin(),
                  congress.end(),
                  [&](const CongressionalTrading &trade) { return trade.transactionDate.isAfter(now.addDays(-90)); }),
        5);

    // Holdings are grouped by institution and then keyed by report date in microseconds. The inner
    // map sorts ascending, so begin() is the earlier quarter and rbegin() the latest. A repeated
    // name and date overwrites the earlier entry.
    std::map<QString, std::map<int64_t, InstitutionalHoldingV2>> byInstitution;
    for (const InstitutionalHoldingV2 &holding : awaitTask(analysis.getInstitutionalHoldings(apple))) {
        byInstitution[holding.institutionName][holding.reportDate.microsecondsSinceEpoch()] = holding;
    }
    ASSERT_EQ(byInstitution.size(), 13u);
    for (const auto &[name, quarters] : byInstitution) {
        ASSERT_EQ(quarters.size(), 2u) << name.toStdString();
        const InstitutionalHoldingV2 &earlier = quarters.begin()->second;
        const InstitutionalHoldingV2 &latest = quarters.rbegin()->second;
        // The latest filing's previousShares must equal the earlier filing's shares, which links
        // the two quarters.
        EXPECT_EQ(latest.previousShares, earlier.shares);
        // Ratio of latest to earlier shares; for example 1,080,000 against 1,000,000 gives 1.08,
        // inside the 0.85 to 1.15 band.
        const double moved = latest.shares.convert_to<double>() / earlier.shares.convert_to<double>();
        EXPECT_TRUE(moved > 0.85 && moved < 1.15) << name.toStdString();
    }
    // The largest holders are the same positions as the institutions' latest filings.
    int named = 0;
    for (const MajorShareholder &holder : awaitTask(analysis.getMajorShareholders(apple))) {
        // Holders that are not filing institutions are skipped; exactly five must match one.
        const auto filed = byInstitution.find(holder.shareholderName);
        if (filed == byInstitution.end())
            continue;
        // The holder's shares are wrapped in BigInt to compare in the holdings' share type.
        EXPECT_EQ(BigInt(holder.shares), filed->second.rbegin()->second.shares) << holder.shareholderName.toStdString();
        ++named;
    }
    EXPECT_EQ(named, 5);
}

// The demo server plays the correlation service too: real matches of the demo price histories.
TEST(DemoAnalysisRoutes, CorrelationServiceFindsSimilarStretches)
{
    DemoFixture demo;
    // The correlation base URL points at the fixture server's correlation prefix for this test
    // only.
    const ScopedEnvironmentVariable correlationUrl("ORVANTIS_CORRELATION_BASE_URL",
        "http://127.0.0.1:" + QByteArray::number(demo.server.serverPort()) + DemoServer::correlationPrefix);
    ConsoleCapture console;
    AnalysisService analysis;

    const auto found = awaitTask(
        analysis.getCorrelationData(QStringLiteral("MSFT"), QStringLiteral("close_spearman"), QStringLiteral("AAPL")));
    // Ten matches are expected, each 70 long, with |beta| between 0.5 and 1 and sorted by
    // descending |beta|.
    ASSERT_EQ(found.size(), 10u);
    for (size_t i = 0; i < found.size(); ++i) {
        const Correlation &match = found[i];
        EXPECT_EQ(match.ticker, "AAPL");
        EXPECT_EQ(match.secondTicker, "MSFT");
        EXPECT_EQ(match.strategy, "close_spearman");
        EXPECT_EQ(match.length, 70);
        EXPECT_GT(std::abs(match.beta), 0.5);
        EXPECT_LE(std::abs(match.beta), 1.0);
        EXPECT_TRUE(match.startDate.isBefore(match.endDate));
        EXPECT_TRUE(match.endDate.isBefore(match.targetDate));
        // predictionBullish must agree with growth above 1.0 percent: 1.2 is bullish, 0.8 is not.
        EXPECT_EQ(match.predictionBullish, match.predictionGrowthPercent > 1.0);
        if (i > 0) {
            EXPECT_GE(std::abs(found[i - 1].beta), std::abs(match.beta));
        }
    }
    // An unknown strategy name makes the call fail with PlainException.
    EXPECT_THROW(awaitTask(analysis.getCorrelationData(
                     QStringLiteral("MSFT"), QStringLiteral("close_magic"), QStringLiteral("AAPL"))),
        PlainException);
}
