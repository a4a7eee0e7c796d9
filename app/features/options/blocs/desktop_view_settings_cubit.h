#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The view settings control's own copy of its two settings, so that it redraws at once on a tap.
struct DesktopViewSettingsState {
    Q_GADGET
    QML_VALUE_TYPE(desktopViewSettingsState)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool showGrid MEMBER showGrid)
    Q_PROPERTY(bool shouldShowOnlyBestTrades MEMBER shouldShowOnlyBestTrades)

public:
    enum class Kind { Initial, Loaded };

    Kind kind = Kind::Initial;
    bool showGrid = false;
    bool shouldShowOnlyBestTrades = false;

    bool isLoaded() const { return kind == Kind::Loaded; }

    friend bool operator==(const DesktopViewSettingsState &, const DesktopViewSettingsState &) = default;
};

// Holder of the view settings control. The control creates it once from its first inputs (`load`, or
// the C++ constructor that takes them) and ignores later inputs; the owner keeps the settings that count.
class DesktopViewSettingsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DesktopViewSettingsState state READ state NOTIFY stateChanged)

public:
    explicit DesktopViewSettingsCubit(QObject *parent = nullptr);
    DesktopViewSettingsCubit(bool showGrid, bool shouldShowOnlyBestTrades, QObject *parent = nullptr);

    const DesktopViewSettingsState &state() const { return m_state.get(); }

    // Loaded with these settings; only the first call counts.
    Q_INVOKABLE void load(bool showGrid, bool shouldShowOnlyBestTrades);
    // Each only while loaded.
    Q_INVOKABLE void selectGridView();
    Q_INVOKABLE void selectListView();
    Q_INVOKABLE void updateBestTradesFilter(bool value);

private:
    void publishLoaded(bool showGrid, bool shouldShowOnlyBestTrades);

    StateCell<DesktopViewSettingsState> m_state { *this };
};
