#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/tools/blocs/tools_list_state.h"
#include "app/features/tools/services/tools_list_service_v2.h"

#include <QtQml/qqmlregistration.h>

// Holder of the tools launcher: loads the catalogue with the launch counts and recent launches, filters
// it by category or search text, and records launches. Lives as long as its screen.
class ToolsListCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToolsListState state READ state NOTIFY stateChanged)

public:
    explicit ToolsListCubit(QObject *parent = nullptr);

    const ToolsListState &state() const { return m_state.get(); }

    // Loading, then loaded or failed, at once.
    Q_INVOKABLE void loadTools();
    // Lists that category's tools; an empty name lists every offered tool. Only while loaded.
    Q_INVOKABLE void filterByCategory(const QString &category);
    // Lists the offered tools whose title or description contains the text, ignoring case; an empty
    // text lists them all. Only while loaded.
    Q_INVOKABLE void searchTools(const QString &query);
    // Records the launch of the offered tool and says where it opens.
    Q_INVOKABLE ToolLaunch launchTool(const QString &toolId);
    Q_INVOKABLE void trackScreenOpen();

    // Records "Tool Selected", counts the launch and remembers it among the recent ones.
    void trackToolUsage(const ToolItem &tool);

private:
    ToolsListServiceV2 m_service;
    StateCell<ToolsListState> m_state { *this };
};
