/*
 * Loads the server's latest-version map through UpdaterService and turns its entries into
 * UpdateSettings for the update control. load publishes loading, then either the loaded map or a
 * failure. The getters read string entries of that map, but only once it is loaded. updateSettings
 * combines them with the running version and the temporary download path.
 */
#include "app/features/updater/blocs/updater_widget_cubit.h"

#include "app/core/errors.h"
#include "app/features/updater/services/updater_service.h"
#include "app/utils/environment.h"

#include <QDir>

const QString UpdaterWidgetCubit::installerFileName = QStringLiteral("OrvantisSetup.exe");

UpdaterWidgetCubit::UpdaterWidgetCubit(QObject *parent)
    : StateHolder(parent)
{
}

void UpdaterWidgetCubit::load()
{
    // A closed cubit neither publishes loading nor starts a request.
    if (isClosed())
        return;
    m_state.publish(UpdaterWidgetState::loading());
    launch(
        m_load,
        UpdaterService::getLatestAppVersions(),
        [this](Json versions) { m_state.publish(UpdaterWidgetState::loaded(std::move(versions))); },
        [this](std::exception_ptr error) {
            // The failure is reported and also kept in the state as text.
            reportFailure(error);
            m_state.publish(UpdaterWidgetState::failed(QString::fromStdString(errorText(error))));
        });
}

std::optional<QString> UpdaterWidgetCubit::text(const char *key) const
{
    if (!state().isLoaded())
        return std::nullopt;
    const auto it = state().versions.find(key);
    // A missing key, or a value that is not a string such as a number under "appVersion", counts
    // as absent.
    if (it == state().versions.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

std::optional<QString> UpdaterWidgetCubit::getLatestVersion() const
{
    return text("appVersion");
}

std::optional<QString> UpdaterWidgetCubit::getWindowsUrl() const
{
    return text("win");
}

std::optional<QString> UpdaterWidgetCubit::getSha256() const
{
    return text("sha256");
}

QString UpdaterWidgetCubit::downloadLocation()
{
    return QDir::toNativeSeparators(QDir(QDir::tempPath()).filePath(installerFileName));
}

UpdateSettings UpdaterWidgetCubit::updateSettings() const
{
    UpdateSettings settings;
    settings.currentVersion = Environment::instance().packageInfo().version;
    settings.latestVersion = getLatestVersion();
    Environment::instance().appLog().d(
        QStringLiteral(" :: :: :: LATEST VERSION INSIDE ") + settings.latestVersion.value_or(QStringLiteral("null")));
    // A missing download URL becomes an empty string, while a missing digest stays absent, which
    // makes the digest check pass.
    settings.binaryUrl = getWindowsUrl().value_or(QString());
    settings.sha256 = getSha256();
    settings.downloadPath = downloadLocation();
    return settings;
}
