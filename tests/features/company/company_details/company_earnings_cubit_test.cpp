/*
 * Tests the earnings cubit, which loads a ticker's key metrics, sector averages and ratios from a
 * test server as four separate loads, each with its own loading flag, result and error in one
 * shared state. EarningsHolder wires a test API context, the cubit and a recorder that keeps every
 * state the cubit publishes. serve registers one reply per path, and load starts the load and
 * waits until the cubit is idle. The tests check the published state sequence, the requests sent,
 * per-part failure logging and crash reports, toggles made between answers, and that nothing is
 * published after close or destruction.
 */
#include "app/features/company/company_details/tabs/blocs/company_earnings_cubit_v2.h"

#include "app/utils/crash_reporter.h"
#include "app/widgets/feedback/screen_status.h"
#include "features/auth/blocs/state_recorder.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/poisoned_box.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <tuple>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// The key-metrics path is requested twice per load, once for the company figures and once for
// efficiency, so one reply registered here answers both.
const QString metricsPath = QStringLiteral("/financial/ACME/key-metrics");
const QString earningsAveragesPath = QStringLiteral("/averages/company/ACME/key-metrics");
const QString earningsRatiosPath = QStringLiteral("/financial/ACME/ratios");

// A single record whose returnOnEquity (0.12) reaches companyMetrics and whose assetTurnover
// (0.85) reaches efficiencyMetrics, which shows that one record feeds both parts.
Json metricsList()
{
    return Json::array({ { { "id", "km_ACME_2025" },
        { "financialStatementId", "fs_ACME_2025" },
        { "returnOnEquity", 0.12 },
        { "returnOnAssets", 0.08 },
        { "returnOnInvestedCapital", 0.15 },
        { "assetTurnover", 0.85 } } });
}

Json earningsAverages()
{
    // Builds one averages group from its ROE: ROA is half of it and ROIC is 1.2 times it. For
    // example, the sector's 0.115 gives 0.0575 and 0.138.
    const auto group = [](double roe) {
        return Json { { "annual",
            { { "returnOnEquity", { { "average", roe } } },
                { "returnOnAssets", { { "average", roe / 2 } } },
                { "returnOnInvestedCapital", { { "average", roe * 1.2 } } } } } };
    };
    // Market, sector and industry get ROE 0.1, 0.115 and 0.13, so the tests can tell the three
    // groups apart by their returnOnEquity.
    return { { "market", group(0.1) }, { "sector", group(0.115) }, { "industry", group(0.13) } };
}

// One ratios record; the tests check that its grossProfitMargin of 43.1 arrives in
// comprehensiveMetrics.
Json ratiosList()
{
    return Json::array({ { { "id", "fr_ACME_2025" },
        { "financialStatementId", "fs_ACME_2025" },
        { "grossProfitMargin", 43.1 },
        { "netProfitMargin", 9.5 } } });
}

// QStringList::filter matches substrings, so this keeps every captured line containing the error
// tag, wherever the tag sits.
QStringList earningsErrorLines(const ConsoleCapture &console)
{
    return console.lines().filter(QStringLiteral("[E] "));
}

struct EarningsHolder {
    // The crash reporter is a process-wide instance, so it is cleared per holder to make the
    // report counts in each test start from zero.
    EarningsHolder() { CrashReporter::instance().clearReports(); }

    // Each part answers after its own wait; the two key-metrics loads share one reply.
    void serve(Reply metrics, Reply averageMetrics, Reply ratios)
    {
        api.server.on("GET", metricsPath, std::move(metrics));
        api.server.on("GET", earningsAveragesPath, std::move(averageMetrics));
        api.server.on("GET", earningsRatiosPath, std::move(ratios));
    }
    void serveAll() { serve(Reply::data(metricsList()), Reply::data(earningsAverages()), Reply::data(ratiosList())); }
    // Returns a reference into the cubit, so it shows the live state rather than a snapshot taken
    // after the wait.
    const CompanyEarningsState &load()
    {
        cubit.loadFinancialMetrics(QStringLiteral("ACME"));
        awaitIdle(cubit);
        return cubit.state();
    }

    ApiTestContext api;
    CompanyEarningsCubitV2 cubit;
    // Declared after cubit, so member order makes the cubit exist before the recorder attaches to
    // it.
    StateRecorder<CompanyEarningsCubitV2> recorder { cubit };
};
} // namespace

// An empty ticker must short-circuit: no published state, no request, and hasLoadedData stays
// false.
TEST(CompanyEarningsCubit, AnEmptyTickerLoadsNothing)
{
    EarningsHolder holder;
    holder.serveAll();
    holder.cubit.loadFinancialMetrics(QString());
    awaitIdle(holder.cubit);
    EXPECT_TRUE(holder.recorder.states().empty());
    EXPECT_TRUE(holder.api.server.requests().isEmpty());
    EXPECT_FALSE(holder.cubit.state().hasLoadedData);
}

TEST(CompanyEarningsCubit, StartsTheFourLoadsTogetherAndFillsEveryPart)
{
    EarningsHolder holder;
    holder.serveAll();
    holder.cubit.loadFinancialMetrics(QStringLiteral("ACME"));

    // Marked as loaded, then the four flags rise one after the other before any answer.
    const auto &started = holder.recorder.states();
    // The five states are checked before any wait. They are published synchronously by
    // loadFinancialMetrics, while the server's answers can only arrive later.
    ASSERT_EQ(started.size(), 5u);
    EXPECT_TRUE(started[0].hasLoadedData);
    EXPECT_FALSE(started[0].isLoadingMetrics);
    EXPECT_TRUE(started[1].isLoadingMetrics && !started[1].isLoadingAverages);
    EXPECT_TRUE(started[2].isLoadingAverages && !started[2].isLoadingEfficiency);
    EXPECT_TRUE(started[3].isLoadingEfficiency && !started[3].isLoadingComprehensive);
    // Each flag stays raised once set, so the fifth state has all four loading at once.
    EXPECT_TRUE(started[4].isLoadingMetrics && started[4].isLoadingAverages && started[4].isLoadingEfficiency
        && started[4].isLoadingComprehensive);

    awaitIdle(holder.cubit);
    const CompanyEarningsState &state = holder.cubit.state();
    ASSERT_TRUE(state.companyMetrics);
    EXPECT_EQ(state.companyMetrics->returnOnEquity, 0.12);
    ASSERT_TRUE(state.marketMetrics && state.sectorMetrics && state.industryMetrics);
    EXPECT_EQ(state.sectorMetrics->returnOnEquity, 0.115);
    EXPECT_EQ(state.industryMetrics->returnOnEquity, 0.13);
    ASSERT_EQ(state.efficiencyMetrics.size(), 1);
    EXPECT_EQ(state.efficiencyMetrics[0].assetTurnover, 0.85);
    ASSERT_EQ(state.comprehensiveMetrics.size(), 1);
    EXPECT_EQ(state.comprehensiveMetrics[0].grossProfitMargin, 43.1);
    EXPECT_FALSE(
        state.isLoadingMetrics || state.isLoadingAverages || state.isLoadingEfficiency || state.isLoadingComprehensive);
    EXPECT_FALSE(state.metricsError || state.averagesError || state.efficiencyError || state.comprehensiveError);

    // The requests are sorted because the test does not fix the order in which the four loads send
    // them. The averages request has an empty query, while the other three carry limit=1.
    QStringList sent;
    for (const auto &request : holder.api.server.requests())
        sent.append(request.path + u'?' + request.query);
    sent.sort();
    EXPECT_EQ(sent,
        QStringList({ QStringLiteral("/averages/company/ACME/key-metrics?"),
            QStringLiteral("/financial/ACME/key-metrics?limit=1"),
            QStringLiteral("/financial/ACME/key-metrics?limit=1"),
            QStringLiteral("/financial/ACME/ratios?limit=1") }));
}

// Whatever order the answers come in, no result overwrites another: once a part is in the state it stays.
TEST(CompanyEarningsCubit, AnswersInAnyOrderKeepEachOther)
{
    struct Order {
        const char *name;
        const char *expected; // the order in which the flags fall: m(etrics), a(verages), r(atios)
    };
    const Order orders[] = {
        { "metrics first", "mar" },
        { "ratios first", "ram" },
        { "averages first", "amr" },
    };
    // What the tab shows of the final state (the records' own time stamps differ from run to run).
    using Shown = std::tuple<EarningsComparisonSection,
        EarningsComparisonSection,
        EarningsComparisonSection,
        EarningsTableSection,
        EarningsTableSection>;
    // Set by the first order's run; every later order must yield an equal tuple.
    std::optional<Shown> firstShown;
    for (const Order &order : orders) {
        EarningsHolder holder;
        // Each part is answered once the part before it in the order has been taken in.
        const auto inTurn = [&holder, &order](Reply reply, char part) {
            const char *at = std::strchr(order.expected, part);
            if (at == order.expected)
                return reply;
            return reply.once([&holder, before = at[-1]] {
                const CompanyEarningsState &state = holder.cubit.state();
                // The letter r maps to isLoadingComprehensive, because the ratios reply fills the
                // comprehensive part.
                return !(before == 'm'  ? state.isLoadingMetrics
                        : before == 'a' ? state.isLoadingAverages
                                        : state.isLoadingComprehensive);
            });
        };
        holder.serve(inTurn(Reply::data(metricsList()), 'm'),
            inTurn(Reply::data(earningsAverages()), 'a'),
            inTurn(Reply::data(ratiosList()), 'r'));
        holder.load();
        const Shown shown { holder.cubit.returnOnEquity(),
            holder.cubit.returnOnAssets(),
            holder.cubit.returnOnCapital(),
            holder.cubit.profitMargins(),
            holder.cubit.operationalEfficiency() };

        QString fallen;
        const auto &states = holder.recorder.states();
        // Walks consecutive recorded states, appending a letter on each falling edge of a flag and
        // failing if any filled part becomes empty again.
        for (size_t i = 1; i < states.size(); ++i) {
            if (states[i - 1].isLoadingMetrics && !states[i].isLoadingMetrics)
                fallen += u'm';
            if (states[i - 1].isLoadingAverages && !states[i].isLoadingAverages)
                fallen += u'a';
            if (states[i - 1].isLoadingComprehensive && !states[i].isLoadingComprehensive)
                fallen += u'r';
            EXPECT_FALSE(states[i - 1].companyMetrics && !states[i].companyMetrics) << order.name;
            EXPECT_FALSE(states[i - 1].sectorMetrics && !states[i].sectorMetrics) << order.name;
            EXPECT_FALSE(!states[i - 1].efficiencyMetrics.isEmpty() && states[i].efficiencyMetrics.isEmpty())
                << order.name;
            EXPECT_FALSE(!states[i - 1].comprehensiveMetrics.isEmpty() && states[i].comprehensiveMetrics.isEmpty())
                << order.name;
        }
        EXPECT_EQ(fallen, QLatin1String(order.expected)) << order.name;
        if (firstShown)
            EXPECT_TRUE(shown == *firstShown) << order.name;
        else
            firstShown = shown;
    }
    // After all orders, each comparison has a verdict and both tables are ready, checked once on
    // the shared result.
    for (const auto &section : { std::get<0>(*firstShown), std::get<1>(*firstShown), std::get<2>(*firstShown) })
        EXPECT_FALSE(section.summary.isEmpty());
    EXPECT_EQ(std::get<3>(*firstShown).status, int(ScreenStatus::Content));
    EXPECT_EQ(std::get<4>(*firstShown).status, int(ScreenStatus::Content));
}

// An empty key-metrics list sets metricsError to the no-data text, yet metricsFailure() stays
// false and nothing is logged or reported. Efficiency, which reads the same empty list, ends empty
// with no error.
TEST(CompanyEarningsCubit, AnEmptyKeyMetricsAnswerIsNoFailure)
{
    EarningsHolder holder;
    ConsoleCapture console;
    holder.serve(Reply::data(Json::array()), Reply::data(earningsAverages()), Reply::data(ratiosList()));
    const CompanyEarningsState &state = holder.load();

    EXPECT_FALSE(state.companyMetrics);
    EXPECT_EQ(state.metricsError, QStringLiteral("No financial metrics available"));
    EXPECT_FALSE(state.metricsFailure());
    EXPECT_TRUE(state.efficiencyMetrics.isEmpty());
    EXPECT_FALSE(state.efficiencyError);
    EXPECT_TRUE(state.sectorMetrics);
    EXPECT_EQ(state.comprehensiveMetrics.size(), 1);
    EXPECT_TRUE(earningsErrorLines(console).isEmpty());
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}

// A 404 on ratios fills comprehensiveError with the exception's text and clears only that flag.
// The other parts still fill, with exactly one error line and one crash report.
TEST(CompanyEarningsCubit, AFailedLoadEndsOnlyItsOwnPart)
{
    EarningsHolder holder;
    ConsoleCapture console;
    holder.serve(Reply::data(metricsList()),
        Reply::data(earningsAverages()),
        Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No ratios for ACME")));
    const CompanyEarningsState &state = holder.load();

    EXPECT_TRUE(state.comprehensiveMetrics.isEmpty());
    EXPECT_EQ(state.comprehensiveError, QStringLiteral("ApiException: [NOT_FOUND] No ratios for ACME (HTTP 404)"));
    EXPECT_FALSE(state.isLoadingComprehensive);
    EXPECT_FALSE(state.metricsError || state.averagesError || state.efficiencyError);
    EXPECT_TRUE(state.companyMetrics && state.sectorMetrics);
    EXPECT_EQ(state.efficiencyMetrics.size(), 1);
    EXPECT_EQ(earningsErrorLines(console),
        QStringList(QStringLiteral(
            "[E] Error loading comprehensive metrics: ApiException: [NOT_FOUND] No ratios for ACME (HTTP 404)")));
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);
}

// Both loads read the key-metrics path, so one 404 fails metrics and efficiency with the same text
// and yields two log lines and two crash reports.
TEST(CompanyEarningsCubit, AFailedKeyMetricsRequestFailsBothOfItsLoads)
{
    EarningsHolder holder;
    ConsoleCapture console;
    holder.serve(Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("Unknown ticker")),
        Reply::data(earningsAverages()),
        Reply::data(ratiosList()));
    const CompanyEarningsState &state = holder.load();

    const QString failure = QStringLiteral("ApiException: [NOT_FOUND] Unknown ticker (HTTP 404)");
    EXPECT_EQ(state.metricsError, failure);
    EXPECT_EQ(state.metricsFailure(), failure);
    EXPECT_EQ(state.efficiencyError, failure);
    EXPECT_EQ(earningsErrorLines(console).filter(QStringLiteral("[E] Error loading financial metrics: ")).size(), 1);
    EXPECT_EQ(earningsErrorLines(console).filter(QStringLiteral("[E] Error loading efficiency metrics: ")).size(), 1);
    EXPECT_EQ(CrashReporter::instance().reports().size(), 2u);
}

// The first toggle of an unknown key stores true and the second stores false. Each toggle
// publishes exactly one state.
TEST(CompanyEarningsCubit, ToggleStoresTheNegationPerKey)
{
    EarningsHolder holder;
    holder.cubit.toggleShowMore(QStringLiteral("roe"));
    EXPECT_EQ(holder.cubit.state().showMore, (QMap<QString, bool> { { QStringLiteral("roe"), true } }));
    holder.cubit.toggleShowMore(QStringLiteral("roe"));
    EXPECT_EQ(holder.cubit.state().showMore, (QMap<QString, bool> { { QStringLiteral("roe"), false } }));
    EXPECT_EQ(holder.recorder.states().size(), 2u);
}

TEST(CompanyEarningsCubit, AToggleBetweenAnswersSurvivesThem)
{
    EarningsHolder holder;
    // Metrics is delayed 80 ms, so the toggle lands after averages but before metrics. The later
    // metrics answer must keep the toggled showMore entry.
    holder.serve(Reply::data(metricsList()).after(80ms), Reply::data(earningsAverages()), Reply::data(ratiosList()));
    holder.cubit.loadFinancialMetrics(QStringLiteral("ACME"));
    awaitCondition([&] { return !holder.cubit.state().isLoadingAverages; });
    holder.cubit.toggleShowMore(QStringLiteral("roa"));
    awaitIdle(holder.cubit);
    EXPECT_TRUE(holder.cubit.state().companyMetrics);
    EXPECT_TRUE(holder.cubit.state().isOpen(QStringLiteral("roa")));
}

TEST(CompanyEarningsCubit, PublishesNothingOnceClosed)
{
    EarningsHolder holder;
    holder.serve(Reply::data(metricsList()).after(100ms),
        Reply::data(earningsAverages()).after(100ms),
        Reply::data(ratiosList()).after(100ms));
    holder.cubit.loadFinancialMetrics(QStringLiteral("ACME"));
    // Counts the states published synchronously by the load call; none may follow close.
    const size_t published = holder.recorder.states().size();
    holder.cubit.close();
    holder.cubit.toggleShowMore(QStringLiteral("roe"));
    awaitIdle(holder.cubit);
    // All four requests were already sent before close, and their answers then change neither the
    // state nor the recorder. The toggle after close is ignored too.
    EXPECT_EQ(holder.api.server.requests().size(), 4);
    EXPECT_EQ(holder.recorder.states().size(), published);
    EXPECT_TRUE(holder.cubit.state().isLoadingMetrics);
    EXPECT_FALSE(holder.cubit.state().companyMetrics);
}

TEST(CompanyEarningsCubitLifetime, DestroyedMidRequestPublishesNothingMore)
{
    ApiTestContext api;
    api.server.on("GET", metricsPath, Reply::data(metricsList()).after(150ms));
    api.server.on("GET", earningsAveragesPath, Reply::data(earningsAverages()).after(150ms));
    api.server.on("GET", earningsRatiosPath, Reply::data(ratiosList()).after(150ms));
    PoisonedBox<CompanyEarningsCubitV2> box;
    CompanyEarningsCubitV2 *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->loadFinancialMetrics(QStringLiteral("ACME"));
    box.destroy();
    awaitRequestsEnded(); // the answers arrive with nobody to tell
    // Exactly the five start-of-load states; the delayed answers reaching a destroyed cubit add
    // none.
    EXPECT_EQ(published, 5);
    EXPECT_EQ(api.server.requests().size(), 4);
}
