/*
 * Checks the tool catalogue service in several areas: catalogue order, the subset offered to
 * users, category grouping, the usage counters and recent-launch list kept in preferences, the
 * launch each tool maps to, and the analytics events it logs. Tests that touch preferences build a
 * TestEnvironment first, so counters and the recent list start empty and can be read back through
 * env.prefs(). The helpers turn tool lists into id lists and look tools up by id, so expectations
 * stay plain strings.
 */
#include "app/features/tools/services/tools_list_service_v2.h"

#include "support/console_capture.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

namespace
{
// Keeps the service's order, so comparing against an expected QStringList checks ordering as well
// as membership.
QStringList toolsListIdsOf(const QList<ToolItem> &tools)
{
    QStringList ids;
    for (const ToolItem &tool : tools)
        ids.append(tool.id);
    return ids;
}

// Searches a freshly built service's full catalogue rather than the user subset, so disabled tools
// such as backtest can be fetched. A misspelt id throws logic_error and fails the calling test
// instead of yielding a default ToolItem.
ToolItem catalogueTool(const QString &id)
{
    for (const ToolItem &tool : ToolsListServiceV2().getTools()) {
        if (tool.id == id)
            return tool;
    }
    throw std::logic_error("no such tool");
}
} // namespace

TEST(ToolsListService, CatalogueOffersSixOfEightToolsInOrder)
{
    const ToolsListServiceV2 service;
    EXPECT_EQ(toolsListIdsOf(service.getTools()),
        QStringList({ "trade_log",
            "company_fundamentals",
            "options_finder",
            "correlations",
            "feed",
            "profile",
            "backtest",
            "portfolio" }));
    // The user list is the catalogue with backtest and portfolio dropped, the other six keeping
    // catalogue order.
    EXPECT_EQ(toolsListIdsOf(service.getToolsForUser()),
        QStringList({ "trade_log", "company_fundamentals", "options_finder", "correlations", "feed", "profile" }));

    const ToolItem backtest = catalogueTool(QStringLiteral("backtest"));
    EXPECT_EQ(backtest.icon, QStringLiteral("\u23EE\uFE0F"));
    // Backtest stays in the catalogue even though it reports itself disabled.
    EXPECT_FALSE(backtest.isEnabled);
    const ToolItem profile = catalogueTool(QStringLiteral("profile"));
    EXPECT_EQ(profile.icon, QString::fromUcs4(U"\U0001FAF5"));
    // The catalogue route differs from where profile actually launches, which the launch test
    // checks as "/profile".
    EXPECT_EQ(profile.route, QStringLiteral("/user"));
}

TEST(ToolsListService, CategoriesHoldOnlyOfferedToolsAndKeepTheirOrder)
{
    const QList<ToolCategory> categories = ToolsListServiceV2().getToolsByCategory();
    // Four categories come back even when one has no offered tools: Analysis is kept, empty, in
    // last place.
    ASSERT_EQ(categories.size(), 4);
    const QList<std::pair<QString, QStringList>> expected {
        { "Trading", { "trade_log", "options_finder" } },
        { "Research", { "company_fundamentals", "correlations" } },
        { "Social", { "feed", "profile" } },
        { "Analysis", {} },
    };
    for (qsizetype i = 0; i < categories.size(); ++i) {
        EXPECT_EQ(categories[i].name, expected[i].first);
        EXPECT_EQ(toolsListIdsOf(categories[i].tools), expected[i].second) << categories[i].name.toStdString();
    }
}

TEST(ToolsListService, UsageCountsCoverTheWholeCatalogueAndIgnoreForeignValues)
{
    TestEnvironment env;
    const ToolsListServiceV2 service;
    service.incrementToolUsage(QStringLiteral("feed"));
    service.incrementToolUsage(QStringLiteral("feed"));
    // Plants a non-numeric counter directly in preferences to check that both reading and
    // incrementing treat it as zero.
    env.prefs().setString(QStringLiteral("tool_usage_profile"), QStringLiteral("many"));

    // One entry per catalogue tool, offered or not, in catalogue order, so index 4 is feed and
    // index 5 is profile; untouched tools and the planted "many" both read as 0.
    const QList<ToolUsage> stats = service.getToolUsageStats();
    ASSERT_EQ(stats.size(), 8);
    EXPECT_EQ(stats[0], (ToolUsage { QStringLiteral("trade_log"), 0 }));
    EXPECT_EQ(stats[4], (ToolUsage { QStringLiteral("feed"), 2 }));
    EXPECT_EQ(stats[5], (ToolUsage { QStringLiteral("profile"), 0 }));
    // Counters persist under "tool_usage_" plus the tool id, which is why the planted key lands on
    // profile's counter.
    EXPECT_EQ(env.prefs().getInt(QStringLiteral("tool_usage_feed")), 2);

    // A counter that is not a number starts again from 0.
    service.incrementToolUsage(QStringLiteral("profile"));
    EXPECT_EQ(env.prefs().getInt(QStringLiteral("tool_usage_profile")), 1);
}

TEST(ToolsListService, RecentLaunchesAreReadThreeAtMostAndRememberedMostRecentFirst)
{
    TestEnvironment env;
    const ToolsListServiceV2 service;
    EXPECT_TRUE(service.getRecentlyUsedTools().isEmpty());

    // A stored list longer than three is read as its first three entries, dropping profile here.
    env.prefs().setStringList(QStringLiteral("recent_tools"), { "feed", "backtest", "trade_log", "profile" });
    EXPECT_EQ(service.getRecentlyUsedTools(), QStringList({ "feed", "backtest", "trade_log" }));

    // Remembering an id already in the list moves it to the front instead of duplicating it: feed,
    // backtest, trade_log becomes trade_log, feed, backtest.
    service.rememberRecentTool(QStringLiteral("trade_log"));
    EXPECT_EQ(
        env.prefs().getStringList(QStringLiteral("recent_tools")), QStringList({ "trade_log", "feed", "backtest" }));
    // A new id goes to the front and the oldest, backtest, falls off so three remain.
    service.rememberRecentTool(QStringLiteral("correlations"));
    EXPECT_EQ(service.getRecentlyUsedTools(), QStringList({ "correlations", "trade_log", "feed" }));
}

TEST(ToolsListService, TabToolsReplaceTheLocationAndOthersArePushedWithTheirArguments)
{
    struct Case {
        const char *id;
        ToolLaunch launch;
    };
    // The replace flag is true only for the two tab tools; both company screens share /companies
    // and differ only in the flag passed as an argument.
    const QList<Case> cases {
        { "options_finder", { "/options-tab", true, {} } },
        { "profile", { "/profile", true, {} } },
        { "company_fundamentals", { "/companies", false, QVariantMap { { "isSearchSettingsMode", true } } } },
        { "correlations", { "/companies", false, QVariantMap { { "isCorrelationMode", true } } } },
        { "trade_log", { "/trade-log", false, {} } },
        { "feed", { "/feed", false, {} } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ToolsListServiceV2::launchFor(catalogueTool(QLatin1String(c.id))), c.launch) << c.id;
}

TEST(ToolsListService, AnalyticsNameTheirEvents)
{
    TestEnvironment env(false);
    ConsoleCapture console;
    const ToolsListServiceV2 service;
    service.trackScreenOpen();
    service.trackToolSelection(catalogueTool(QStringLiteral("feed")));
    // Each tracked event prints one console line, in call order.
    EXPECT_EQ(console.lines(), QStringList({ "Mixpanel track: Screen Open", "Mixpanel track: Tool Selected" }));
}
