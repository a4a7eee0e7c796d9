/*
 * Drives CompanyValuationCubitV2 against a test server to check how loadValuationData fills a
 * CompanyValuationState. ValuationHolder serves every endpoint for the test company, records each
 * state the cubit publishes and waits until the cubit is idle; single tests then replace routes
 * with errors, empty replies or delayed replies. The tests check the order in which the four
 * loading flags go up, the requests sent, and the fallback from the latest DCF to its history.
 * They also check that a failure in one part sets only that part's error or leaves it empty, along
 * with crash reports, show-more toggles, silence after close, and how a newer company object
 * updates the sections.
 */
#include "app/features/company/company_details/tabs/blocs/company_valuation_cubit_v2.h"

#include "app/core/errors.h"
#include "app/utils/crash_reporter.h"
#include "features/auth/blocs/state_recorder.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// A yearly ratio record dated December 31 of the given year; only the ticker, year and P/E vary
// between callers.
Json ratiosJson(const std::string &ticker, int year, double priceToEarnings)
{
    return { { "id", "fr_" + ticker + "_" + std::to_string(year) },
        { "financialStatementId", "fs_" + ticker },
        { "date", std::to_string(year) + "-12-31T00:00:00.000Z" },
        { "priceToEarnings", priceToEarnings },
        { "priceToBook", 4.0 } };
}

Json metricsJson(int year)
{
    return { { "id", "km_ACME_" + std::to_string(year) }, { "financialStatementId", "fs_ACME" } };
}

// A DCF record whose fair price is dcfValue, with a stock price of 100.
Json dcfJson(double fairPrice)
{
    return { { "id", "dcf1" },
        { "companyId", "ACME" },
        { "ticker", "ACME" },
        { "date", "2025-06-30T00:00:00.000Z" },
        { "dcfValue", fairPrice },
        { "stockPrice", 100.0 },
        { "recommendation", "hold" } };
}

// Returns market, sector and industry groups whose annual P/E averages are the base scaled by 1.0,
// 1.1 and 1.2; with a base of 20 this gives 20, 22 and 24.
Json averagesJson(double priceToEarnings)
{
    const auto group = [&](double factor) {
        return Json { { "annual", { { "priceToEarnings", { { "average", priceToEarnings * factor } } } } } };
    };
    return { { "market", group(1.0) }, { "sector", group(1.1) }, { "industry", group(1.2) } };
}

// Leaves marketCap out of the JSON when none is given, so a competitor can arrive without a market
// cap.
Json valuationCompetitorJson(const std::string &ticker, std::optional<double> marketCap)
{
    Json json = { { "ticker", ticker }, { "name", ticker + " Corp" } };
    if (marketCap)
        json["marketCap"] = *marketCap;
    return json;
}

// A holder whose competitor lookup fails outright (the selection service itself never does).
class FailingCompetitorsCubit : public CompanyValuationCubitV2
{
protected:
    // The co_return makes this a coroutine, so the throw is stored in the task and surfaces when
    // the cubit awaits it rather than at the call.
    QCoro::Task<std::vector<CompetitorData>> fetchCompetitors(Company) const override
    {
        throw StateError("no competitor list");
        co_return {};
    }
};

template <typename Cubit = CompanyValuationCubitV2> struct ValuationHolder {
    // The crash reporter is a shared instance, so each holder clears its reports and a test counts
    // only its own.
    ValuationHolder() { CrashReporter::instance().clearReports(); }

    // Competitors are served out of size order: THREE at 3e9, NOCAP without a cap, FIVE at 5e9 and
    // EMPTY at 9e9, and EMPTY's ratios are an empty list.
    void serveAll()
    {
        TestServer &server = api.server;
        server.on("GET",
            QStringLiteral("/financial/ACME/key-metrics"),
            Reply::data(Json::array({ metricsJson(2025), metricsJson(2024) })));
        server.on("GET",
            QStringLiteral("/financial/ACME/ratios"),
            Reply::data(Json::array({ ratiosJson("ACME", 2025, 25.0), ratiosJson("ACME", 2024, 21.0) })));
        server.on("GET", QStringLiteral("/analysis/ACME/dcf/latest"), Reply::data(dcfJson(120.0)));
        server.on("GET", QStringLiteral("/analysis/ACME/dcf"), Reply::data(Json::array()));
        server.on("GET", QStringLiteral("/averages/company/ACME/key-metrics"), Reply::data(averagesJson(10.0)));
        server.on("GET", QStringLiteral("/averages/company/ACME/financial-ratios"), Reply::data(averagesJson(20.0)));
        server.on("GET",
            QStringLiteral("/companies/ACME/competitors"),
            Reply::data(Json::array({ valuationCompetitorJson("THREE", 3e9),
                valuationCompetitorJson("NOCAP", std::nullopt),
                valuationCompetitorJson("FIVE", 5e9),
                valuationCompetitorJson("EMPTY", 9e9) })));
        for (const auto &[ticker, pe] : { std::pair { "THREE", 30.0 }, { "NOCAP", 12.0 }, { "FIVE", 18.0 } })
            server.on("GET",
                QStringLiteral("/financial/%1/ratios").arg(QString::fromUtf8(ticker)),
                Reply::data(Json::array({ ratiosJson(ticker, 2025, pe) })));
        server.on("GET", QStringLiteral("/financial/EMPTY/ratios"), Reply::data(Json::array()));
    }

    // Returns a reference into the cubit's state, valid while this holder lives.
    const CompanyValuationState &load()
    {
        cubit.loadValuationData(CompanyValue::placeholder(QStringLiteral("ACME")));
        awaitIdle(cubit);
        return cubit.state();
    }

    // Declaration order builds the API context before the cubit, and the recorder after the cubit
    // it observes.
    ApiTestContext api;
    Cubit cubit;
    StateRecorder<CompanyValuationCubitV2> recorder { cubit };
};

QStringList valuationTickersOf(const std::vector<CompanyRef> &companies)
{
    QStringList tickers;
    for (const CompanyRef &company : companies)
        tickers.append(company->ticker);
    return tickers;
}
} // namespace

TEST(CompanyValuationCubit, RaisesTheFourFlagsInOrderThenFillsEveryPart)
{
    ValuationHolder holder;
    holder.serveAll();
    // The four states below are recorded before anything is awaited.
    holder.cubit.loadValuationData(CompanyValue::placeholder(QStringLiteral("ACME")));

    const auto &started = holder.recorder.states();
    // Each flag goes up in a state of its own, in the order key metrics, DCF, competitors,
    // averages, and the fourth state has all four raised.
    ASSERT_EQ(started.size(), 4u);
    EXPECT_TRUE(started[0].isLoadingKeyMetrics && !started[0].isLoadingDcf);
    EXPECT_TRUE(started[1].isLoadingDcf && !started[1].isLoadingCompetitors);
    EXPECT_TRUE(started[2].isLoadingCompetitors && !started[2].isLoadingAverages);
    EXPECT_TRUE(started[3].isLoadingKeyMetrics && started[3].isLoadingDcf && started[3].isLoadingCompetitors
        && started[3].isLoadingAverages);

    awaitIdle(holder.cubit);
    const CompanyValuationState &state = holder.cubit.state();
    EXPECT_FALSE(
        state.isLoadingKeyMetrics || state.isLoadingDcf || state.isLoadingCompetitors || state.isLoadingAverages);
    EXPECT_FALSE(state.keyMetricsError || state.dcfError || state.competitorsError || state.averagesError);
    ASSERT_EQ(state.financialRatios.size(), 2u);
    // Ratios keep the served order, newest year first.
    EXPECT_EQ(state.financialRatios[0].priceToEarnings, 25.0);
    EXPECT_EQ(state.financialMetrics.size(), 2u);
    ASSERT_EQ(state.dcf.size(), 1u);
    EXPECT_EQ(state.dcf[0].dcfValue, 120.0);
    ASSERT_TRUE(state.marketAvgRatios && state.industryAvgRatios && state.sectorAvgRatios);
    // The ratio averages come from the financial-ratios route with a base of 20, so market is 20,
    // industry 24 and sector 22.
    EXPECT_EQ(state.marketAvgRatios->priceToEarnings, 20.0);
    EXPECT_EQ(state.marketAvgFinancialRatios->priceToEarnings, 20.0);
    EXPECT_EQ(state.industryAvgFinancialRatios->priceToEarnings, 24.0);
    EXPECT_EQ(state.sectorAvgRatios->priceToEarnings, 22.0);
    ASSERT_TRUE(state.marketAvgMetrics && state.industryAvgMetrics && state.sectorAvgMetrics);

    // Largest market cap first, an absent one last; a competitor without ratios stays out of the map.
    EXPECT_EQ(valuationTickersOf(state.competitors), QStringList({ "FIVE", "THREE", "NOCAP" }));
    // EMPTY has the largest cap but no ratios, so it is dropped from both the ordered list and the
    // map.
    EXPECT_EQ(state.competitorRatios.size(), 3u);
    EXPECT_FALSE(state.competitorRatios.contains(QStringLiteral("EMPTY")));

    // Only the test company's requests are collected and then sorted, so their sending order does
    // not matter. The DCF history path is absent because the latest DCF answered.
    QStringList sent;
    for (const auto &request : holder.api.server.requests())
        if (request.path.contains(QStringLiteral("ACME")))
            sent.append(request.path + u'?' + request.query);
    sent.sort();
    EXPECT_EQ(sent,
        QStringList({ "/analysis/ACME/dcf/latest?",
            "/averages/company/ACME/financial-ratios?period=annual",
            "/averages/company/ACME/key-metrics?period=annual",
            "/companies/ACME/competitors?limit=10",
            "/financial/ACME/key-metrics?limit=5&period=annual",
            "/financial/ACME/ratios?limit=5&period=annual" }));

    // The sections follow: the P/E overview has the company's bar, the competitors theirs.
    const QVariantMap competitors = holder.cubit.sections().value("peCompetitors").toMap();
    // Four bars: the company plus the three competitors that have ratios.
    EXPECT_EQ(competitors.value("chartData").toList().size(), 4);
}

// Without a latest valuation the history stands in; a history that is empty or fails leaves the list
// empty without an error, while a failing latest request is the loader's error.
TEST(CompanyValuationCubit, FallsBackOnTheDcfHistory)
{
    struct Case {
        const char *name;
        Reply latest;
        Reply history;
        size_t expected;
        bool error;
    };
    // A null latest reply makes the cubit read the history, which keeps its served order, so the
    // first value is 80. A failing history is swallowed, and only a failing latest request sets
    // dcfError and files one crash report.
    const Case cases[] = {
        { "latest", Reply::data(dcfJson(90.0)), Reply::data(Json::array()), 1, false },
        { "history", Reply::data(nullptr), Reply::data(Json::array({ dcfJson(80.0), dcfJson(70.0) })), 2, false },
        { "empty history", Reply::data(nullptr), Reply::data(Json::array()), 0, false },
        { "failing history", Reply::data(nullptr), Reply::error(404, "NOT_FOUND", "no history"), 0, false },
        { "failing latest", Reply::error(404, "NOT_FOUND", "no valuation"), Reply::data(Json::array()), 0, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ValuationHolder holder;
        holder.serveAll();
        // Registered after serveAll, these replies take the place of its DCF defaults.
        holder.api.server.on("GET", QStringLiteral("/analysis/ACME/dcf/latest"), c.latest);
        holder.api.server.on("GET", QStringLiteral("/analysis/ACME/dcf"), c.history);
        const CompanyValuationState &state = holder.load();
        EXPECT_EQ(state.dcf.size(), c.expected);
        EXPECT_FALSE(state.isLoadingDcf);
        EXPECT_EQ(state.dcfError.has_value(), c.error);
        if (c.expected == 2) {
            EXPECT_EQ(state.dcf[0].dcfValue, 80.0);
        }
        EXPECT_EQ(CrashReporter::instance().reports().size(), c.error ? 1u : 0u);
    }
}

TEST(CompanyValuationCubit, FailingAveragesLeaveEveryAverageAbsentWithoutAnError)
{
    ValuationHolder holder;
    holder.serveAll();
    holder.api.server.on(
        "GET", QStringLiteral("/averages/company/ACME/key-metrics"), Reply::error(404, "NOT_FOUND", "no averages"));
    holder.api.server.on("GET",
        QStringLiteral("/averages/company/ACME/financial-ratios"),
        Reply::error(404, "NOT_FOUND", "no averages"));
    const CompanyValuationState &state = holder.load();
    // Every average stays absent with no error and the flag cleared, while the ratios load
    // unaffected.
    EXPECT_FALSE(state.marketAvgMetrics || state.industryAvgMetrics || state.sectorAvgMetrics);
    EXPECT_FALSE(state.marketAvgRatios || state.marketAvgFinancialRatios || state.industryAvgRatios
        || state.industryAvgFinancialRatios || state.sectorAvgRatios);
    EXPECT_FALSE(state.averagesError);
    EXPECT_FALSE(state.isLoadingAverages);
    EXPECT_EQ(state.financialRatios.size(), 2u);
}

TEST(CompanyValuationCubit, KeyMetricsFailureIsItsOwnError)
{
    ValuationHolder holder;
    holder.serveAll();
    // Only the ratios route fails, yet the metrics that did arrive are dropped too.
    holder.api.server.on("GET", QStringLiteral("/financial/ACME/ratios"), Reply::error(404, "NOT_FOUND", "no ratios"));
    // Capture starts before the load so the logged error line is caught.
    ConsoleCapture console;
    const CompanyValuationState &state = holder.load();
    EXPECT_TRUE(state.financialRatios.empty() && state.financialMetrics.empty());
    ASSERT_TRUE(state.keyMetricsError);
    // The error text carries the server's message, and the DCF part still loads.
    EXPECT_TRUE(state.keyMetricsError->contains(QStringLiteral("no ratios")));
    EXPECT_FALSE(state.isLoadingKeyMetrics);
    EXPECT_EQ(state.dcf.size(), 1u);
    EXPECT_FALSE(console.lines().filter(QStringLiteral("Error loading financial data: ")).isEmpty());
}

TEST(CompanyValuationCubit, AFailedCompetitorLoadKeepsTheOtherResults)
{
    ValuationHolder<FailingCompetitorsCubit> holder;
    holder.serveAll();
    const CompanyValuationState &state = holder.load();
    // The StateError's text arrives with a Bad state: prefix.
    EXPECT_EQ(state.competitorsError, QStringLiteral("Bad state: no competitor list"));
    EXPECT_FALSE(state.isLoadingCompetitors);
    EXPECT_TRUE(state.competitors.empty() && state.competitorRatios.empty());
    EXPECT_EQ(state.financialRatios.size(), 2u);
    EXPECT_EQ(state.dcf.size(), 1u);
    EXPECT_TRUE(state.sectorAvgRatios);
    // One crash report is filed for the failed competitor load.
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);
}

TEST(CompanyValuationCubit, ToggleShowMoreFlipsOneKey)
{
    ValuationHolder holder;
    // Toggling opens only the given key.
    holder.cubit.toggleShowMore(QStringLiteral("PE"));
    EXPECT_TRUE(holder.cubit.state().isOpen(QStringLiteral("PE")));
    EXPECT_FALSE(holder.cubit.state().isOpen(QStringLiteral("PB")));
    holder.cubit.toggleShowMore(QStringLiteral("PE"));
    // A second toggle leaves the key stored as false rather than removing it, since the lookup
    // with a default of true still yields false.
    EXPECT_FALSE(holder.cubit.state().showMore.value(QStringLiteral("PE"), true));
    // Each toggle publishes exactly one state.
    EXPECT_EQ(holder.recorder.states().size(), 2u);
}

TEST(CompanyValuationCubit, PublishesNothingAfterClose)
{
    ValuationHolder holder;
    holder.serveAll();
    // Delays the ratios reply by 100 ms so the load is still running at close.
    holder.api.server.on("GET",
        QStringLiteral("/financial/ACME/ratios"),
        Reply::data(Json::array({ ratiosJson("ACME", 2025, 25.0) })).after(100ms));
    holder.cubit.loadValuationData(CompanyValue::placeholder(QStringLiteral("ACME")));
    // Counts what the synchronous part of the load published before the close.
    const size_t published = holder.recorder.states().size();
    holder.cubit.close();
    holder.cubit.toggleShowMore(QStringLiteral("PE"));
    awaitIdle(holder.cubit);
    awaitRequestsEnded(); // the delayed answer arrives too
    // Neither the toggle nor the delayed reply publishes after close, so the last state keeps the
    // key-metrics flag raised.
    EXPECT_EQ(holder.recorder.states().size(), published);
    EXPECT_TRUE(holder.cubit.state().isLoadingKeyMetrics);
}

// A newer object of the company (its quote arrived) reaches the fair-value section without a new load.
TEST(CompanyValuationCubit, ANewerCompanyBringsItsPriceToTheFairValue)
{
    ValuationHolder holder;
    holder.serveAll();
    holder.load();
    const auto fairValue = [&] { return holder.cubit.sections().value("fairValue").toMap(); };
    // The placeholder company carries no price, so no verdict is shown yet.
    EXPECT_EQ(fairValue().value("verdict").toString(), QString());
    const size_t requests = holder.api.server.requests().size();

    Company quoted = *CompanyValue::placeholder(QStringLiteral("ACME")).company();
    // A price of 130 against the served fair value of 120 yields the overvalued verdict.
    quoted.currentMid = 130.0;
    holder.cubit.setCompany(CompanyValue(std::make_shared<const Company>(quoted)));
    EXPECT_TRUE(fairValue().value("verdict").toString().startsWith(QStringLiteral("The stock might be overvalued")));
    EXPECT_EQ(fairValue().value("chartData").toList().size(), 2);
    awaitIdle(holder.cubit);
    // The sections update without any new request.
    EXPECT_EQ(holder.api.server.requests().size(), requests);
}
