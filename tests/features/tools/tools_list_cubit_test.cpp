/*
 * Checks ToolsListCubit: loadTools builds the list of offered tools together with launch counts
 * and recent ids from the preferences of TestEnvironment. searchTools and filterByCategory then
 * narrow the shown list, and launchTool records use and says where a tool opens. Loading happens
 * synchronously, so no test waits after loadTools. Filters and launches take effect only once the
 * tools are loaded.
 */
#include "app/features/tools/blocs/tools_list_cubit.h"

#include "app/utils/crash_reporter.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

namespace
{
QStringList titlesOf(const QList<ToolItem> &tools)
{
    QStringList titles;
    for (const ToolItem &tool : tools)
        titles.append(tool.title);
    return titles;
}

// The six offered tools in catalogue order. Ids such as backtest and portfolio may hold counts in
// the store without being offered.
const QStringList allSix { "Your Trades Log",
    "Company Fundamentals",
    "Options Trades Finder",
    "Historical Correlations",
    "Feed",
    "Your profile" };

class ToolsListCubitTest : public testing::Test
{
protected:
    TestEnvironment env;
    ToolsListCubit cubit;

    // Each call loads again, so counts and recent ids written to the preferences since the last
    // load are read afresh.
    const ToolsListState &loaded()
    {
        cubit.loadTools();
        EXPECT_TRUE(cubit.state().isLoaded());
        return cubit.state();
    }
};
} // namespace

// With no counts stored, most-used falls back to the first three tools in catalogue order. One
// screen-open tracking line is logged. Category names come out alphabetically and include
// Analysis, which has no offered tool.
TEST_F(ToolsListCubitTest, AnEmptyStoreListsEveryOfferedToolWithTheFirstThreeAsMostUsed)
{
    std::vector<ToolsListState::Kind> kinds;
    QObject::connect(&cubit, &StateHolder::stateChanged, [&] { kinds.push_back(cubit.state().kind); });
    ConsoleCapture console;

    const ToolsListState &state = loaded();
    EXPECT_EQ(kinds, (std::vector { ToolsListState::Kind::Loading, ToolsListState::Kind::Loaded }));
    EXPECT_EQ(console.lines(), QStringList { "Mixpanel track: Screen Open" });
    EXPECT_EQ(titlesOf(state.filteredTools), allSix);
    EXPECT_EQ(titlesOf(state.mostUsedTools()),
        QStringList({ "Your Trades Log", "Company Fundamentals", "Options Trades Finder" }));
    EXPECT_TRUE(state.recentlyUsedTools().isEmpty());
    EXPECT_EQ(state.usageCount(QStringLiteral("feed")), 0);
    EXPECT_EQ(state.categoryNames(), QStringList({ "Analysis", "Research", "Social", "Trading" }));
}

TEST_F(ToolsListCubitTest, LaunchCountsRankMostUsedAndSkipToolsThatAreNotOffered)
{
    struct Case {
        QList<std::pair<const char *, int>> counts;
        QStringList mostUsed;
    };
    // In the first case, feed (2) and profile (1) lead, and the remaining place goes to the first
    // zero-count tool in catalogue order. In the last case, backtest and portfolio fill the first
    // two ranks but are not offered, so only one title is left of the top three.
    const QList<Case> cases {
        { { { "feed", 2 }, { "profile", 1 } }, { "Feed", "Your profile", "Your Trades Log" } },
        // Equal counts keep catalogue order.
        { { { "profile", 3 }, { "correlations", 3 }, { "feed", 3 } },
            { "Historical Correlations", "Feed", "Your profile" } },
        // The two disabled tools take two of the three places.
        { { { "backtest", 9 }, { "portfolio", 4 } }, { "Your Trades Log" } },
    };
    for (const Case &c : cases) {
        // The store is cleared per case, so counts from earlier cases do not add up.
        env.prefs().clear();
        for (const auto &[id, count] : c.counts)
            env.prefs().setInt(QStringLiteral("tool_usage_") + QLatin1String(id), count);
        EXPECT_EQ(titlesOf(loaded().mostUsedTools()), c.mostUsed);
    }
    // usageCount still reports counts for tools that are not offered.
    EXPECT_EQ(cubit.state().usageCount(QStringLiteral("backtest")), 9);
}

// Only the first three stored ids are used. backtest is dropped because it is not offered, and
// profile, fourth, is never reached.
TEST_F(ToolsListCubitTest, RecentlyUsedShowsOfferedToolsAmongTheFirstThreeIds)
{
    env.prefs().setStringList(QStringLiteral("recent_tools"), { "feed", "backtest", "trade_log", "profile" });
    EXPECT_EQ(titlesOf(loaded().recentlyUsedTools()), QStringList({ "Feed", "Your Trades Log" }));
}

// Search runs over all tools even while Social is selected, and it keeps that selection in state.
// "trad" also matches Feed, which has no "trad" in its title. A trailing space is not trimmed
// away, and the empty query shows all six.
TEST_F(ToolsListCubitTest, SearchMatchesTitleOrDescriptionIgnoringCaseOverAllTools)
{
    loaded();
    cubit.filterByCategory(QStringLiteral("Social"));
    const QList<std::pair<QString, QStringList>> cases {
        { "trad", { "Your Trades Log", "Options Trades Finder", "Feed" } },
        { "CORREL", { "Historical Correlations" } },
        { "trade ", {} }, // not trimmed
        { "", allSix },
    };
    for (const auto &[query, titles] : cases) {
        cubit.searchTools(query);
        EXPECT_EQ(titlesOf(cubit.state().filteredTools), titles) << query.toStdString();
        EXPECT_EQ(cubit.state().searchQuery, query);
        EXPECT_EQ(cubit.state().selectedCategory, QStringLiteral("Social"));
    }
}

// The category filter likewise ignores the held search text: "feed" stays in state, yet the
// Research tools are listed. An empty category lists every tool again.
TEST_F(ToolsListCubitTest, CategoryFilterListsItsToolsAndClearingListsAllAgain)
{
    loaded();
    cubit.searchTools(QStringLiteral("feed"));
    cubit.filterByCategory(QStringLiteral("Research"));
    EXPECT_EQ(
        titlesOf(cubit.state().filteredTools), QStringList({ "Company Fundamentals", "Historical Correlations" }));
    EXPECT_EQ(cubit.state().searchQuery, QStringLiteral("feed"));

    cubit.filterByCategory(QStringLiteral("Analysis"));
    EXPECT_TRUE(cubit.state().filteredTools.isEmpty());
    EXPECT_EQ(cubit.state().selectedCategory, QStringLiteral("Analysis"));

    cubit.filterByCategory(QString());
    EXPECT_EQ(titlesOf(cubit.state().filteredTools), allSix);
}

// Before loading, both filters leave the state initial, and launchTool returns a default
// ToolLaunch.
TEST_F(ToolsListCubitTest, FiltersDoNothingBeforeTheToolsAreLoaded)
{
    cubit.filterByCategory(QStringLiteral("Social"));
    cubit.searchTools(QStringLiteral("feed"));
    EXPECT_TRUE(cubit.state().isInitial());
    EXPECT_EQ(cubit.launchTool(QStringLiteral("feed")), ToolLaunch {});
}

// Each launch logs a tracking line, increments its stored count (options_finder reaches 2) and
// moves its id to the front of the recent list without repeating it. The state's counts stay as
// loaded until loadTools runs again.
TEST_F(ToolsListCubitTest, LaunchingCountsTheToolRemembersItAndSaysWhereItOpens)
{
    loaded();
    ConsoleCapture console;
    EXPECT_EQ(cubit.launchTool(QStringLiteral("options_finder")), (ToolLaunch { "/options-tab", true, {} }));
    const ToolLaunch companies = cubit.launchTool(QStringLiteral("company_fundamentals"));
    cubit.launchTool(QStringLiteral("options_finder"));

    EXPECT_EQ(companies.location, QStringLiteral("/companies"));
    EXPECT_FALSE(companies.replace);
    EXPECT_EQ(companies.extra, QVariant(QVariantMap { { "isSearchSettingsMode", true } }));
    EXPECT_EQ(console.lines().count(QStringLiteral("Mixpanel track: Tool Selected")), 3);
    EXPECT_EQ(env.prefs().getInt(QStringLiteral("tool_usage_options_finder")), 2);
    EXPECT_EQ(env.prefs().getStringList(QStringLiteral("recent_tools")),
        QStringList({ "options_finder", "company_fundamentals" }));
    // The shown counts stay as loaded until the next load.
    EXPECT_EQ(cubit.state().usageCount(QStringLiteral("options_finder")), 0);
    EXPECT_EQ(loaded().usageCount(QStringLiteral("options_finder")), 2);
}

// TestEnvironment(false) leaves the environment uninitialised. The load then fails with a fixed
// message, a console error line and one crash report. After init(), the same cubit loads. Reports
// are cleared before and after because the reporter is a shared instance.
TEST(ToolsListCubit, AStoreThatIsNotReadyFailsTheLoadAndRetryingLoadsAgain)
{
    TestEnvironment env(false);
    CrashReporter::instance().clearReports();
    ConsoleCapture console;
    ToolsListCubit cubit;
    cubit.loadTools();

    EXPECT_TRUE(cubit.state().isError());
    EXPECT_EQ(cubit.state().message, QStringLiteral("Failed to load tools"));
    EXPECT_TRUE(console.lines().contains(QStringLiteral(
        "[E] Failed to load tools: Bad state: Environment not initialized. Call Environment().init() first.")));
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);

    awaitTask(Environment::instance().init());
    cubit.loadTools();
    EXPECT_TRUE(cubit.state().isLoaded());
    CrashReporter::instance().clearReports();
}
