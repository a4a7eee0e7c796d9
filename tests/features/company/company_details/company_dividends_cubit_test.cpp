/*
 * Exercises the dividends cubit against a test server that answers six GET routes with canned
 * JSON. The holder fixture serves those routes, starts a load for ACME, waits until the cubit is
 * idle and records every state it publishes. The tests check an empty ticker, a full load with its
 * derived figures and section views, a failed statement request, an empty or failed market answer,
 * the show-more toggles, and that nothing is published after close or destruction.
 */
#include "app/features/company/company_details/tabs/blocs/company_dividends_cubit_v2.h"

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
// The company's own figures come from the ACME paths, the market figure from the SPY ratios path,
// and the sector and industry figures from the company averages path.
const QString incomePath = QStringLiteral("/financial/ACME/income-statement");
const QString cashFlowPath = QStringLiteral("/financial/ACME/cash-flow");
const QString ratiosPath = QStringLiteral("/financial/ACME/ratios");
const QString companyPath = QStringLiteral("/companies/ACME");
const QString marketPath = QStringLiteral("/financial/SPY/ratios");
const QString averagesPath = QStringLiteral("/averages/company/ACME/financial-ratios");

// Builds a dated record with id "<id>_<year>" and a matching statement id, then copies each figure
// key on top, so a figure with the same key would overwrite id, statement id or date.
Json record(const char *id, int year, Json figures)
{
    Json json = { { "id", std::string(id) + "_" + std::to_string(year) },
        { "financialStatementId", "fs_ACME_" + std::to_string(year) },
        { "date", std::to_string(year) + "-12-31T00:00:00.000Z" } };
    for (const auto &item : figures.items())
        json[item.key()] = item.value();
    return json;
}

Json incomeStatements()
{
    // The newest year comes first. For 2025, 20e6 net income against 5e6 paid gives the 25.0
    // payout expected below, and 2.4 per share at a price of 120 gives a 2.0 yield.
    return Json::array({ record("is", 2025, { { "netIncome", 20e6 }, { "dividendPerShare", 2.4 } }),
        record("is", 2024, { { "netIncome", 18e6 }, { "dividendPerShare", 2.2 } }) });
}

Json cashFlowStatements()
{
    // Dividends paid are negative figures, and the payout ratio of 25 is built from their
    // magnitude.
    return Json::array({ record("cf", 2025, { { "dividendsPaid", -5e6 }, { "freeCashFlow", 9e6 } }),
        record("cf", 2024, { { "dividendsPaid", -4.5e6 }, { "freeCashFlow", 8e6 } }) });
}

Json dividendsRatios()
{
    // serveAll also answers the SPY market path with this single record.
    return Json::array({ record("fr", 2025, { { "dividendYield", 0.019 }, { "dividendPayoutRatio", 0.26 } }) });
}

Json dividendsCompany()
{
    // currentPrice is the divisor of the dividend yield: 2.4 / 120 × 100 = 2.0.
    return { { "ticker", "ACME" }, { "name", "Acme Corp" }, { "currentPrice", 120.0 }, { "marketCap", 300000000 } };
}

Json averages()
{
    // Nests a yield under annual.dividendYield.average; the sector's 0.02 is the value the full
    // load expects on sectorAvgFinancialRatios.
    const auto group = [](double yield) {
        return Json { { "annual", { { "dividendYield", { { "average", yield } } } } } };
    };
    return { { "market", group(0.015) }, { "sector", group(0.02) }, { "industry", group(0.025) } };
}

QStringList errorLines(const ConsoleCapture &console)
{
    // Error lines carry the "[E] " tag, so filtering on it counts logged failures and ignores info
    // lines.
    return console.lines().filter(QStringLiteral("[E] "));
}

struct DividendsHolder {
    // The crash reporter is a process-wide instance, so clearing it here lets each test count only
    // its own reports; the cash-flow failure test expects exactly one.
    DividendsHolder() { CrashReporter::instance().clearReports(); }

    // Tests that need a different answer register the same path again after calling this.
    void serveAll()
    {
        api.server.on("GET", incomePath, Reply::data(incomeStatements()));
        api.server.on("GET", cashFlowPath, Reply::data(cashFlowStatements()));
        api.server.on("GET", ratiosPath, Reply::data(dividendsRatios()));
        api.server.on("GET", companyPath, Reply::data(dividendsCompany()));
        api.server.on("GET", marketPath, Reply::data(dividendsRatios()));
        api.server.on("GET", averagesPath, Reply::data(averages()));
    }
    // Waits for idle before reading, so the returned state is the one left after every reply has
    // been handled; the reference is valid only while the holder lives.
    const CompanyDividendsAlternativeState &load()
    {
        cubit.loadDividendData(QStringLiteral("ACME"));
        awaitIdle(cubit);
        return cubit.state();
    }

    ApiTestContext api;
    CompanyDividendsAlternativeCubitV2 cubit;
    // Declared after cubit so it is built once cubit exists and destroyed before it.
    StateRecorder<CompanyDividendsAlternativeCubitV2> recorder { cubit };
};
} // namespace

TEST(CompanyDividendsCubit, AnEmptyTickerLoadsNothing)
{
    DividendsHolder holder;
    holder.serveAll();
    holder.cubit.loadDividendData(QString());
    awaitIdle(holder.cubit);
    EXPECT_TRUE(holder.recorder.states().empty());
    EXPECT_TRUE(holder.api.server.requests().isEmpty());
    // An empty ticker sends no request and publishes no state, so the status stays at Loading.
    EXPECT_EQ(holder.cubit.status(), int(ScreenStatus::Loading));
}

TEST(CompanyDividendsCubit, LoadsEveryPartAtOnceAndFillsTheTab)
{
    DividendsHolder holder;
    ConsoleCapture console;
    holder.serveAll();
    // No wait here: the states checked next are those published before any reply arrives.
    holder.cubit.loadDividendData(QStringLiteral("ACME"));

    // Marked as loaded and every flag up before any answer: the first frame shows the tab loading.
    const auto &started = holder.recorder.states();
    ASSERT_FALSE(started.empty());
    EXPECT_TRUE(started.front().hasLoadedData);
    const CompanyDividendsAlternativeState &pending = started.back();
    // pending is the latest state published so far, with all three loading flags still up.
    EXPECT_TRUE(pending.isLoadingStatements && pending.isLoadingAverages && pending.isLoadingPeerAverages);
    EXPECT_EQ(holder.cubit.status(), int(ScreenStatus::Loading));

    awaitIdle(holder.cubit);
    const CompanyDividendsAlternativeState &state = holder.cubit.state();
    EXPECT_EQ(state.incomeStatements.size(), 2);
    EXPECT_EQ(state.cashFlowStatements.size(), 2);
    EXPECT_EQ(state.financialRatios.size(), 1);
    ASSERT_TRUE(state.companyDetails);
    EXPECT_EQ(state.companyDetails->currentPrice, 120.0);
    ASSERT_TRUE(state.marketAvgFinancialRatios && state.sectorAvgFinancialRatios && state.industryAvgFinancialRatios);
    EXPECT_EQ(state.sectorAvgFinancialRatios->dividendYield, 0.02);
    EXPECT_FALSE(state.isLoadingStatements || state.isLoadingAverages || state.isLoadingPeerAverages);
    EXPECT_FALSE(state.error);
    // 5e6 / 20e6 × 100 = 25.0 and 2.4 / 120 × 100 = 2.0.
    EXPECT_EQ(state.calculatePayoutRatio(), 25.0);
    EXPECT_EQ(state.calculateDividendYield(), 2.0);

    EXPECT_EQ(holder.cubit.status(), int(ScreenStatus::Content));
    EXPECT_EQ(holder.cubit.dividendYield().status, int(ScreenStatus::Content));
    // Four bars: the company, then the industry, sector and market averages.
    EXPECT_EQ(holder.cubit.dividendYield().chartData.size(), 4);
    EXPECT_EQ(holder.cubit.payout().status, int(ScreenStatus::Content));

    // The parts load at once, so request order is not fixed; the path-and-query strings are sorted
    // before comparing, and the company and SPY requests have empty queries, hence the trailing
    // '?'.
    QStringList sent;
    for (const auto &request : holder.api.server.requests())
        sent.append(request.path + u'?' + request.query);
    sent.sort();
    EXPECT_EQ(sent,
        QStringList({ QStringLiteral("/averages/company/ACME/financial-ratios?period=annual"),
            QStringLiteral("/companies/ACME?"),
            QStringLiteral("/financial/ACME/cash-flow?limit=10"),
            QStringLiteral("/financial/ACME/income-statement?limit=10"),
            QStringLiteral("/financial/ACME/ratios?limit=10"),
            QStringLiteral("/financial/SPY/ratios?") }));
    const QStringList lines = console.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("[I] Latest income statement dividend per share: 2.4")));
    EXPECT_TRUE(lines.contains(QStringLiteral("[I] Latest cash flow dividends paid: -5000000.0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("[I] Company stock price: 120.0")));
    EXPECT_TRUE(errorLines(console).isEmpty());
}

// One failed statement request fails all three lists, and the tab says so instead of "no dividends".
TEST(CompanyDividendsCubit, AFailedCashFlowRequestEmptiesEveryListAndShowsTheError)
{
    DividendsHolder holder;
    ConsoleCapture console;
    holder.serveAll();
    // Re-registered after serveAll, so this 404 answers the cash-flow request.
    holder.api.server.on(
        "GET", cashFlowPath, Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No cash flow for ACME")));
    const CompanyDividendsAlternativeState &state = holder.load();

    // The message joins the error code, the server's text and the HTTP status.
    const QString failure = QStringLiteral("ApiException: [NOT_FOUND] No cash flow for ACME (HTTP 404)");
    EXPECT_TRUE(state.incomeStatements.isEmpty());
    EXPECT_TRUE(state.cashFlowStatements.isEmpty());
    EXPECT_TRUE(state.financialRatios.isEmpty());
    EXPECT_EQ(state.error, failure);
    EXPECT_FALSE(state.isLoadingStatements);
    EXPECT_TRUE(state.companyDetails) << "the other loads go on";
    EXPECT_EQ(holder.cubit.status(), int(ScreenStatus::Error));
    EXPECT_EQ(holder.cubit.message(), QStringLiteral("Error: ") + failure);
    EXPECT_EQ(errorLines(console), QStringList(QStringLiteral("[E] Error loading financial statements: ") + failure));
    // The statement failure is reported to the crash reporter once.
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);
}

TEST(CompanyDividendsCubit, AnEmptyOrFailedMarketAnswerLeavesNoMarketRecord)
{
    // Each case gives the market reply and how many "Error loading market averages" lines it must
    // log: none for an empty array, one for a 500.
    struct Case {
        const char *name;
        Reply market;
        int errors;
    };
    Case cases[] = {
        { "empty", Reply::data(Json::array()), 0 },
        { "failed", Reply::error(500, QStringLiteral("INTERNAL"), QStringLiteral("Down")), 1 },
    };
    // Not const, so each case's reply can be moved into its route.
    for (Case &c : cases) {
        DividendsHolder holder;
        ConsoleCapture console;
        holder.serveAll();
        holder.api.server.on("GET", marketPath, std::move(c.market));
        const CompanyDividendsAlternativeState &state = holder.load();
        EXPECT_FALSE(state.marketAvgFinancialRatios) << c.name;
        EXPECT_FALSE(state.isLoadingAverages) << c.name;
        EXPECT_FALSE(state.error) << c.name;
        EXPECT_EQ(errorLines(console).filter(QStringLiteral("Error loading market averages: ")).size(), c.errors)
            << c.name;
        // Without a market figure there is no market bar, rather than one of 0.
        const QVariantList bars = holder.cubit.dividendYield().chartData;
        ASSERT_FALSE(bars.isEmpty()) << c.name;
        // The market bar is last when present, so checking the last name is enough.
        EXPECT_NE(bars.last().toMap().value(QStringLiteral("name")), QStringLiteral("Market Average, %")) << c.name;
    }
}

TEST(CompanyDividendsCubit, TogglesFlipTheirFlagAndTheExplanations)
{
    DividendsHolder holder;
    holder.serveAll();
    holder.load();
    CompanyDividendsAlternativeCubitV2 &cubit = holder.cubit;
    // The closed explanation is kept to check that closing again restores it exactly.
    const QString closedYield = cubit.stability().yieldExplanation;

    cubit.toggleShowMore(QStringLiteral("divYield"));
    EXPECT_TRUE(cubit.stability().yieldOpen);
    EXPECT_NE(cubit.stability().yieldExplanation, closedYield);
    cubit.toggleShowMore(QStringLiteral("divYield"));
    // Closing leaves the key in showMore with false instead of removing it.
    EXPECT_EQ(cubit.state().showMore, (QMap<QString, bool> { { QStringLiteral("divYield"), false } }));
    EXPECT_EQ(cubit.stability().yieldExplanation, closedYield);

    cubit.toggleShowMore(QStringLiteral("earningsPayout"));
    EXPECT_TRUE(cubit.payout().isOpen);
    cubit.toggleDescriptionPayoutRatio();
    EXPECT_TRUE(cubit.stability().payoutRatioOpen);
    cubit.toggleDescriptionPayoutRatio();
    EXPECT_FALSE(cubit.state().descriptionPayoutRatioShown);
    cubit.toggleDescriptionDivPaidAndCapexCoverageRatio();
    EXPECT_TRUE(cubit.state().descriptionDivPaidAndCapexCoverageRatioShown);
    EXPECT_TRUE(cubit.stability().coverageOpen);
    // Still closed, since the second toggle above closed it.
    EXPECT_FALSE(cubit.stability().payoutRatioOpen);
}

TEST(CompanyDividendsCubit, PublishesNothingOnceClosed)
{
    DividendsHolder holder;
    holder.serveAll();
    // The income reply is held back 100 ms so the load is still pending when the cubit is closed.
    holder.api.server.on("GET", incomePath, Reply::data(incomeStatements()).after(100ms));
    holder.cubit.loadDividendData(QStringLiteral("ACME"));
    // Counts the states published by the start of the load, before close.
    const size_t published = holder.recorder.states().size();
    holder.cubit.close();
    holder.cubit.toggleDescriptionPayoutRatio();
    awaitIdle(holder.cubit);
    EXPECT_EQ(holder.recorder.states().size(), published);
    // The state stays as it was at close, still loading statements, because the delayed reply is
    // never applied.
    EXPECT_TRUE(holder.cubit.state().isLoadingStatements);
}

TEST(CompanyDividendsCubitLifetime, DestroyedMidRequestPublishesNothingMore)
{
    ApiTestContext api;
    // Every reply is delayed 150 ms so all six requests are still pending when the box destroys
    // the cubit.
    api.server.on("GET", incomePath, Reply::data(incomeStatements()).after(150ms));
    api.server.on("GET", cashFlowPath, Reply::data(cashFlowStatements()).after(150ms));
    api.server.on("GET", ratiosPath, Reply::data(dividendsRatios()).after(150ms));
    api.server.on("GET", companyPath, Reply::data(dividendsCompany()).after(150ms));
    api.server.on("GET", marketPath, Reply::data(dividendsRatios()).after(150ms));
    api.server.on("GET", averagesPath, Reply::data(averages()).after(150ms));
    PoisonedBox<CompanyDividendsAlternativeCubitV2> box;
    CompanyDividendsAlternativeCubitV2 *cubit = box.make();
    int published = 0;
    // Counts stateChanged signals directly on the cubit that is about to be destroyed.
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->loadDividendData(QStringLiteral("ACME"));
    const int started = published;
    box.destroy();
    awaitRequestsEnded(); // the answers arrive with nobody to tell
    EXPECT_EQ(published, started);
    // All six requests were sent, and none of the late answers led to a publish.
    EXPECT_EQ(api.server.requests().size(), 6);
}
