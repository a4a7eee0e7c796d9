/*
 * Tests CompanyGrowthCubitV2 against an in-process fake server from ApiTestContext, which answers
 * fixed JSON on each route the cubit calls for ticker ACME. GrowthHolder registers those routes,
 * builds the cubit and attaches a StateRecorder, so each test can replace one route, call load,
 * wait with awaitIdle and then inspect the final state. Tests also check the recorded sequence of
 * states, the requests the server received, captured console lines and the crash report count. The
 * lifetime test builds its own context so the cubit can be destroyed while requests are still in
 * flight.
 */
#include "app/features/company/company_details/tabs/blocs/company_growth_cubit_v2.h"

#include "app/utils/crash_reporter.h"
#include "app/widgets/feedback/screen_status.h"
#include "features/auth/blocs/state_recorder.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/poisoned_box.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// Routes for ACME that serve registers by default; a test overrides one by calling on again with
// the same method and path before loading.
const QString estimatesPath = QStringLiteral("/financial/ACME/analyst-estimates");
const QString coveragePath = QStringLiteral("/analysis/ACME/analyst-coverage");
const QString growthIncomePath = QStringLiteral("/financial/ACME/income-statement");
const QString sheetsPath = QStringLiteral("/financial/ACME/balance-sheet");
const QString growthMetricsPath = QStringLiteral("/financial/ACME/key-metrics");
const QString competitorsPath = QStringLiteral("/companies/ACME/competitors");
const QString candlesPath = QStringLiteral("/market/ACME/candles");

// Two estimates a year apart that share fiscalYear 2026, so only reportDate tells them apart; the
// full-load test expects the 2027 report first.
Json estimates()
{
    const auto estimate = [](const char *date, double eps) {
        return Json { { "id", std::string("est_") + date },
            { "ticker", "ACME" },
            { "reportDate", date },
            { "fiscalPeriod", "Q1" },
            { "fiscalYear", 2026 },
            { "epsEstimated", eps } };
    };
    return Json::array({ estimate("2026-03-31", 1.5), estimate("2027-03-31", 1.8) });
}

Json coverage()
{
    const auto entry = [](const char *date, const char *analyst, double target) {
        return Json { { "id", std::string("cov_") + date },
            { "ticker", "ACME" },
            { "publishDate", date },
            { "analystName", analyst },
            { "analystFirm", "Firm" },
            { "rating", "buy" },
            { "priceTarget", target } };
    };
    // The oldest publishDate, 2025-01-10, sets the candle query: seven days earlier gives
    // startDate=2025-01-03. The full-load test expects the June entry first.
    return Json::array({ entry("2025-01-10", "January", 180), entry("2025-06-02", "June", 210) });
}

// Builds count rows where row i has id prefix+i and links to "fs"+i; revenue falls 100 per row, so
// a count of 5 gives 1000, 900, 800, 700, 600. The full-load test expects row 0 ("bs0") as the
// latest balance sheet.
Json statements(const char *prefix, int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({ { "id", prefix + std::to_string(i) },
            { "financialStatementId", "fs" + std::to_string(i) },
            { "totalRevenue", 1000 - 100 * i },
            { "netIncome", 100 - 10 * i },
            { "totalAssets", 500 },
            { "totalLiabilities", 300 } });
    return list;
}

// Key metrics tied to fs0 and fs1; the full-load test expects growthMetrics to report the fs0
// revenueGrowth of 0.08.
Json metrics()
{
    return Json::array({ { { "id", "km1" }, { "financialStatementId", "fs0" }, { "revenueGrowth", 0.08 } },
        { { "id", "km2" }, { "financialStatementId", "fs1" }, { "revenueGrowth", 0.05 } } });
}

// BETA is served four income statements and GAMMA an empty list, so the full-load test expects
// only BETA to be kept.
Json competitors()
{
    return Json::array({ { { "id", "BETA" }, { "ticker", "BETA" }, { "name", "Beta Inc" } },
        { { "id", "GAMMA" }, { "ticker", "GAMMA" }, { "name", "Gamma Ltd" } } });
}

// Open, high and low equal the close, so only the close can surface. The first candle is dated
// 2025-01-09, a day before the January target, yet the full-load test expects it as that target's
// realPrice.
Json growthCandles()
{
    const auto candle = [](const char *date, double close) {
        return Json { { "id", std::string("c_") + date },
            { "ticker", "ACME" },
            { "date", date },
            { "open", close },
            { "high", close },
            { "low", close },
            { "close", close },
            { "volume", 1000 } };
    };
    return Json::array({ candle("2025-01-09T00:00:00.000Z", 175.5), candle("2025-06-02T00:00:00.000Z", 201.25) });
}

// QStringList::filter matches substrings, so this keeps any line that contains "[E] " anywhere,
// not only lines that start with it.
QStringList growthErrorLines(const ConsoleCapture &console)
{
    return console.lines().filter(QStringLiteral("[E] "));
}

// Members build in declaration order: the server exists before the cubit, and the recorder
// attaches only after the cubit is built.
struct GrowthHolder {
    GrowthHolder()
    {
        // The crash reporter is a process-wide singleton; clearing it here makes the report count
        // in a test cover only that test.
        CrashReporter::instance().clearReports();
        serve();
    }

    // Every route answers at once unless a test replaces it.
    void serve()
    {
        api.server.on("GET", estimatesPath, Reply::data(estimates()));
        api.server.on("GET", coveragePath, Reply::data(coverage()));
        api.server.on("GET", growthIncomePath, Reply::data(statements("is", 5)));
        api.server.on("GET", sheetsPath, Reply::data(statements("bs", 2)));
        api.server.on("GET", growthMetricsPath, Reply::data(metrics()));
        api.server.on("GET", competitorsPath, Reply::data(competitors()));
        api.server.on("GET", "/financial/BETA/income-statement", Reply::data(statements("beta", 4)));
        api.server.on("GET", "/financial/GAMMA/income-statement", Reply::data(Json::array()));
        api.server.on("GET", candlesPath, Reply::data(growthCandles()));
    }
    // Runs one full load of ACME and waits until the cubit has no work left before returning its
    // state.
    const CompanyGrowthState &load()
    {
        cubit.load(QStringLiteral("ACME"));
        awaitIdle(cubit);
        return cubit.state();
    }

    ApiTestContext api;
    CompanyGrowthCubitV2 cubit;
    StateRecorder<CompanyGrowthCubitV2> recorder { cubit };
};
} // namespace

TEST(CompanyGrowthCubit, AnEmptyTickerLoadsNothing)
{
    GrowthHolder holder;
    // An empty ticker must neither publish a state nor send a request.
    holder.cubit.load(QString());
    awaitIdle(holder.cubit);
    EXPECT_TRUE(holder.recorder.states().empty());
    EXPECT_TRUE(holder.api.server.requests().isEmpty());
    EXPECT_FALSE(holder.cubit.state().hasLoadedData);
}

TEST(CompanyGrowthCubit, StartsTheSixLoadsTogetherAndFillsEveryPart)
{
    GrowthHolder holder;
    holder.cubit.load(QStringLiteral("ACME"));

    // Marked as loaded, then the six flags rise in order before any answer.
    const auto &started = holder.recorder.states();
    // Checked right after load and before any answer is handled: one state marks data as loaded,
    // then one more state for each of the six flags.
    ASSERT_EQ(started.size(), 7u);
    EXPECT_TRUE(started[0].hasLoadedData);
    const auto flags = [](const CompanyGrowthState &s) {
        return std::vector<bool> { s.isLoadingEstimates,
            s.isLoadingCoverage,
            s.isLoadingIncomeStatements,
            s.isLoadingBalanceSheets,
            s.isLoadingGrowthMetrics,
            s.isLoadingCompetitors };
    };
    // For step i the first i flags are set; for example i = 3 expects true, true, true, false,
    // false, false.
    for (size_t i = 1; i <= 6; ++i) {
        std::vector<bool> expected(6, false);
        std::fill(expected.begin(), expected.begin() + long(i), true);
        EXPECT_EQ(flags(started[i]), expected) << i;
    }
    // The price-target section already reports Loading before any answer has arrived.
    EXPECT_EQ(holder.cubit.priceTargets().status, int(ScreenStatus::Loading));

    awaitIdle(holder.cubit);
    const CompanyGrowthState &state = holder.cubit.state();
    // isLoadingPrices is not one of the six flags, so it is checked on its own.
    EXPECT_EQ(flags(state), std::vector<bool>(6, false));
    EXPECT_FALSE(state.isLoadingPrices);
    ASSERT_EQ(state.analystEstimates.size(), 2);
    EXPECT_EQ(state.analystEstimates[0].reportDate.year(), 2027);
    ASSERT_EQ(state.analystCoverage.size(), 2);
    EXPECT_EQ(state.analystCoverage[0].analystName, "June");
    EXPECT_EQ(state.incomeStatements.size(), 5);
    ASSERT_EQ(state.balanceSheets.size(), 2);
    EXPECT_EQ(holder.cubit.latestBalanceSheet()->id, "bs0");
    EXPECT_EQ(state.financialMetrics.size(), 2);
    // growthMetrics always holds eight keys; a key with no source value, such as dividendGrowth,
    // is kept but holds no value.
    EXPECT_EQ(state.growthMetrics.size(), 8);
    EXPECT_EQ(state.growthMetrics.value("revenueGrowth"), 0.08);
    EXPECT_FALSE(state.growthMetrics.value("dividendGrowth").has_value());
    ASSERT_EQ(state.competitors.size(), 1) << "a competitor without statements is not chosen";
    ASSERT_EQ(state.competitorIncomeStatements.size(), 1);
    EXPECT_EQ(state.competitorIncomeStatements[0].ticker, "BETA");
    EXPECT_TRUE(state.hasData());

    // The closes start a week before the oldest target; each target stands beside its own day's close.
    const auto candleRequests = holder.api.server.requests("GET", candlesPath);
    ASSERT_EQ(candleRequests.size(), 1);
    EXPECT_EQ(candleRequests[0].query, "startDate=2025-01-03");
    const QVariantList points = holder.cubit.priceTargets().chartData;
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0].toMap().value("realPrice").toDouble(), 175.5);
    EXPECT_EQ(points[1].toMap().value("realPrice").toDouble(), 201.25);

    const auto sent = [&](const QString &path) { return holder.api.server.requests("GET", path); };
    // Only the key-metrics request carries a query; the estimates and balance-sheet requests carry
    // none.
    EXPECT_EQ(sent(growthMetricsPath)[0].query, "limit=5");
    EXPECT_EQ(sent(estimatesPath)[0].query, "");
    EXPECT_EQ(sent(sheetsPath)[0].query, "");
}

// Whatever order the answers come in, no result overwrites another.
TEST(CompanyGrowthCubit, AnswersInAnyOrderKeepEachOther)
{
    // Each pass delays one of the two answers by 200 ms, and a fresh holder is built per pass so
    // routes and recorded states do not carry over.
    for (const auto &[estimatesWait, sheetsWait] : { std::pair(200ms, 0ms), std::pair(0ms, 200ms) }) {
        GrowthHolder holder;
        holder.api.server.on("GET", estimatesPath, Reply::data(estimates()).after(estimatesWait));
        holder.api.server.on("GET", sheetsPath, Reply::data(statements("bs", 2)).after(sheetsWait));
        const CompanyGrowthState &state = holder.load();
        EXPECT_EQ(state.analystEstimates.size(), 2);
        EXPECT_EQ(state.balanceSheets.size(), 2);
        EXPECT_FALSE(state.isLoadingEstimates || state.isLoadingBalanceSheets);
        // The future return-on-equity section must reach Content whichever of the two answers
        // comes first.
        EXPECT_EQ(holder.cubit.futureReturnOnEquity().status, int(ScreenStatus::Content));
    }
}

TEST(CompanyGrowthCubit, AFailedLoadEndsOnlyItsOwnPart)
{
    GrowthHolder holder;
    ConsoleCapture console;
    holder.api.server.on(
        "GET", estimatesPath, Reply::error(500, QStringLiteral("SERVER_ERROR"), QStringLiteral("Estimates down")));
    const CompanyGrowthState &state = holder.load();

    // The error text is built as "ApiException: [code] message (HTTP status)".
    const QString failure = QStringLiteral("ApiException: [SERVER_ERROR] Estimates down (HTTP 500)");
    EXPECT_FALSE(state.isLoadingEstimates);
    EXPECT_EQ(state.estimatesError, failure);
    EXPECT_TRUE(state.analystEstimates.isEmpty());
    EXPECT_FALSE(
        state.coverageError || state.incomeStatementsError || state.balanceSheetsError || state.growthMetricsError);
    EXPECT_EQ(state.analystCoverage.size(), 2);
    EXPECT_EQ(state.incomeStatements.size(), 5);
    EXPECT_EQ(state.balanceSheets.size(), 2);
    EXPECT_EQ(state.financialMetrics.size(), 2);
    EXPECT_EQ(state.competitors.size(), 1);
    // A failed part writes exactly one error line and files exactly one crash report.
    EXPECT_EQ(growthErrorLines(console), QStringList("[E] Error loading analyst estimates: " + failure));
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);
    // The forecast sections read as without estimates.
    EXPECT_EQ(holder.cubit.epsForecast().message, "No EPS growth data available");
}

// Every published state writes its load errors, whether data is held and whether anything loads to the
// debug log, the first while everything is on its way, the last after the estimates failed.
TEST(CompanyGrowthCubit, EachStateWritesItsSummaryToTheDebugLog)
{
    GrowthHolder holder;
    ConsoleCapture console;
    holder.api.server.on(
        "GET", estimatesPath, Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No estimates")));
    holder.load();

    QStringList summary;
    // Keeps summary lines and cuts off the four-character "[D] " tag, leaving the text that starts
    // with "- ".
    for (const QString &line : console.lines()) {
        if (line.startsWith(QStringLiteral("[D] - ")))
            summary.append(line.mid(4));
    }
    const int states = int(holder.recorder.states().size());
    // Every published state writes exactly six summary lines, so the count must be six times the
    // number of recorded states.
    ASSERT_EQ(summary.size(), 6 * states);
    const QString failure = QStringLiteral("ApiException: [NOT_FOUND] No estimates (HTTP 404)");
    // The first state marks data as loaded, but it still writes hasData false and isLoading false
    // because no flag has risen yet.
    EXPECT_EQ(summary.first(6),
        QStringList({ "- estimatesError: null",
            "- incomeStatementsError: null",
            "- balanceSheetsError: null",
            "- coverageError: null",
            "- hasData: false",
            "- isLoading: false" }));
    // The second state is the first with a loading flag raised, so it already writes isLoading
    // true.
    EXPECT_EQ(summary.mid(6, 6).last(), "- isLoading: true");
    EXPECT_EQ(summary.last(6),
        QStringList({ "- estimatesError: " + failure,
            "- incomeStatementsError: null",
            "- balanceSheetsError: null",
            "- coverageError: null",
            "- hasData: true",
            "- isLoading: false" }));
}

TEST(CompanyGrowthCubit, EmptyKeyMetricsAndFailedPricesAreNoErrors)
{
    GrowthHolder holder;
    // An empty key-metrics list counts as a successful answer, not as a failure.
    holder.api.server.on("GET", growthMetricsPath, Reply::data(Json::array()));
    holder.api.server.on(
        "GET", candlesPath, Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No candles")));
    const CompanyGrowthState &state = holder.load();
    EXPECT_TRUE(state.financialMetrics.isEmpty());
    EXPECT_TRUE(state.growthMetrics.isEmpty());
    EXPECT_FALSE(state.growthMetricsError);
    EXPECT_FALSE(state.isLoadingPrices);
    // Targets without a price: "—" in the cells, no second value on the chart.
    EXPECT_EQ(holder.cubit.priceTargets().status, int(ScreenStatus::Content));
    // A target with no close shows U+2014 (an em dash) in its price line, and its chart point has
    // no realPrice key.
    EXPECT_TRUE(holder.cubit.priceTargets().rows[0].toMap().value("priceLine").toString().contains(u'\u2014'));
    EXPECT_FALSE(holder.cubit.priceTargets().chartData[0].toMap().contains("realPrice"));
    EXPECT_EQ(holder.cubit.perShare().rows[1].toMap().value("value"), "N/A");
}

TEST(CompanyGrowthCubit, ToggleShowAllPriceTargetsFlipsTheFlag)
{
    GrowthHolder holder;
    // Without a load, each toggle still publishes one state, giving two states in total.
    holder.cubit.toggleShowAllPriceTargets();
    EXPECT_TRUE(holder.cubit.state().showAllPriceTargets);
    holder.cubit.toggleShowAllPriceTargets();
    EXPECT_FALSE(holder.cubit.state().showAllPriceTargets);
    EXPECT_EQ(holder.recorder.states().size(), 2u);
}

TEST(CompanyGrowthCubit, PublishesNothingOnceClosed)
{
    GrowthHolder holder;
    // Delaying the estimates and coverage answers keeps them in flight when close is called.
    holder.api.server.on("GET", estimatesPath, Reply::data(estimates()).after(100ms));
    holder.api.server.on("GET", coveragePath, Reply::data(coverage()).after(100ms));
    holder.cubit.load(QStringLiteral("ACME"));
    const size_t published = holder.recorder.states().size();
    holder.cubit.close();
    holder.cubit.toggleShowAllPriceTargets();
    awaitIdle(holder.cubit);
    awaitRequestsEnded(); // nor does a request started by an answer
    EXPECT_EQ(holder.recorder.states().size(), published);
    // The estimates flag stays raised because its late answer is dropped after close.
    EXPECT_TRUE(holder.cubit.state().isLoadingEstimates);
    // The candle request follows an answer, and after close it is never sent.
    EXPECT_TRUE(holder.api.server.requests("GET", candlesPath).isEmpty());
}

TEST(CompanyGrowthCubitLifetime, DestroyedMidRequestPublishesNothingMore)
{
    ApiTestContext api;
    for (const QString &path :
        { estimatesPath, coveragePath, growthIncomePath, sheetsPath, growthMetricsPath, competitorsPath })
        api.server.on("GET", path, Reply::data(Json::array()).after(150ms));
    PoisonedBox<CompanyGrowthCubitV2> box;
    CompanyGrowthCubitV2 *cubit = box.make();
    int published = 0;
    // Emissions are counted directly on the signal because no StateRecorder is attached in this
    // test.
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->load(QStringLiteral("ACME"));
    box.destroy();
    awaitRequestsEnded(); // the answers arrive with nobody to tell
    // Seven emissions are exactly the states published during load, and six requests are the six
    // loads that load started.
    EXPECT_EQ(published, 7);
    EXPECT_EQ(api.server.requests().size(), 6);
}
