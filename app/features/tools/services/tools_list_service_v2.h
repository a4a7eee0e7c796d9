#pragma once

#include "app/features/tools/services/tool_item.h"

#include <QList>
#include <QStringList>

// The launcher's fixed catalogue, its categories, the launch counters and recent launches kept in the
// preference store, and the launcher's analytics. Everything is synchronous; reading the store before
// the environment is initialised throws StateError.
class ToolsListServiceV2
{
public:
    static const QString usageKeyPrefix;
    static const QString recentToolsKey;
    // How many recent launches are read (and kept).
    static constexpr qsizetype recentToolsLimit = 3;

    // All eight catalogue entries, enabled or not, in catalogue order.
    QList<ToolItem> getTools() const;
    // The enabled entries by `order`.
    QList<ToolItem> getEnabledTools() const;
    // "Trading", "Research", "Social", "Analysis", each with its enabled members in catalogue order.
    QList<ToolCategory> getToolsByCategory() const;
    QList<ToolItem> getToolsForUser() const { return getEnabledTools(); }

    // Every catalogue id with its launch count; a missing or non-integer counter counts 0.
    QList<ToolUsage> getToolUsageStats() const;
    // The first ids of the recent launches, most recent first.
    QStringList getRecentlyUsedTools() const;

    void incrementToolUsage(const QString &toolId) const;
    // Puts the tool first among the recent launches.
    void rememberRecentTool(const QString &toolId) const;

    void trackToolSelection(const ToolItem &tool) const;
    void trackScreenOpen() const;

    // The options finder and the profile are tabs of the shell and replace the current location; every
    // other tool is pushed above the list with its route arguments.
    static ToolLaunch launchFor(const ToolItem &tool);
};
