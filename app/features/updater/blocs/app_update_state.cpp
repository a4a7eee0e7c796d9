/*
 * Builds update states and the chip's texts for each status. Idle, Checking and UpToDate have no
 * label or tooltip.
 */
#include "app/features/updater/blocs/app_update_state.h"

// Every other field keeps its default: progress -1, and an empty error message and installer path.
AppUpdateState AppUpdateState::withStatus(Status status, QString latestVersion)
{
    AppUpdateState state;
    state.status = status;
    state.latestVersion = std::move(latestVersion);
    return state;
}

bool AppUpdateState::isShown() const
{
    // Checking and UpToDate stay hidden, so a quiet check leaves no chip.
    return isAvailable() || isDownloading() || isReadyToInstall() || isError();
}

QString AppUpdateState::label() const
{
    switch (status) {
    case Status::Available:
        return QStringLiteral("Update available");
    case Status::Downloading:
        return QStringLiteral("Downloading...");
    case Status::ReadyToInstall:
        return QStringLiteral("Ready to install");
    case Status::Error:
        return QStringLiteral("Error. Try Again.");
    default:
        return {};
    }
}

QString AppUpdateState::tooltip() const
{
    switch (status) {
    case Status::Available:
        return QStringLiteral("Update to version ") + latestVersion;
    case Status::Downloading:
        return QStringLiteral("Please Wait...");
    case Status::ReadyToInstall:
        return QStringLiteral("Click to Install");
    case Status::Error:
        return QStringLiteral("There was an issue with the update. Please try again.");
    default:
        return {};
    }
}

QString AppUpdateState::savedText() const
{
    // The second placeholder is filled from installerPath, which stays empty until update() sets
    // it.
    return QStringLiteral("The installer of version %1 was saved to %2. Run it on Windows to update Orvantis.")
        .arg(latestVersion, installerPath);
}
