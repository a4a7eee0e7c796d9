/*
 * Exercises the cash flow tab cubit against a scripted test server and checks its states,
 * sections, AI questions and signals. The cubit either fetches the AAPL statement history or takes
 * a given list. statementJson builds one record per year dated at year end, and cashFlowFullYear
 * fills every figure the analysis reads. Each test builds its own cubit, while the fixture clears
 * the crash reporter and pins the clock. StateRecorder or QSignalSpy capture what is published,
 * and awaitIdle or awaitRequestsEnded let asynchronous answers arrive before the checks.
 */
#include "app/features/company/company_details/tabs/blocs/company_detail_tab_cash_flow_cubit.h"

#include "app/utils/crash_reporter.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/pinned_clock.h"
#include "support/poisoned_box.h"
#include "support/tracked_events.h"
#include "tests/features/auth/blocs/state_recorder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;
using CashFlowState = CompanyDetailTabCashFlowState;

namespace
{
// The only route these tests script for the cubit's fetch.
const QString path = QStringLiteral("/financial/AAPL/cash-flow");

CompanyRef apple()
{
    const DateTime now = DateTime::utc(2026, 1, 1);
    return std::make_shared<const Company>("AAPL", now, now, "AAPL", "Apple Inc.");
}

Json statementJson(int year, Json figures)
{
    // Dated 31 December of the year. Figures are merged over these keys, so a figure named id or
    // date would replace them.
    Json record = { { "id", "cf_AAPL_" + std::to_string(year) },
        { "financialStatementId", "fs_AAPL_" + std::to_string(year) + "_annual" },
        { "date", std::to_string(year) + "-12-31T00:00:00.000Z" } };
    for (const auto &item : figures.items())
        record[item.key()] = item.value();
    return record;
}

Json cashFlowFullYear(int year)
{
    // Every figure is filled; capital expenditures and the outflows are negative.
    return statementJson(year,
        { { "netIncome", 90e9 },
            { "netCashFromOperating", 110e9 },
            { "capitalExpenditures", -10e9 },
            { "freeCashFlow", 100e9 },
            { "netCashFromInvesting", -5e9 },
            { "netCashFromFinancing", -100e9 },
            { "shareRepurchases", -80e9 },
            { "dividendsPaid", -15e9 },
            { "debtIssuance", 5e9 } });
}

class CompanyDetailTabCashFlowCubitTest : public ::testing::Test
{
protected:
    CompanyDetailTabCashFlowCubitTest() { CrashReporter::instance().clearReports(); }

    ApiTestContext api;
    PinnedClock clock { DateTime::local(2026, 3, 1) };
};
} // namespace

TEST_F(CompanyDetailTabCashFlowCubitTest, FetchesFiveAnnualStatementsAndPublishesTheAnalysis)
{
    api.server.on("GET", path, Reply::data(Json::array({ cashFlowFullYear(2025), cashFlowFullYear(2024) })));
    CompanyDetailTabCashFlowCubit cubit;
    StateRecorder recorder(cubit);
    const CompanyRef company = apple();

    // An empty list makes the cubit fetch.
    cubit.initialize(company, {});
    // The processing state is out before the first wait.
    ASSERT_EQ(recorder.states().size(), 1u);
    EXPECT_TRUE(cubit.state().isProcessing);
    EXPECT_EQ(cubit.state().company, company);
    awaitIdle(cubit);

    // Five annual statements are requested.
    EXPECT_EQ(api.server.requests("GET", path)[0].query, "limit=5&period=annual");
    const auto &states = recorder.states();
    // Three states: processing, processing with the fetched history, and loaded.
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(states[1].isProcessing);
    EXPECT_EQ(states[1].historicalCashFlowStatements.size(), 2);
    EXPECT_TRUE(states[1].freeCashFlowTrendsData.isEmpty());
    const CashFlowState &loaded = states[2];
    EXPECT_FALSE(loaded.isProcessing);
    EXPECT_FALSE(loaded.hasError());
    EXPECT_TRUE(loaded.hasValidData());
    EXPECT_TRUE(loaded.canShowCashFlowActivities());
    // For two statements: 6 trend entries (three per year) and 4 quality entries (two per year).
    EXPECT_EQ(loaded.freeCashFlowTrendsData.size(), 6);
    EXPECT_EQ(loaded.cashFlowQualityData.size(), 4);
    EXPECT_EQ(loaded.cashSourcesData.size(), 2);
    EXPECT_EQ(loaded.cashUsesData.size(), 3);
    EXPECT_EQ(loaded.cashFlowAnalysisSummary.size(), 3);

    const auto &service = CompanyDetailTabCashFlowService::instance();
    const CashFlowStatement latest = loaded.historicalCashFlowStatements.front();
    EXPECT_EQ(
        cubit.getAIQuestion("Cash Flow Activities"), service.generateCashFlowActivitiesAIQuestion(*company, latest));
    EXPECT_TRUE(cubit.getAIQuestion("Free Cash Flow Trends")->contains("\n2024:\n"));
    EXPECT_TRUE(cubit.getAIQuestion("Cash Sources and Uses")->startsWith("How is AAPL sourcing"));
    EXPECT_TRUE(cubit.getAIQuestion("Cash Flow Quality")->startsWith("Evaluate the quality of AAPL's"));
    // Titles are matched exactly, so different case finds no question.
    EXPECT_EQ(cubit.getAIQuestion("Cash flow quality"), std::nullopt);
}

TEST_F(CompanyDetailTabCashFlowCubitTest, AskAIRecordsTheTapAndAsksForTheChatOnlyWithAQuestion)
{
    TrackedEvents tracked;
    CompanyDetailTabCashFlowCubit cubit;
    QSignalSpy chat(&cubit, &CompanyDetailTabCashFlowCubit::chatRequested);
    cubit.initialize(apple(), { CashFlowStatement::fromJson(cashFlowFullYear(2025)) });

    // Both calls record a tap, but only the exact title opens a chat.
    cubit.askAI("Cash Flow Quality");
    cubit.askAI("Cash flow quality");
    ASSERT_EQ(chat.size(), 1);
    // The chat payload holds only firstQuestion.
    EXPECT_EQ(chat[0][0].toMap(), (QVariantMap { { "firstQuestion", *cubit.getAIQuestion("Cash Flow Quality") } }));
    const QList<QVariantMap> taps = tracked.named("Ask AI Tapped");
    ASSERT_EQ(taps.size(), 2);
    EXPECT_EQ(taps[1].value("headerTitle"), "Cash flow quality");
    EXPECT_EQ(taps[1].value("matomoName"), "Cash flow quality");
}

TEST_F(CompanyDetailTabCashFlowCubitTest, SectionsAreRemadeFromEachLoadedStateOnly)
{
    CompanyDetailTabCashFlowCubit cubit;
    QSignalSpy remade(&cubit, &CompanyDetailTabCashFlowCubit::sectionsChanged);
    cubit.initialize(apple(), { CashFlowStatement::fromJson(cashFlowFullYear(2025)) });
    // Given statements load synchronously, and sectionsChanged fires once, for the loaded state.
    ASSERT_EQ(remade.size(), 1) << "not for the processing state";
    EXPECT_TRUE(cubit.sections()["sources"].toMap()["shown"].toBool());

    // A toggle publishes a state and remakes the sections.
    cubit.toggleShowMore("fcf");
    EXPECT_EQ(remade.size(), 2);
    EXPECT_TRUE(cubit.sections()["fcf"].toMap()["detailsOpen"].toBool());

    // Nothing to source or use: that section goes, header included; the open text stays open.
    cubit.initialize(apple(), { CashFlowStatement::fromJson(statementJson(2025, { { "freeCashFlow", 1e9 } })) });
    EXPECT_EQ(remade.size(), 3);
    EXPECT_FALSE(cubit.sections()["sources"].toMap()["shown"].toBool());
    EXPECT_TRUE(cubit.sections()["fcf"].toMap()["detailsOpen"].toBool());

    // A failed load shows its error, not sections.
    cubit.initialize(apple(), { CashFlowStatement::fromJson(statementJson(2025, { { "netIncome", 1e9 } })) });
    EXPECT_EQ(cubit.state().errorMessage, "No cash flow data available");
    // The failed load does not remake the sections, so the earlier ones remain.
    EXPECT_EQ(remade.size(), 3);
}

TEST_F(CompanyDetailTabCashFlowCubitTest, AnyOfTheFourKeyAmountsIsEnoughToLoad)
{
    struct Case {
        const char *what;
        Json answer;
        std::optional<QString> error;
    } cases[] = {
        { "free cash flow only", Json::array({ statementJson(2025, { { "freeCashFlow", 4e9 } }) }), std::nullopt },
        { "none of the four",
            Json::array({ statementJson(2025, { { "netIncome", 4e9 }, { "capitalExpenditures", -1e9 } }) }),
            "No cash flow data available" },
        { "an empty history", Json::array(), "No cash flow data available" },
    };
    for (const Case &c : cases) {
        api.server.on("GET", path, Reply::data(c.answer));
        CompanyDetailTabCashFlowCubit cubit;
        cubit.initialize(apple(), {});
        awaitIdle(cubit);
        EXPECT_FALSE(cubit.state().isProcessing) << c.what;
        EXPECT_EQ(cubit.state().errorMessage, c.error) << c.what;
        // hasValidData follows whether any statement arrived, apart from the error.
        EXPECT_EQ(cubit.state().hasValidData(), !c.answer.empty()) << c.what;
        EXPECT_EQ(cubit.state().canShowFreeCashFlowTrends(), !c.error) << c.what;
    }
    // The no-data error is not reported to the crash reporter.
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}

TEST_F(CompanyDetailTabCashFlowCubitTest, AFailedFetchEndsInItsErrorAndRetryFetchesAgain)
{
    // Replies are served in order: first the 404, then the data.
    api.server.on("GET",
        path,
        { Reply::error(404, "NOT_FOUND", "No statements for AAPL"),
            Reply::data(Json::array({ cashFlowFullYear(2025) })) });
    CompanyDetailTabCashFlowCubit cubit;
    cubit.initialize(apple(), {});
    awaitIdle(cubit);

    EXPECT_FALSE(cubit.state().isProcessing);
    // The error text carries the code, the message and the HTTP status.
    EXPECT_EQ(cubit.state().errorMessage, "ApiException: [NOT_FOUND] No statements for AAPL (HTTP 404)");
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);

    cubit.clearError();
    EXPECT_FALSE(cubit.state().hasError());
    // The retry reuses the company kept in the state, and processing is set synchronously.
    cubit.initialize(cubit.state().company, {});
    EXPECT_TRUE(cubit.state().isProcessing);
    awaitIdle(cubit);
    // Two requests: the failure and the retry.
    EXPECT_EQ(api.server.requests("GET", path).size(), 2);
    EXPECT_FALSE(cubit.state().hasError());
    EXPECT_TRUE(cubit.state().canShowCashFlowQuality());
}

TEST_F(CompanyDetailTabCashFlowCubitTest, GivenStatementsAreUsedWithoutAFetch)
{
    CompanyDetailTabCashFlowCubit cubit;
    cubit.initialize(apple(), { CashFlowStatement::fromJson(cashFlowFullYear(2023)) });
    EXPECT_FALSE(cubit.state().isProcessing);
    EXPECT_TRUE(cubit.state().canShowCashUses());
    EXPECT_TRUE(cubit.getAIQuestion("Free Cash Flow Trends")->contains("\n2023:\n"));
    EXPECT_TRUE(api.server.requests().isEmpty());
}

TEST_F(CompanyDetailTabCashFlowCubitTest, ClearErrorAndTogglesKeepTheHistoryAndTheData)
{
    // Net income is not a key amount, so loading this statement fails.
    const Json withoutKeyAmounts = statementJson(2025, { { "netIncome", 4e9 } });
    CompanyDetailTabCashFlowCubit cubit;
    cubit.initialize(apple(), { CashFlowStatement::fromJson(cashFlowFullYear(2024)) });
    const CashFlowState loaded = cubit.state();
    // A second load of a history without key amounts fails; the earlier charts stay until replaced.
    cubit.initialize(apple(), { CashFlowStatement::fromJson(withoutKeyAmounts) });
    const CashFlowState failed = cubit.state();
    ASSERT_EQ(failed.errorMessage, "No cash flow data available");
    // The failed load keeps the earlier charts.
    EXPECT_EQ(failed.freeCashFlowTrendsData, loaded.freeCashFlowTrendsData);

    cubit.clearError();
    CashFlowState expected = failed;
    expected.errorMessage.reset();
    // clearError changes errorMessage and nothing else.
    EXPECT_EQ(cubit.state(), expected);

    cubit.initialize(apple(), { CashFlowStatement::fromJson(withoutKeyAmounts) });
    cubit.toggleShowMore("fcf");
    // The toggle after the failed load publishes a state without the error.
    EXPECT_FALSE(cubit.state().hasError());
    EXPECT_TRUE(cubit.state().showFreeCashFlowDetails());
    cubit.toggleShowMore("quality");
    cubit.toggleShowMore("fcf");
    // A key toggled off stays in the map as false.
    EXPECT_EQ(cubit.state().showMore, (QMap<QString, bool> { { "fcf", false }, { "quality", true } }));
    EXPECT_FALSE(cubit.state().showFreeCashFlowDetails());
    EXPECT_TRUE(cubit.state().showQualityDetails());
    // The history from the failed load is kept through the toggles.
    EXPECT_EQ(cubit.state().historicalCashFlowStatements, failed.historicalCashFlowStatements);
}

TEST_F(CompanyDetailTabCashFlowCubitTest, NothingIsPublishedAfterClose)
{
    api.server.on("GET", path, Reply::data(Json::array({ cashFlowFullYear(2025) })).after(200ms));
    auto cubit = std::make_unique<CompanyDetailTabCashFlowCubit>();
    StateRecorder recorder(*cubit);
    cubit->initialize(apple(), {});
    // Closed while the answer is still 200 ms away.
    cubit->close();
    awaitIdle(*cubit);
    // Only the processing state was published; the answer arriving after close publishes nothing.
    EXPECT_EQ(recorder.states().size(), 1u);
    cubit->toggleShowMore("fcf");
    // A toggle after close publishes nothing either.
    EXPECT_EQ(recorder.states().size(), 1u);
}

TEST_F(CompanyDetailTabCashFlowCubitTest, DestroyedMidRequestReadsNothingOfItself)
{
    api.server.on("GET", path, Reply::data(Json::array({ cashFlowFullYear(2025) })).after(200ms));
    PoisonedBox<CompanyDetailTabCashFlowCubit> box;
    // The cubit is destroyed below while its answer is still 200 ms away.
    CompanyDetailTabCashFlowCubit *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->initialize(apple(), {});
    box.destroy();
    awaitRequestsEnded(); // the answer arrives with nobody to tell
    // Only the processing state was published, and the request was sent exactly once.
    EXPECT_EQ(published, 1);
    EXPECT_EQ(api.server.requests("GET", path).size(), 1);
}
