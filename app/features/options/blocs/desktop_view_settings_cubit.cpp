/*
 * Keeps the view settings control's own copy of its two switches. The first load moves it from
 * initial to loaded, and each later tap publishes a new loaded state with one switch changed,
 * taking the other from the current state. Any tap before loading, and any load after the first,
 * leaves the state as it is.
 */
#include "app/features/options/blocs/desktop_view_settings_cubit.h"

DesktopViewSettingsCubit::DesktopViewSettingsCubit(QObject *parent)
    : StateHolder(parent)
{
}

DesktopViewSettingsCubit::DesktopViewSettingsCubit(bool showGrid, bool shouldShowOnlyBestTrades, QObject *parent)
    : StateHolder(parent)
{
    load(showGrid, shouldShowOnlyBestTrades);
}

void DesktopViewSettingsCubit::load(bool showGrid, bool shouldShowOnlyBestTrades)
{
    if (!state().isLoaded())
        publishLoaded(showGrid, shouldShowOnlyBestTrades);
}

void DesktopViewSettingsCubit::selectGridView()
{
    if (state().isLoaded())
        publishLoaded(true, state().shouldShowOnlyBestTrades);
}

void DesktopViewSettingsCubit::selectListView()
{
    if (state().isLoaded())
        publishLoaded(false, state().shouldShowOnlyBestTrades);
}

void DesktopViewSettingsCubit::updateBestTradesFilter(bool value)
{
    if (state().isLoaded())
        publishLoaded(state().showGrid, value);
}

// Always publishes kind Loaded, which is why every caller is guarded on isLoaded.
void DesktopViewSettingsCubit::publishLoaded(bool showGrid, bool shouldShowOnlyBestTrades)
{
    m_state.publish({ DesktopViewSettingsState::Kind::Loaded, showGrid, shouldShowOnlyBestTrades });
}
