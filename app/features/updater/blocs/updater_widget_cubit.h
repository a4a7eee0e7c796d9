#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/updater/blocs/update_settings.h"
#include "app/features/updater/blocs/updater_widget_state.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Asks the server once for the latest release; the side drawer's updater shows the update control
// when the answer names one.
class UpdaterWidgetCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UpdaterWidgetState state READ state NOTIFY stateChanged)

public:
    static const QString installerFileName;

    explicit UpdaterWidgetCubit(QObject *parent = nullptr);

    const UpdaterWidgetState &state() const { return m_state.get(); }

    // Loading, then the versions map (empty when the server could not say), or the error.
    Q_INVOKABLE void load();

    // The versions map's texts; nothing unless loaded with a text under that key.
    std::optional<QString> getLatestVersion() const;
    std::optional<QString> getWindowsUrl() const;
    std::optional<QString> getSha256() const;

    // "OrvantisSetup.exe" in the user's temporary folder.
    static QString downloadLocation();
    // The control's settings for the loaded answer.
    Q_INVOKABLE UpdateSettings updateSettings() const;

private:
    std::optional<QString> text(const char *key) const;

    StateCell<UpdaterWidgetState> m_state { *this };
    Request m_load;
};
