/*
 * Supplies the launcher's hard-coded catalogue of eight tools, groups the enabled ones into four
 * fixed categories, and keeps per-tool launch counters and a short most-recent-first list in the
 * app preference store. Each call reads or writes the store directly, so counts and recent
 * launches carry over between visits to the screen. Launches and screen opens are reported as
 * analytics events through the environment. launchFor turns a tool into the location navigation
 * should use.
 */
#include "app/features/tools/services/tools_list_service_v2.h"

#include "app/utils/environment.h"

#include <algorithm>

// A tool's counter key is this prefix followed by its id.
const QString ToolsListServiceV2::usageKeyPrefix = QStringLiteral("tool_usage_");
const QString ToolsListServiceV2::recentToolsKey = QStringLiteral("recent_tools");

namespace
{
// The arguments come in a different order from ToolItem's fields: order comes first, and
// description comes before route.
ToolItem tool(int order,
    const char *id,
    const QString &title,
    const QString &icon,
    const QString &description,
    const char *route,
    std::optional<QVariantMap> routeArguments = std::nullopt,
    bool isEnabled = true)
{
    // Aggregate initialisation follows ToolItem's field order: id, title, icon, route,
    // routeArguments, description, order, isEnabled.
    return ToolItem {
        QLatin1String(id), title, icon, QLatin1String(route), std::move(routeArguments), description, order, isEnabled
    };
}

// Category membership is held as ids, separately from the catalogue, so a listed id without an
// enabled tool just leaves its category shorter.
struct CategoryMembers {
    const char *name;
    QStringList ids;
};

const QList<CategoryMembers> &categories()
{
    // This function-local static is built once, on first use, and shared by every service
    // instance.
    static const QList<CategoryMembers> list {
        { "Trading", { QStringLiteral("trade_log"), QStringLiteral("options_finder"), QStringLiteral("backtest") } },
        { "Research", { QStringLiteral("company_fundamentals"), QStringLiteral("correlations") } },
        { "Social", { QStringLiteral("feed"), QStringLiteral("profile") } },
        { "Analysis", { QStringLiteral("portfolio") } },
    };
    return list;
}

} // namespace

QList<ToolItem> ToolsListServiceV2::getTools() const
{
    // A one-entry map that sets the given key to true; the two tools that share "/companies" are
    // told apart only by this route argument.
    const auto flag = [](const char *key) { return QVariantMap { { QLatin1String(key), true } }; };
    // Backtesting and portfolio analysis are the two entries created disabled.
    return {
        tool(1,
            "trade_log",
            QStringLiteral("Your Trades Log"),
            QStringLiteral("\U0001F3E6"),
            QStringLiteral("View and manage all your trades in one place"),
            "/trade-log"),
        tool(2,
            "company_fundamentals",
            QStringLiteral("Company Fundamentals"),
            QStringLiteral("\U0001F4CA"),
            QStringLiteral("Research company financials and key metrics"),
            "/companies",
            flag("isSearchSettingsMode")),
        tool(3,
            "options_finder",
            QStringLiteral("Options Trades Finder"),
            QStringLiteral("\U0001F4AA"),
            QStringLiteral("Discover profitable options trading opportunities"),
            "/options"),
        tool(4,
            "correlations",
            QStringLiteral("Historical Correlations"),
            QStringLiteral("\U0001F3AF"),
            QStringLiteral("Analyze historical price correlations between stocks"),
            "/companies",
            flag("isCorrelationMode")),
        tool(5,
            "feed",
            QStringLiteral("Feed"),
            QStringLiteral("\U0001F4AC"),
            QStringLiteral("Community posts and trading ideas"),
            "/feed"),
        tool(6,
            "profile",
            QStringLiteral("Your profile"),
            QStringLiteral("\U0001FAF5"),
            QStringLiteral("Manage your account and preferences"),
            "/user"),
        tool(7,
            "backtest",
            QStringLiteral("Strategy Backtesting"),
            QStringLiteral("\u23EE\uFE0F"),
            QStringLiteral("Test your strategies on historical data"),
            "/backtest",
            std::nullopt,
            false),
        tool(8,
            "portfolio",
            QStringLiteral("Portfolio Analysis"),
            QStringLiteral("\U0001F4BC"),
            QStringLiteral("Analyze your portfolio performance and risk"),
            "/portfolio",
            std::nullopt,
            false),
    };
}

QList<ToolItem> ToolsListServiceV2::getEnabledTools() const
{
    QList<ToolItem> tools = getTools();
    // Disabled entries are removed first; the stable sort then keeps catalogue order for any tools
    // with equal `order`.
    tools.removeIf([](const ToolItem &tool) { return !tool.isEnabled; });
    std::stable_sort(
        tools.begin(), tools.end(), [](const ToolItem &a, const ToolItem &b) { return a.order < b.order; });
    return tools;
}

QList<ToolCategory> ToolsListServiceV2::getToolsByCategory() const
{
    const QList<ToolItem> enabled = getEnabledTools();
    QList<ToolCategory> result;
    // Every category is appended even when empty: "Analysis" lists only the disabled portfolio
    // tool, so it comes out with no tools.
    for (const CategoryMembers &category : categories()) {
        ToolCategory entry { QLatin1String(category.name), {} };
        for (const ToolItem &tool : enabled) {
            // Within a category, tools follow the enabled list's order, not the order of the ids
            // in the category.
            if (category.ids.contains(tool.id))
                entry.tools.append(tool);
        }
        result.append(std::move(entry));
    }
    return result;
}

QList<ToolUsage> ToolsListServiceV2::getToolUsageStats() const
{
    const PreferenceStore &store = appPrefs();
    QList<ToolUsage> stats;
    // Disabled entries get counters too, because this iterates getTools rather than the enabled
    // list.
    for (const ToolItem &tool : getTools())
        stats.append({ tool.id, store.getInt(usageKeyPrefix + tool.id).value_or(0) });
    return stats;
}

QStringList ToolsListServiceV2::getRecentlyUsedTools() const
{
    // The limit also applies on reading, so a longer stored list still yields at most three ids.
    return appPrefs().getStringList(recentToolsKey).value_or(QStringList {}).mid(0, recentToolsLimit);
}

void ToolsListServiceV2::incrementToolUsage(const QString &toolId) const
{
    PreferenceStore &store = appPrefs();
    const QString key = usageKeyPrefix + toolId;
    // Read-modify-write: a missing counter starts from 0, so the first launch stores 1.
    store.setInt(key, store.getInt(key).value_or(0) + 1);
}

void ToolsListServiceV2::rememberRecentTool(const QString &toolId) const
{
    PreferenceStore &store = appPrefs();
    QStringList recent = store.getStringList(recentToolsKey).value_or(QStringList {});
    // Removing and then prepending moves a repeated id to the front: with [a, b, c], launching c
    // gives [c, a, b], and launching d gives [d, a, b, c], which is cut to [d, a, b].
    recent.removeAll(toolId);
    recent.prepend(toolId);
    store.setStringList(recentToolsKey, recent.mid(0, recentToolsLimit));
}

void ToolsListServiceV2::trackToolSelection(const ToolItem &tool) const
{
    QVariantMap properties { { QStringLiteral("toolId"), tool.id },
        { QStringLiteral("toolTitle"), tool.title },
        { QStringLiteral("toolRoute"), tool.route } };
    Environment::instance().mixpanelTrack(QStringLiteral("Tool Selected"), properties);
}

void ToolsListServiceV2::trackScreenOpen() const
{
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Tools List") },
        { QStringLiteral("matomoName"), QStringLiteral("Tools List") },
        { QStringLiteral("matomoAction"), QString() },
        { QStringLiteral("toolsCount"), int(getTools().size()) } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}

ToolLaunch ToolsListServiceV2::launchFor(const ToolItem &tool)
{
    // Only these two routes are remapped; they replace the current location and carry no extra.
    if (tool.route == QLatin1String("/options"))
        return { QStringLiteral("/options-tab"), true, {} };
    if (tool.route == QLatin1String("/user"))
        return { QStringLiteral("/profile"), true, {} };
    // Every other tool is pushed at its own route, with its arguments as a QVariant map, or an
    // invalid QVariant when it has none.
    return { tool.route, false, tool.routeArguments ? QVariant(*tool.routeArguments) : QVariant() };
}
