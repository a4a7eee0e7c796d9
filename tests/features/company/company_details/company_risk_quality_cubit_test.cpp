/*
 * Drives the risk-and-quality cubit against a fake HTTP server and checks what it publishes. Each
 * test builds a RiskHolder, which pins the clock and clears crash reports, and registers canned
 * replies with serveAll. A test may then override a single path by registering it again, before it
 * calls show or loadRiskQualityData and waits for the cubit to go idle. Assertions read the
 * recorded state sequence, the cubit's status and derived sections, the server's request log,
 * captured console lines and crash reports. The helpers below build every JSON body, so each
 * expected number traces back to them.
 */
#include "app/features/company/company_details/tabs/blocs/company_risk_quality_cubit_v2.h"

#include "app/core/clock.h"
#include "app/utils/crash_reporter.h"
#include "app/widgets/feedback/screen_status.h"
#include "features/auth/blocs/state_recorder.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/poisoned_box.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// The exact paths the cubit requests for ACME. Tests reuse them to override a reply and to filter
// the request log, so any change to the cubit's URLs must be mirrored here.
const QString riskQualityMetricsPath = QStringLiteral("/financial/ACME/key-metrics");
const QString riskQualityRatiosPath = QStringLiteral("/financial/ACME/ratios");
const QString riskQualityCandlesPath = QStringLiteral("/market/ACME/candles");
const QString riskQualityAveragesPath = QStringLiteral("/averages/company/ACME/key-metrics");
const QString riskQualityCompetitorsPath = QStringLiteral("/companies/ACME/competitors");

// Builds count key-metrics records in order. altmanZScore is 3.0 plus the index, so with
// serveAll's count of 6 the scores run from 3.0 to 8.0, and index 0 holding 3.0 shows the cubit
// keeps the server's order.
Json riskQualityMetricsList(int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({ { "id", "km_" + std::to_string(i) },
            { "financialStatementId", "fs_" + std::to_string(i) },
            { "altmanZScore", 3.0 + i },
            { "piotroskiFScore", 7 } });
    return list;
}

// Three ratio records out of date order, with the undated one in the middle. This exercises both
// the newest-first sort and where undated records land.
Json riskQualityRatiosList()
{
    return Json::array({ { { "id", "fr_2023" },
                             { "financialStatementId", "fs_2023" },
                             { "date", "2023-12-31T00:00:00.000Z" },
                             { "interestCoverage", 4.0 } },
        { { "id", "fr_undated" }, { "financialStatementId", "fs_undated" }, { "interestCoverage", 1.0 } },
        { { "id", "fr_2024" },
            { "financialStatementId", "fs_2024" },
            { "date", "2024-12-31T00:00:00.000Z" },
            { "interestCoverage", 5.0 } } });
}

// Forty trading days of closes whose log returns alternate +0.01 and -0.01, from 1 March 2026.
Json riskQualityCandles()
{
    Json list = Json::array();
    double close = 100;
    for (int day = 0; day < 40; ++day) {
        // Day 0 keeps the close at 100. Odd days multiply by e^0.01 and even days by e^-0.01, so
        // closes alternate between 100 and about 101.005, dated 1 March to 9 April 2026, all
        // before the pinned clock.
        if (day > 0)
            close *= std::exp(day % 2 ? 0.01 : -0.01);
        list.push_back({ { "id", "c_" + std::to_string(day) },
            { "ticker", "ACME" },
            { "dataType", "daily" },
            { "date", DateTime::utc(2026, 3, 1).addDays(day).toIso8601String() },
            { "open", close },
            { "high", close },
            { "low", close },
            { "close", close },
            { "volume", 1000 } });
    }
    return list;
}

// There is only a market block, holding an annual return-on-equity average, and no sector block.
// The load test therefore expects marketAvgMetrics set and sectorAvgMetrics empty.
Json riskQualityAverages()
{
    return { { "market", { { "annual", { { "returnOnEquity", { { "average", 0.1 } } } } } } } };
}

// A single competitor, BETA. serveAll also answers BETA's key-metrics path, so competitorMetrics
// ends up holding exactly that ticker.
Json riskQualityCompetitors()
{
    return Json::array({ { { "id", "BETA" }, { "ticker", "BETA" }, { "name", "Beta Corp" } } });
}

// Per-test fixture. Members are built in declaration order, so api exists before cubit, and
// recorder attaches to the finished cubit in time to see every state from the first publication.
struct RiskHolder {
    RiskHolder()
    {
        CrashReporter::instance().clearReports();
        // A fixed 15 April 2026 makes the candle query's window 2025-04-15 to 2026-04-15
        // deterministic. The previous source is kept so the destructor can restore it for later
        // tests.
        m_previousClock = Clock::setSource([] { return DateTime::utc(2026, 4, 15); });
    }
    ~RiskHolder() { Clock::setSource(m_previousClock); }

    void serveAll()
    {
        api.server.on("GET", riskQualityMetricsPath, Reply::data(riskQualityMetricsList(6)));
        api.server.on("GET", riskQualityRatiosPath, Reply::data(riskQualityRatiosList()));
        api.server.on("GET", riskQualityCandlesPath, Reply::data(riskQualityCandles()));
        api.server.on("GET", riskQualityAveragesPath, Reply::data(riskQualityAverages()));
        api.server.on("GET", riskQualityCompetitorsPath, Reply::data(riskQualityCompetitors()));
        // BETA's metrics need their own reply; one record is enough for competitorMetrics to gain
        // a BETA key.
        api.server.on("GET", QStringLiteral("/financial/BETA/key-metrics"), Reply::data(riskQualityMetricsList(1)));
    }
    // A placeholder company carries only the ticker, so this starts the full fetch without profile
    // data such as beta.
    void load()
    {
        cubit.show(CompanyValue::placeholder(QStringLiteral("ACME")));
        awaitIdle(cubit);
    }

    ApiTestContext api;
    CompanyRiskQualityCubitV2 cubit;
    StateRecorder<CompanyRiskQualityCubitV2> recorder { cubit };

private:
    Clock::Source m_previousClock;
};
} // namespace

// A company with an empty ticker must publish no state and send no request.
TEST(CompanyRiskQualityCubit, AnEmptyTickerLoadsNothing)
{
    RiskHolder holder;
    holder.serveAll();
    holder.cubit.loadRiskQualityData(Company(QString(), Clock::now(), Clock::now(), QString(), QString()));
    awaitIdle(holder.cubit);
    EXPECT_TRUE(holder.recorder.states().empty());
    EXPECT_TRUE(holder.api.server.requests().isEmpty());
}

TEST(CompanyRiskQualityCubit, LoadsEveryPartAfterOneSpinner)
{
    RiskHolder holder;
    holder.serveAll();
    // show publishes synchronously, before any reply is processed, so the recorder already holds
    // the five start-up states here.
    holder.cubit.show(CompanyValue::placeholder(QStringLiteral("ACME")));
    const auto &started = holder.recorder.states();
    ASSERT_EQ(started.size(), 5u);
    EXPECT_TRUE(started.back().isLoadingMetrics && started.back().isLoadingRatios && started.back().isLoadingVolatility
        && started.back().isLoadingCompetitors);
    EXPECT_EQ(holder.cubit.status(), int(ScreenStatus::Loading));

    // Only after every reply is handled does status move from Loading to Content.
    awaitIdle(holder.cubit);
    const CompanyRiskQualityState &state = holder.cubit.state();
    EXPECT_EQ(holder.cubit.status(), int(ScreenStatus::Content));
    ASSERT_EQ(state.financialMetrics.size(), 6);
    EXPECT_EQ(state.financialMetrics[0].altmanZScore, 3.0);
    // Newest first; the undated record last.
    ASSERT_EQ(state.financialRatios.size(), 3);
    EXPECT_EQ(state.financialRatios[0].id, QStringLiteral("fr_2024"));
    EXPECT_EQ(state.financialRatios[1].id, QStringLiteral("fr_2023"));
    EXPECT_EQ(state.financialRatios[2].id, QStringLiteral("fr_undated"));
    // March has 31 candles, April's window ends at the fortieth.
    ASSERT_EQ(state.historicalVolatility.size(), 2);
    EXPECT_EQ(state.historicalVolatility[0].month, DateTime::utc(2026, 3, 1));
    ASSERT_TRUE(state.currentVolatility);
    EXPECT_NEAR(*state.currentVolatility, 0.1625, 0.00005);
    ASSERT_EQ(state.competitors.size(), 1);
    EXPECT_EQ(state.competitorMetrics.keys(), QStringList(QStringLiteral("BETA")));
    EXPECT_TRUE(holder.cubit.marketAvgMetrics());
    EXPECT_FALSE(holder.cubit.sectorAvgMetrics());

    // Compares only the ACME financial, averages and candle requests; competitor and BETA requests
    // are left out. Sorting removes any dependence on send order.
    QStringList sent;
    for (const auto &request : holder.api.server.requests())
        if (request.path.startsWith(QStringLiteral("/financial/ACME")) || request.path == riskQualityAveragesPath
            || request.path == riskQualityCandlesPath)
            sent.append(request.path + u'?' + request.query);
    sent.sort();
    EXPECT_EQ(sent,
        QStringList({ QStringLiteral("/averages/company/ACME/key-metrics?period=annual"),
            QStringLiteral("/financial/ACME/key-metrics?limit=12"),
            QStringLiteral("/financial/ACME/ratios?limit=12"),
            QStringLiteral("/market/ACME/candles?startDate=2025-04-15&endDate=2026-04-15") }));
    // Six metric records arrive, but the history section keeps four rows.
    EXPECT_EQ(holder.cubit.history().rows.size(), 4);
}

// A newer object of the shown company (the extended profile with its beta) changes the beta card only.
TEST(CompanyRiskQualityCubit, ANewerCompanyObjectNeedsNoNewLoad)
{
    RiskHolder holder;
    holder.serveAll();
    holder.load();
    const qsizetype sent = holder.api.server.requests().size();
    // The placeholder has no beta, so the first volatility card reads N/A.
    EXPECT_EQ(holder.cubit.volatility().cards[0].toMap().value(QStringLiteral("value")), QStringLiteral("N/A"));

    Company profile(QStringLiteral("ACME"), Clock::now(), Clock::now(), QStringLiteral("ACME"), QStringLiteral("Acme"));
    profile.beta = 1.3;
    holder.cubit.show(CompanyValue(std::make_shared<const Company>(std::move(profile))));
    awaitIdle(holder.cubit);
    // The ticker is the same, so the request count must not grow. Only the beta card changes, and
    // 1.3 falls in the high-sensitivity band.
    EXPECT_EQ(holder.api.server.requests().size(), sent);
    const QVariantMap beta = holder.cubit.volatility().cards[0].toMap();
    EXPECT_EQ(beta.value(QStringLiteral("value")), QStringLiteral("1.30"));
    EXPECT_EQ(beta.value(QStringLiteral("caption")), QStringLiteral("High market sensitivity"));
}

TEST(CompanyRiskQualityCubit, AveragesArrivingLastStillRebuildTheTab)
{
    RiskHolder holder;
    holder.serveAll();
    bool released = false;
    // Re-registers the averages reply gated on released, so the averages land after everything
    // else.
    holder.api.server.on(
        "GET", riskQualityAveragesPath, Reply::data(riskQualityAverages()).once([&] { return released; }));
    holder.cubit.show(CompanyValue::placeholder(QStringLiteral("ACME")));
    // isLoading turns false while the averages are still pending, so averages take no part in the
    // loading flags.
    awaitCondition([&] { return !holder.cubit.state().isLoading(); });
    EXPECT_FALSE(holder.cubit.marketAvgMetrics());
    int told = 0;
    // From here on, the late averages must cause exactly one stateChanged.
    QObject::connect(&holder.cubit, &StateHolder::stateChanged, [&] { ++told; });
    released = true;
    awaitIdle(holder.cubit);
    EXPECT_TRUE(holder.cubit.marketAvgMetrics());
    EXPECT_EQ(told, 1);
}

TEST(CompanyRiskQualityCubit, TheFirstFailureReplacesTheTab)
{
    RiskHolder holder;
    ConsoleCapture console;
    holder.serveAll();
    // Two endpoints fail with different errors. The tab's message carries the ratios failure, and
    // only that failure is logged, once, under its own prefix.
    holder.api.server.on(
        "GET", riskQualityRatiosPath, Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No ratios")));
    holder.api.server.on(
        "GET", riskQualityCompetitorsPath, Reply::error(500, QStringLiteral("SERVER"), QStringLiteral("Down")));
    holder.load();
    EXPECT_EQ(holder.cubit.status(), int(ScreenStatus::Error));
    EXPECT_EQ(holder.cubit.message(),
        QStringLiteral("Error loading risk & quality data: ApiException: [NOT_FOUND] No ratios (HTTP 404)"));
    EXPECT_EQ(console.lines().filter(QStringLiteral("[E] Error loading financial ratios: ApiException")).size(), 1);
}

TEST(CompanyRiskQualityCubit, MissingCandlesLeaveOnlyTheVolatilityEmpty)
{
    // Two ways to lose volatility: a failed candle request, and a successful reply with only two
    // candles. Both must keep the tab as Content and show the empty message without setting
    // volatilityError. Only the failure writes an error line and a crash report.
    const struct {
        const char *name;
        Reply reply;
        bool logged;
    } cases[] = {
        { "failed", Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No candles")), true },
        { "too few", Reply::data(Json::array({ riskQualityCandles()[0], riskQualityCandles()[1] })), false },
    };
    for (const auto &c : cases) {
        // A fresh holder per case clears crash reports, so each count is per case.
        RiskHolder holder;
        ConsoleCapture console;
        holder.serveAll();
        holder.api.server.on("GET", riskQualityCandlesPath, c.reply);
        holder.load();
        EXPECT_EQ(holder.cubit.status(), int(ScreenStatus::Content)) << c.name;
        EXPECT_FALSE(holder.cubit.state().volatilityError) << c.name;
        EXPECT_FALSE(holder.cubit.state().currentVolatility) << c.name;
        EXPECT_EQ(holder.cubit.volatility().message, QStringLiteral("No volatility data available")) << c.name;
        EXPECT_EQ(
            console.lines().filter(QStringLiteral("[E] Error loading volatility data: ")).size(), c.logged ? 1 : 0)
            << c.name;
        EXPECT_EQ(CrashReporter::instance().reports().size(), c.logged ? 1u : 0u) << c.name;
    }
}

TEST(CompanyRiskQualityCubit, PublishesNothingOnceClosed)
{
    RiskHolder holder;
    holder.serveAll();
    // Delays four replies by 100ms so close() runs while they are in flight; competitors stay
    // undelayed.
    for (const QString &path :
        { riskQualityMetricsPath, riskQualityRatiosPath, riskQualityCandlesPath, riskQualityAveragesPath })
        holder.api.server.on("GET", path, Reply::data(Json::array()).after(100ms));
    holder.cubit.show(CompanyValue::placeholder(QStringLiteral("ACME")));
    const size_t published = holder.recorder.states().size();
    holder.cubit.close();
    awaitIdle(holder.cubit);
    EXPECT_EQ(holder.recorder.states().size(), published);
    // The dropped metrics answer leaves its loading flag set, so the state stays as it was at
    // close.
    EXPECT_TRUE(holder.cubit.state().isLoadingMetrics);
}

TEST(CompanyRiskQualityCubitLifetime, DestroyedMidRequestPublishesNothingMore)
{
    ApiTestContext api;
    for (const QString &path : { riskQualityMetricsPath,
             riskQualityRatiosPath,
             riskQualityCandlesPath,
             riskQualityAveragesPath,
             riskQualityCompetitorsPath })
        api.server.on("GET", path, Reply::data(Json::array()).after(150ms));
    // The box owns the cubit so the test can destroy it while all five replies are still delayed.
    PoisonedBox<CompanyRiskQualityCubitV2> box;
    CompanyRiskQualityCubitV2 *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->show(CompanyValue::placeholder(QStringLiteral("ACME")));
    box.destroy();
    awaitRequestsEnded(); // the answers arrive with nobody to tell
    // Five is the number of states show publishes synchronously; any answer delivered after
    // destruction would raise it.
    EXPECT_EQ(published, 5);
}
