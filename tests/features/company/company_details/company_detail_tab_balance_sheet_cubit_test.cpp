/*
 * Drives the balance sheet tab cubit against a scripted test server and checks the states it
 * publishes. The fixture registers replies for ACME's balance sheet history, key metrics, ratios,
 * industry averages and competitors, plus ratios for each competitor. It also records a copy of
 * the cubit's state on every stateChanged signal, so tests can check the whole published sequence
 * as well as the final state. load() starts a load for a placeholder company and waits until the
 * cubit is idle. Individual tests replace a route before loading to script failures, delays or
 * other data.
 */
#include "app/features/company/company_details/tabs/blocs/company_detail_tab_balance_sheet_cubit.h"

#include "app/utils/crash_reporter.h"
#include "features/company/company_details/balance_sheet_fixtures.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/tracked_events.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;
using BalanceSheetFixtures::sheetJson;
using BalanceSheetState = CompanyDetailTabBalanceSheetState;

namespace
{
// Minimal ratio record; the currentRatio argument lets tests tell ACME's own ratios (1.4) from a
// competitor's (1.1).
Json ratioJson(double currentRatio)
{
    return { { "id", "r1" }, { "financialStatementId", "fs" }, { "currentRatio", currentRatio } };
}

// The marketCap key is left out entirely when no cap is given, which lets the tests check where a
// competitor without a cap is sorted.
Json competitorJson(const std::string &ticker, std::optional<double> marketCap)
{
    Json json = { { "ticker", ticker }, { "name", ticker + " Corp" } };
    if (marketCap)
        json["marketCap"] = *marketCap;
    return json;
}

class CompanyDetailTabBalanceSheetCubitTest : public testing::Test
{
protected:
    ApiTestContext api;
    TrackedEvents events;
    CompanyDetailTabBalanceSheetCubit cubit;
    // Every published state, in publish order, copied at the moment the signal fires.
    std::vector<BalanceSheetState> states;

    CompanyDetailTabBalanceSheetCubitTest()
    {
        CrashReporter::instance().clearReports();
        api.setToken("t-1");
        // Connected in the constructor, before any load, so the first processing state is captured
        // too.
        QObject::connect(&cubit, &StateHolder::stateChanged, [this] { states.push_back(cubit.state()); });
        // Three annual sheets, newest first; only 2024 has current assets, liabilities and debt,
        // so 2023 and 2022 show 0.0 debt in the question.
        api.server.on("GET",
            "/financial/ACME/balance-sheet",
            Reply::data(Json::array({ sheetJson(2024,
                                          { { "totalCurrentAssets", 1500 },
                                              { "totalCurrentLiabilities", 1000 },
                                              { "totalNonCurrentAssets", 5000 },
                                              { "shortTermDebt", 100 },
                                              { "totalEquity", 900 } }),
                sheetJson(2023, { { "totalEquity", 800 } }),
                sheetJson(2022, { { "totalEquity", 700 } }) })));
        api.server.on("GET",
            "/financial/ACME/key-metrics",
            Reply::data(Json::array({ { { "id", "m1" }, { "financialStatementId", "fs" } } })));
        api.server.on("GET", "/financial/ACME/ratios", Reply::data(Json::array({ ratioJson(1.4) })));
        // Only an industry entry is served, which is why marketAverageRatios is expected to stay
        // empty.
        api.server.on("GET",
            "/averages/company/ACME/financial-ratios",
            Reply::data({ { "industry", { { "grossProfitMargin", 0.4 } } } }));
        // NOCAP has no cap and NONE has the largest cap; NONE's ratio route below is empty, so it
        // is expected to be dropped.
        api.server.on("GET",
            "/companies/ACME/competitors",
            Reply::data(Json::array({ competitorJson("NOCAP", std::nullopt),
                competitorJson("FIVE", 5e9),
                competitorJson("NINE", 9e9),
                competitorJson("NONE", 1e12) })));
        for (const char *ticker : { "NOCAP", "FIVE", "NINE" })
            api.server.on("GET",
                QStringLiteral("/financial/%1/ratios").arg(ticker),
                Reply::data(Json::array({ ratioJson(1.1) })));
        api.server.on("GET", "/financial/NONE/ratios", Reply::data(Json::array()));
    }

    void load(const QString &ticker = "ACME")
    {
        cubit.load(CompanyValue::placeholder(ticker));
        awaitIdle(cubit);
    }

    // Counts GET requests to the path whatever their query string was.
    int requestCount(const QString &path) const { return int(api.server.requests("GET", path).size()); }
};
} // namespace

TEST_F(CompanyDetailTabBalanceSheetCubitTest, LoadsTheHistoryAndPublishesOneLoadedState)
{
    load();
    const BalanceSheetState &loaded = cubit.state();
    EXPECT_FALSE(loaded.isProcessing);
    EXPECT_FALSE(loaded.hasError());
    ASSERT_EQ(loaded.historicalBalanceSheet.size(), 3u);
    EXPECT_EQ(api.server.requests("GET", "/financial/ACME/balance-sheet").first().query, "limit=5&period=annual");
    // 6 is three sheets times two entries (debt and equity), with the oldest year first.
    ASSERT_EQ(loaded.debtToEquityData.size(), 6);
    EXPECT_EQ(loaded.debtToEquityData.first().toMap().value("date").toDateTime().date().year(), 2022);
    // Debt for 2024 comes from shortTermDebt 100; the other years have no debt amounts and print
    // 0.0. The question lists years newest first.
    EXPECT_TRUE(loaded.debtToEquityAIQuestion->contains("Year 2024: 100.0\nYear 2023: 0.0\nYear 2022: 0.0\n"));
    EXPECT_TRUE(loaded.financialPositionAIQuestion->contains("1500.0, and short term liabilities are 1000.0"));
    EXPECT_TRUE(loaded.canShowFinancialPosition());

    // Processing first, then the fetched history, the competitor load, its result and the loaded state.
    ASSERT_GE(states.size(), 4u);
    EXPECT_TRUE(states.front().isProcessing);
    EXPECT_TRUE(states.front().historicalBalanceSheet.empty());
    // Every state except the last is still processing, so the view sees exactly one finished
    // state.
    EXPECT_TRUE(
        std::all_of(states.begin(), states.end() - 1, [](const BalanceSheetState &s) { return s.isProcessing; }));
    // Counted from the end: the third-last state marks the competitor load, the second-last
    // carries its result without the computed charts, and the last is the loaded state.
    EXPECT_TRUE(states[states.size() - 3].isLoadingCompetitors);
    EXPECT_TRUE(states[states.size() - 2].debtToEquityData.isEmpty()) << "computed data comes in the last state";

    // Competitors that have ratios, largest market cap first, an absent cap last.
    QStringList tickers;
    for (const CompanyRef &competitor : loaded.competitors)
        tickers.append(competitor->ticker);
    // NONE is gone because its ratio list is empty. NINE (9e9) comes before FIVE (5e9), and NOCAP,
    // with no cap, comes last.
    EXPECT_EQ(tickers, QStringList({ "NINE", "FIVE", "NOCAP" }));
    EXPECT_EQ(loaded.competitorRatios.size(), 3u);
    EXPECT_EQ(loaded.competitorRatios.at("FIVE").front().currentRatio, 1.1);

    ASSERT_TRUE(cubit.latestRatios() && cubit.latestKeyMetrics());
    EXPECT_EQ(cubit.latestRatios()->front().currentRatio, 1.4);
    // Only the latest ratio record is requested.
    EXPECT_EQ(api.server.requests("GET", "/financial/ACME/ratios").first().query, "limit=1");
    EXPECT_TRUE(cubit.industryAverageRatios());
    EXPECT_FALSE(cubit.marketAverageRatios());
    // A successful load files no crash report.
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}

TEST_F(CompanyDetailTabBalanceSheetCubitTest, KeyAmountsDecideWhetherThereIsATab)
{
    struct Case {
        Json amounts;
        bool loads;
    };
    // Any one key amount is enough, even one present with the value 0; cash and inventory alone do
    // not count.
    const Case cases[] = {
        { { { "totalEquity", 10 } }, true },
        { { { "longTermDebt", 0 } }, true },
        { { { "cashAndShortTermInvestments", 10 }, { "inventory", 4 } }, false },
    };
    for (const Case &c : cases) {
        // The route is replaced for each case while the same cubit is reused across loads.
        api.server.on("GET", "/financial/ACME/balance-sheet", Reply::data(Json::array({ sheetJson(2024, c.amounts) })));
        load();
        EXPECT_FALSE(cubit.state().isProcessing);
        EXPECT_EQ(cubit.state().errorMessage,
            c.loads ? std::nullopt : std::optional<QString>("No balance sheet data available"))
            << c.amounts.dump();
    }
    // An empty history gives the same error as a history without key amounts.
    api.server.on("GET", "/financial/ACME/balance-sheet", Reply::data(Json::array()));
    load();
    EXPECT_EQ(cubit.state().errorMessage, "No balance sheet data available");
}

TEST_F(CompanyDetailTabBalanceSheetCubitTest, AGivenListIsUsedUnchanged)
{
    const DateTime now = DateTime::utc(2026, 1, 1);
    // The list is given directly, so no fetch happens. The first element (2021, equity 1) is taken
    // as latest although 2023 is later, which means the list is not reordered.
    cubit.initialize(Company("ACME", now, now, "ACME", "Acme"),
        { BalanceSheetFixtures::sheet(2021, { { "totalEquity", 1 } }),
            BalanceSheetFixtures::sheet(2023, { { "totalEquity", 3 } }) });
    awaitIdle(cubit);
    EXPECT_EQ(requestCount("/financial/ACME/balance-sheet"), 0);
    EXPECT_EQ(cubit.state().latestBalanceSheet()->totalEquity, 1.0);
    // 4 is two sheets times two entries.
    EXPECT_EQ(cubit.state().debtToEquityData.size(), 4);
}

TEST_F(CompanyDetailTabBalanceSheetCubitTest, AFailedHistoryShowsTheErrorAndRetryFetchesAgain)
{
    api.server.on("GET", "/financial/ZZZ/balance-sheet", Reply::error(404, "NOT_FOUND", "No such company"));
    load("ZZZ");
    EXPECT_FALSE(cubit.state().isProcessing);
    EXPECT_TRUE(cubit.state().errorText().startsWith("ApiException: [NOT_FOUND] No such company"))
        << cubit.state().errorText().toStdString();
    // The API failure is reported once to the crash reporter.
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);

    // Cleared so that the retry's sequence starts at index 0.
    states.clear();
    cubit.clearError();
    cubit.load(CompanyValue::placeholder("ZZZ"));
    ASSERT_GE(states.size(), 2u);
    // clearError publishes an error-free state first, and load then publishes the processing
    // state.
    EXPECT_FALSE(states[0].hasError());
    EXPECT_TRUE(states[1].isProcessing);
    awaitIdle(cubit);
    // The retry goes to the server again and gets the same 404, so the error comes back.
    EXPECT_EQ(requestCount("/financial/ZZZ/balance-sheet"), 2);
    EXPECT_TRUE(cubit.state().hasError());
}

TEST_F(CompanyDetailTabBalanceSheetCubitTest, AFailedFiguresLoadDropsAllFiveAndStillLoads)
{
    // Only key metrics fail; the ratio and average routes still answer.
    api.server.on("GET", "/financial/ACME/key-metrics", Reply::error(500, "SERVER_ERROR", "down"));
    load();
    EXPECT_FALSE(cubit.state().isProcessing);
    EXPECT_FALSE(cubit.state().hasError());
    EXPECT_FALSE(cubit.latestKeyMetrics());
    // The figures are dropped together, ratios included, while the history and competitors still
    // load and no error is shown.
    EXPECT_FALSE(cubit.latestRatios()) << "the ratios arrived but are dropped with the metrics";
    EXPECT_FALSE(cubit.industryAverageRatios());
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);
    EXPECT_EQ(cubit.state().competitors.size(), 3u);
}

TEST_F(CompanyDetailTabBalanceSheetCubitTest, ShowMoreKeysFlipIndependently)
{
    load();
    // Keys are free strings, and each call flips only its own entry.
    cubit.toggleShowMore("de");
    cubit.toggleShowMore("assets");
    EXPECT_TRUE(cubit.state().showDebtToEquityDetails());
    EXPECT_TRUE(cubit.state().showAssetsDetails());
    EXPECT_FALSE(cubit.state().showLiabilitiesDetails());
    cubit.toggleShowMore("de");
    // Toggling a key off stores false rather than removing it.
    EXPECT_EQ(cubit.state().showMore, (std::map<QString, bool> { { "assets", true }, { "de", false } }));
    EXPECT_EQ(cubit.state().debtToEquityData.size(), 6) << "the charts keep their data";
}

TEST_F(CompanyDetailTabBalanceSheetCubitTest, AskAIRecordsTheTapAndAsksForTheChatWithTheQuestion)
{
    QSignalSpy chats(&cubit, &CompanyDetailTabBalanceSheetCubit::chatRequested);
    // Nothing is loaded, so there is no question yet; the tap is still recorded, as the count of
    // three below shows.
    cubit.askAI("Balance Sheet Assets");
    EXPECT_EQ(chats.size(), 0) << "nothing loaded, no question";
    load();
    cubit.askAI("balance sheet assets");
    EXPECT_EQ(chats.size(), 0) << "titles match exactly";
    cubit.askAI("Balance Sheet Assets");
    ASSERT_EQ(chats.size(), 1);
    // The chat payload's firstQuestion is the stored assets question itself.
    EXPECT_EQ(chats[0][0].toMap().value("firstQuestion").toString(), *cubit.state().balanceSheetAssetsAIQuestion);
    const QList<QVariantMap> taps = events.named("Ask AI Tapped");
    // Every askAI call records a tap, matched or not. The third tap carries the exact title as
    // both tracked names.
    ASSERT_EQ(taps.size(), 3);
    EXPECT_EQ(taps[2].value("headerTitle"), "Balance Sheet Assets");
    EXPECT_EQ(taps[2].value("matomoName"), "Balance Sheet Assets");
}

TEST_F(CompanyDetailTabBalanceSheetCubitTest, NothingIsPublishedAfterClose)
{
    // The reply is delayed 200 ms so that close() lands while the request is pending.
    api.server.on("GET",
        "/financial/ACME/balance-sheet",
        Reply::data(Json::array({ sheetJson(2024, { { "totalEquity", 1 } }) })).after(std::chrono::milliseconds(200)));
    cubit.load(CompanyValue::placeholder("ACME"));
    // load publishes the processing state synchronously.
    ASSERT_EQ(states.size(), 1u);
    cubit.close();
    awaitIdle(cubit);
    // The reply arriving after close publishes nothing, so the state stays frozen in processing.
    EXPECT_EQ(states.size(), 1u);
    EXPECT_TRUE(cubit.state().isProcessing);
}
