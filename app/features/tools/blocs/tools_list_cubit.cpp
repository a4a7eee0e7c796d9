/*
 * Drives the tools launcher's state. loadTools reads the catalogue, categories, recent ids and
 * launch counts from the service synchronously and publishes a loaded or failed state. Filtering
 * and searching derive a new listed subset from the loaded state and do nothing before a load
 * succeeds. launchTool records the launch through the service and asks it where the tool opens.
 */
#include "app/features/tools/blocs/tools_list_cubit.h"

#include "app/core/errors.h"
#include "app/utils/environment.h"

ToolsListCubit::ToolsListCubit(QObject *parent)
    : StateHolder(parent)
{
}

void ToolsListCubit::loadTools()
{
    // Loading goes out first; an exception from any of the reads below ends in the failed state,
    // which keeps the error.
    m_state.publish(ToolsListState::loading());
    try {
        // The screen-open event is part of the load, so if it throws, the whole load fails.
        m_service.trackScreenOpen();
        QList<ToolItem> tools = m_service.getToolsForUser();
        QList<ToolCategory> categories = m_service.getToolsByCategory();
        QStringList recent = m_service.getRecentlyUsedTools();
        QList<ToolUsage> usage = m_service.getToolUsageStats();
        m_state.publish(
            ToolsListState::loaded(std::move(tools), std::move(categories), std::move(recent), std::move(usage)));
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Environment::instance().appLog().e(
            QStringLiteral("Failed to load tools: ") + QString::fromStdString(errorText(error)));
        Environment::instance().captureException(error);
        m_state.publish(ToolsListState::failed(error));
    }
}

void ToolsListCubit::filterByCategory(const QString &category)
{
    if (!state().isLoaded())
        return;
    if (category.isEmpty()) {
        // copyWith is given no category here, so selectedCategory keeps its previous value and
        // only the listed tools reset.
        m_state.publish(state().copyWith(state().allTools));
        return;
    }
    m_state.publish(state().copyWith(state().categoryTools(category), category));
}

void ToolsListCubit::searchTools(const QString &query)
{
    if (!state().isLoaded())
        return;
    // A search always starts from every offered tool, not from the current category's list, and
    // selectedCategory is left as it was.
    QList<ToolItem> found = state().allTools;
    if (!query.isEmpty()) {
        found.removeIf([&query](const ToolItem &tool) {
            return !tool.title.contains(query, Qt::CaseInsensitive)
                && !tool.description.contains(query, Qt::CaseInsensitive);
        });
    }
    // The query is passed even when empty, so searchQuery becomes "" rather than keeping the
    // previous text.
    m_state.publish(state().copyWith(std::move(found), std::nullopt, query));
}

void ToolsListCubit::trackToolUsage(const ToolItem &tool)
{
    m_service.trackToolSelection(tool);
    m_service.incrementToolUsage(tool.id);
    m_service.rememberRecentTool(tool.id);
}

ToolLaunch ToolsListCubit::launchTool(const QString &toolId)
{
    // The id is looked up in allTools, so an unknown id, or a call before loading, returns an
    // empty ToolLaunch with no location.
    const std::optional<ToolItem> tool = state().tool(toolId);
    if (!tool)
        return {};
    try {
        trackToolUsage(*tool);
    } catch (...) {
        // A lost count must not keep the tool from opening.
        Environment::instance().captureException(std::current_exception());
    }
    // This runs even when tracking threw, because the failure was only reported.
    return ToolsListServiceV2::launchFor(*tool);
}

void ToolsListCubit::trackScreenOpen()
{
    m_service.trackScreenOpen();
}
