/*
 * Drives CompanyInfoCubitV2 against a local test server that answers the four ACME requests:
 * employees, executives, shareholder returns and key metrics. A load publishes six states within
 * the call, which together raise every loading flag. Then each reply fills and sorts its own part
 * of CompanyInfoState and clears its flag. StateRecorder keeps each published state so the tests
 * can count them. Other tests call the cubit's static helpers directly, check that one failing
 * request ends only its own part, and check that a closed or destroyed cubit publishes nothing
 * more.
 */
#include "app/features/company/company_details/tabs/blocs/company_info_cubit_v2.h"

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
// These are the four paths one load requests for ticker ACME, and the tests register replies on
// exactly these paths.
const QString employeesPath = QStringLiteral("/companies/ACME/employees");
const QString executivesPath = QStringLiteral("/companies/ACME/executives");
const QString returnsPath = QStringLiteral("/financial/ACME/shareholder-returns");
const QString infoMetricsPath = QStringLiteral("/financial/ACME/key-metrics");

// Officers as the server sends them: each with a title and one fiscal year's compensation.
Json officer(const char *name, const char *title, int fiscalYear, int64_t total)
{
    return { { "id", std::string("exec_") + name },
        { "companyId", "co_ACME" },
        { "ticker", "ACME" },
        { "compensationCurrency", "USD" },
        { "name", name },
        { "title", title },
        { "executiveName", name },
        { "executiveTitle", title },
        { "fiscalYear", fiscalYear },
        { "totalCompensation", total },
        { "isNamedExecutive", true } };
}

Json officers()
{
    // Listed out of leadership and year order, so the load must sort both. The 2024 officers, Finn
    // and Cara, total 3,500,000.
    return Json::array({ officer("Olga", "COO", 2022, 1'000'000),
        officer("Finn", "CFO", 2024, 1'000'000),
        officer("Paul", "President", 2023, 700'000),
        officer("Cara", "Chief Executive Officer", 2024, 2'500'000) });
}

Json headCount(const char *periodEnd, int64_t employees)
{
    return { { "id", std::string("emp_") + periodEnd },
        { "ticker", "ACME" },
        { "periodEnd", periodEnd },
        { "employeeCount", employees } };
}

Json returnsAnswer()
{
    // The market list holds only the 1 Month period.
    return { { "ticker", "ACME" },
        { "returns",
            Json::array({ { { "period", "1 Month" }, { "totalReturn", 2.5 } },
                { { "period", "1 Year" }, { "totalReturn", 12 } } }) },
        { "marketReturns", Json::array({ { { "period", "1 Month" }, { "totalReturn", 1.25 } } }) } };
}

Json keyMetrics()
{
    return Json::array({ { { "id", "km_ACME" },
        { "financialStatementId", "fs_ACME" },
        { "altmanZScore", 3.4 },
        { "piotroskiFScore", 7 } } });
}

struct InfoHolder {
    // The crash reporter is a shared instance, so each holder empties it and report counts start
    // at zero.
    InfoHolder() { CrashReporter::instance().clearReports(); }

    void serveAll()
    {
        // Period ends arrive out of order (2022, 2024, 2023). The state lists them newest first,
        // so 1200 comes first and 900 last.
        api.server.on("GET",
            employeesPath,
            Reply::data(Json::array({ headCount("2022-12-31T00:00:00.000Z", 900),
                headCount("2024-12-31T00:00:00.000Z", 1200),
                headCount("2023-12-31T00:00:00.000Z", 1000) })));
        api.server.on("GET", executivesPath, Reply::data(officers()));
        api.server.on("GET", returnsPath, Reply::data(returnsAnswer()));
        api.server.on("GET", infoMetricsPath, Reply::data(keyMetrics()));
    }
    const CompanyInfoState &load()
    {
        // Starts the load, then waits with awaitIdle before returning the settled state.
        cubit.loadCompanyInfo(QStringLiteral("ACME"));
        awaitIdle(cubit);
        return cubit.state();
    }

    // Declared before cubit, so the server context is built before the cubit and destroyed after
    // it.
    ApiTestContext api;
    CompanyInfoCubitV2 cubit;
    // Keeps each state the cubit publishes, in order.
    StateRecorder<CompanyInfoCubitV2> recorder { cubit };
};

QStringList infoTitles(const QList<Executive> &executives)
{
    QStringList all;
    for (const Executive &executive : executives)
        all.append(executive.title);
    return all;
}
} // namespace

TEST(CompanyInfoCubit, AnEmptyTickerLoadsNothing)
{
    InfoHolder holder;
    holder.serveAll();
    // An empty ticker returns before any state change or request.
    holder.cubit.loadCompanyInfo(QString());
    awaitIdle(holder.cubit);
    EXPECT_TRUE(holder.recorder.states().empty());
    EXPECT_TRUE(holder.api.server.requests().isEmpty());
    EXPECT_FALSE(holder.cubit.state().hasLoadedData);
}

TEST(CompanyInfoCubit, RaisesEveryFlagFirstThenFillsAndOrdersEachPart)
{
    InfoHolder holder;
    holder.serveAll();
    // All six states are published inside loadCompanyInfo, before any reply is awaited. The last
    // one has every flag raised at once.
    holder.cubit.loadCompanyInfo(QStringLiteral("ACME"));
    const auto &started = holder.recorder.states();
    ASSERT_EQ(started.size(), 6u);
    const CompanyInfoState &allLoading = started.back();
    EXPECT_TRUE(allLoading.hasLoadedData && allLoading.isLoadingEmployeeCount && allLoading.isLoadingExecutives
        && allLoading.isLoadingCompensation && allLoading.isLoadingShareholderReturns
        && allLoading.isLoadingQualityScores);

    awaitIdle(holder.cubit);
    const CompanyInfoState &state = holder.cubit.state();
    // Chief Executive Officer ranks 0 and CFO 1. COO and President follow in the order the server
    // sent them.
    EXPECT_EQ(infoTitles(state.executives),
        QStringList({ QStringLiteral("Chief Executive Officer"),
            QStringLiteral("CFO"),
            QStringLiteral("COO"),
            QStringLiteral("President") }));
    QList<int64_t> years;
    for (const ExecutiveCompensation &record : state.executiveCompensation)
        years.append(record.fiscalYear);
    // Compensation is ordered by fiscal year, newest first.
    EXPECT_EQ(years, (QList<int64_t> { 2024, 2024, 2023, 2022 }));
    EXPECT_EQ(state.latestEmployeeCount(), 1200);
    EXPECT_EQ(state.employeeCount.back().employeeCount, 900);
    EXPECT_EQ(state.shareholderReturns.companyReturns.value(QStringLiteral("1 Year")), 12.0);
    EXPECT_EQ(state.shareholderReturns.companyTicker, QStringLiteral("ACME"));
    ASSERT_EQ(state.qualityScores.size(), 1);
    EXPECT_EQ(state.qualityScores[0].piotroskiFScore, 7);
    EXPECT_FALSE(state.isLoadingEmployeeCount || state.isLoadingExecutives || state.isLoadingCompensation
        || state.isLoadingShareholderReturns || state.isLoadingQualityScores);

    // The latest fiscal year only: 1,000,000 and 2,500,000 of 2024.
    EXPECT_EQ(state.totalExecutiveCompensation(), 3'500'000.0);
    EXPECT_EQ(holder.cubit.compensation().text, QStringLiteral("$3,500,000.00"));
    // One chart point per employee-count period.
    EXPECT_EQ(holder.cubit.employees().chartData.size(), 3);
}

TEST(CompanyInfoCubit, RanksTitlesByLeadership)
{
    const struct {
        const char *title;
        int rank;
    } cases[] = {
        { "Co-Founder and CEO", 0 },
        { "Chief Executive Officer & Director", 0 },
        { "Senior VP and CFO", 1 },
        { "Chief Financial Officer", 1 },
        { "Chief Operating Officer", 2 },
        { "COO", 3 },
        { "Executive Vice President", 3 },
    };
    // As the cases show, the role may sit inside a longer title: "Co-Founder and CEO" ranks 0 and
    // "Senior VP and CFO" ranks 1. The bare abbreviation COO is not matched like "Chief Operating
    // Officer" and falls to 3, alongside Executive Vice President.
    for (const auto &c : cases)
        EXPECT_EQ(CompanyInfoCubitV2::leadershipRank(QString::fromUtf8(c.title)), c.rank) << c.title;

    std::vector<Executive> executives(3);
    executives[0].title = QStringLiteral("Executive Vice President");
    executives[1].title = QStringLiteral("General Counsel");
    executives[2].title = QStringLiteral("Co-Founder and CEO");
    // Sorted by rank. The two titles not ranked above 3 keep their input order.
    EXPECT_EQ(infoTitles(CompanyInfoCubitV2::leadershipOrder(executives)),
        QStringList({ QStringLiteral("Co-Founder and CEO"),
            QStringLiteral("Executive Vice President"),
            QStringLiteral("General Counsel") }));
}

TEST(CompanyInfoCubit, ReadsTheReturnsAnswerIntoTheTable)
{
    const auto format = [](const Json &raw) {
        return CompanyInfoCubitV2::formatShareholderReturnsForUI(raw, QStringLiteral("ACME"));
    };
    const Json item1M = { { "period", "1 Month" }, { "totalReturn", 2 } };

    // No market list: an empty market map beside the company's.
    const ShareholderReturnsTable companyOnly = format({ { "returns", Json::array({ item1M }) } });
    EXPECT_EQ(companyOnly.companyReturns.value(QStringLiteral("1 Month")), 2.0);
    EXPECT_TRUE(companyOnly.spyReturns.isEmpty());
    EXPECT_EQ(companyOnly.companyTicker, QStringLiteral("ACME"));

    // An item without a total is skipped; a later item of the same period wins.
    const ShareholderReturnsTable skipped = format({ { "returns",
        Json::array({ { { "period", "1 Year" } },
            { { "period", "3 Years" }, { "totalReturn", nullptr } },
            item1M,
            { { "period", "1 Month" }, { "totalReturn", -1.5 } } }) } });
    EXPECT_EQ(skipped.companyReturns, (QMap<QString, double> { { QStringLiteral("1 Month"), -1.5 } }));

    // Anything of the wrong kind spoils the whole answer.
    const Json malformed[] = {
        { { "returns", "1M" } },
        { { "returns", Json::array({ item1M }) }, { "marketReturns", Json::array({ 5 }) } },
        { { "returns", Json::array({ { { "totalReturn", 1 } } }) } },
        { { "returns", Json::array({ { { "period", "1 Year" }, { "totalReturn", "12%" } } }) } },
        Json::array(),
    };
    for (const Json &raw : malformed)
        EXPECT_EQ(format(raw), ShareholderReturnsTable {}) << raw.dump();
}

TEST(CompanyInfoCubit, FailuresEndOnlyTheirOwnPart)
{
    InfoHolder holder;
    ConsoleCapture console;
    holder.serveAll();
    // Returns and key metrics fail with 404, while employees and executives keep their replies.
    holder.api.server.on(
        "GET", returnsPath, Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No returns")));
    holder.api.server.on(
        "GET", infoMetricsPath, Reply::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No metrics")));
    const CompanyInfoState &state = holder.load();

    // The stored error joins the exception type, code, message and HTTP status.
    EXPECT_EQ(state.shareholderReturnsError, QStringLiteral("ApiException: [NOT_FOUND] No returns (HTTP 404)"));
    EXPECT_EQ(state.qualityScoresError, QStringLiteral("ApiException: [NOT_FOUND] No metrics (HTTP 404)"));
    EXPECT_EQ(holder.cubit.shareholderReturns().message,
        QStringLiteral("Error loading shareholder returns: ApiException: [NOT_FOUND] No returns (HTTP 404)"));
    EXPECT_EQ(holder.cubit.shareholderReturns().status, int(ScreenStatus::Error));
    // The scores' error is not shown: the section says it has none.
    EXPECT_EQ(holder.cubit.healthScores().message, QStringLiteral("No financial health scores available"));
    EXPECT_EQ(state.executives.size(), 4);
    EXPECT_EQ(state.employeeCount.size(), 3);
    // Each failure writes one error line to the console and files one crash report, two in all.
    const QStringList errors = console.lines().filter(QStringLiteral("[E] Error loading "));
    EXPECT_EQ(errors.filter(QStringLiteral("Error loading shareholder returns: ApiException")).size(), 1);
    EXPECT_EQ(errors.filter(QStringLiteral("Error loading quality scores: ApiException")).size(), 1);
    EXPECT_EQ(CrashReporter::instance().reports().size(), 2u);
}

TEST(CompanyInfoCubit, PublishesNothingOnceClosed)
{
    InfoHolder holder;
    // Every reply is held back 100 ms, so close() lands while all four requests are still pending.
    holder.api.server.on("GET", employeesPath, Reply::data(Json::array()).after(100ms));
    holder.api.server.on("GET", executivesPath, Reply::data(officers()).after(100ms));
    holder.api.server.on("GET", returnsPath, Reply::data(returnsAnswer()).after(100ms));
    holder.api.server.on("GET", infoMetricsPath, Reply::data(keyMetrics()).after(100ms));
    holder.cubit.loadCompanyInfo(QStringLiteral("ACME"));
    const size_t published = holder.recorder.states().size();
    holder.cubit.close();
    awaitIdle(holder.cubit);
    // No state follows close(). The flags raised by the load stay raised and no executives arrive.
    EXPECT_EQ(holder.recorder.states().size(), published);
    EXPECT_TRUE(holder.cubit.state().isLoadingExecutives);
    EXPECT_TRUE(holder.cubit.state().executives.isEmpty());
}

TEST(CompanyInfoCubitLifetime, DestroyedMidRequestPublishesNothingMore)
{
    ApiTestContext api;
    api.server.on("GET", executivesPath, Reply::data(officers()).after(150ms));
    api.server.on("GET", employeesPath, Reply::data(Json::array()).after(150ms));
    api.server.on("GET", returnsPath, Reply::data(returnsAnswer()).after(150ms));
    api.server.on("GET", infoMetricsPath, Reply::data(keyMetrics()).after(150ms));
    // PoisonedBox owns the cubit, so destroying it mid-request lets the late replies meet a
    // destroyed cubit.
    PoisonedBox<CompanyInfoCubitV2> box;
    CompanyInfoCubitV2 *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->loadCompanyInfo(QStringLiteral("ACME"));
    box.destroy();
    awaitRequestsEnded(); // the answers arrive with nobody to tell
    // Only the six states that loadCompanyInfo publishes itself are counted; none follow the
    // destruction.
    EXPECT_EQ(published, 6);
}
