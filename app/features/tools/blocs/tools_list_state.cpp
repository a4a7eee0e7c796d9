/*
 * Builds the launcher state's variants and answers the view's derived queries from the loaded
 * lists. The loading and failed states carry fixed messages, and a fresh loaded state lists every
 * offered tool. The most-used and recent lists pass each id through tool(), so ids that are not
 * among allTools, such as disabled catalogue entries, drop out.
 */
#include "app/features/tools/blocs/tools_list_state.h"

#include <algorithm>

const QString ToolsListState::loadingMessage = QStringLiteral("Loading tools...");
const QString ToolsListState::errorMessage = QStringLiteral("Failed to load tools");

namespace
{
constexpr qsizetype mostUsedLimit = 3;
}

ToolsListState ToolsListState::loading()
{
    ToolsListState state;
    state.kind = Kind::Loading;
    state.message = loadingMessage;
    return state;
}

ToolsListState ToolsListState::loaded(
    QList<ToolItem> tools, QList<ToolCategory> toolsByCategory, QStringList recentToolIds, QList<ToolUsage> usageStats)
{
    ToolsListState state;
    state.kind = Kind::Loaded;
    // The list is copied here before allTools takes ownership of the tools below.
    state.filteredTools = tools;
    state.allTools = std::move(tools);
    state.toolsByCategory = std::move(toolsByCategory);
    state.recentToolIds = std::move(recentToolIds);
    state.usageStats = std::move(usageStats);
    return state;
}

ToolsListState ToolsListState::failed(std::exception_ptr error)
{
    ToolsListState state;
    state.kind = Kind::Error;
    state.message = errorMessage;
    state.error = std::move(error);
    return state;
}

std::optional<ToolItem> ToolsListState::tool(const QString &toolId) const
{
    const auto it = std::find_if(
        allTools.cbegin(), allTools.cend(), [&toolId](const ToolItem &tool) { return tool.id == toolId; });
    return it == allTools.cend() ? std::nullopt : std::optional<ToolItem>(*it);
}

QList<ToolItem> ToolsListState::mostUsedTools() const
{
    QList<ToolUsage> ranked = usageStats;
    std::stable_sort(
        ranked.begin(), ranked.end(), [](const ToolUsage &a, const ToolUsage &b) { return a.count > b.count; });
    QList<ToolItem> result;
    // The top three are taken before ids that are not offered are dropped, so the result can hold
    // fewer than three tools.
    for (const ToolUsage &usage : ranked.mid(0, mostUsedLimit)) {
        if (const auto offered = tool(usage.id))
            result.append(*offered);
    }
    return result;
}

QList<ToolItem> ToolsListState::recentlyUsedTools() const
{
    QList<ToolItem> result;
    for (const QString &id : recentToolIds) {
        if (const auto offered = tool(id))
            result.append(*offered);
    }
    return result;
}

QStringList ToolsListState::categoryNames() const
{
    QStringList names;
    for (const ToolCategory &category : toolsByCategory)
        names.append(category.name);
    // QStringList::sort is case-sensitive by default.
    names.sort();
    return names;
}

QList<ToolItem> ToolsListState::categoryTools(const QString &name) const
{
    for (const ToolCategory &category : toolsByCategory) {
        // If two categories share a name, the first one wins.
        if (category.name == name)
            return category.tools;
    }
    return {};
}

qint64 ToolsListState::usageCount(const QString &toolId) const
{
    for (const ToolUsage &usage : usageStats) {
        if (usage.id == toolId)
            return usage.count;
    }
    // An id with no entry counts as zero launches.
    return 0;
}

ToolsListState ToolsListState::copyWith(
    QList<ToolItem> filtered, std::optional<QString> selectedCategory, std::optional<QString> searchQuery) const
{
    ToolsListState copy = *this;
    copy.filteredTools = std::move(filtered);
    // An absent option leaves the field unchanged, but a present empty string overwrites it.
    if (selectedCategory)
        copy.selectedCategory = std::move(selectedCategory);
    if (searchQuery)
        copy.searchQuery = std::move(searchQuery);
    return copy;
}
