/*
 * Drives the update chip through its states. start compares the running and latest versions;
 * update downloads the installer on the cubit's own network manager while publishing progress.
 * After the download, _installDownloaded verifies the file, publishes ReadyToInstall and may start
 * it. Each failure ends in _fail, which publishes Error with the message. retry either repeats the
 * download or asks for a new check, depending on m_updateKnown. Platform bundles the system calls
 * so that verification, opening and quitting can be replaced.
 */
#include "app/features/updater/blocs/app_update_cubit.h"

#include "app/core/errors.h"
#include "app/features/updater/services/installer_download.h"
#include "app/features/updater/services/installer_verification.h"
#include "app/utils/environment.h"
#include "app/utils/semantic_version.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <cmath>

using Status = AppUpdateState::Status;

// Installers can be started only where InstallerVerification reports that it can check signatures.
AppUpdateCubit::Platform AppUpdateCubit::defaultPlatform()
{
    return {
        InstallerVerification::canVerifySignatures(),
        &InstallerVerification::hasTrustedSignature,
        [](const QUrl &file) { return QDesktopServices::openUrl(file); },
        [] { QCoreApplication::quit(); },
    };
}

AppUpdateCubit::AppUpdateCubit(QObject *parent)
    : AppUpdateCubit(defaultPlatform(), parent)
{
}

AppUpdateCubit::AppUpdateCubit(Platform platform, QObject *parent)
    : StateHolder(parent)
    , m_platform(std::move(platform))
    , m_network(new QNetworkAccessManager(this))
{
}

AppUpdateCubit::~AppUpdateCubit()
{
    close();
}

void AppUpdateCubit::onClose()
{
    // A reply deleted with its manager would leave the download's coroutine waiting for ever.
    const auto replies = m_network->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies)
        reply->abort();
}

void AppUpdateCubit::start(const UpdateSettings &settings)
{
    m_settings = settings;
    // Reset first, so that after a failed comparison retry asks for a new check instead of
    // downloading.
    m_updateKnown = false;
    m_state.publish(AppUpdateState::withStatus(Status::Checking));
    if (!settings.latestVersion)
        return;
    const auto current = SemanticVersion::parse(settings.currentVersion);
    const auto latest = SemanticVersion::parse(*settings.latestVersion);
    if (!current || !latest) {
        const QString message = QStringLiteral("Cannot compare the versions ") + settings.currentVersion
            + QStringLiteral(" and ") + *settings.latestVersion;
        _fail(std::make_exception_ptr(PlainException(message.toStdString())));
        return;
    }
    // For example, running 1.2.0 with latest 1.3.0 gives Available, while equal versions give
    // UpToDate.
    m_updateKnown = *latest > *current;
    m_state.publish(
        AppUpdateState::withStatus(m_updateKnown ? Status::Available : Status::UpToDate, *settings.latestVersion));
}

void AppUpdateCubit::update()
{
    // Acts only from Available and only while open, so a second tap during a download starts
    // nothing.
    if (!state().isAvailable() || isClosed())
        return;
    AppUpdateState downloading = AppUpdateState::withStatus(Status::Downloading, state().latestVersion);
    // Recording the path here lets savedText name the file later.
    downloading.installerPath = m_settings.downloadPath;
    m_state.publish(downloading);
    Environment::instance().appLog().d(
        QStringLiteral(" :: :: :: LATEST VERSION INSIDE getBinaryUrl ") + state().latestVersion);
    std::function<void(qint64, qint64)> progress
        = whileOpen([this](qint64 received, qint64 total) { _onProgress(received, total); });
    // Success continues in _installDownloaded, and any error goes to _fail.
    launch(
        m_download,
        downloadInstaller(*m_network, QUrl(m_settings.binaryUrl), m_settings.downloadPath, std::move(progress)),
        [this] { _installDownloaded(); },
        [this](std::exception_ptr error) { _fail(error); });
}

void AppUpdateCubit::_installDownloaded()
{
    try {
        _verifyInstaller();
        AppUpdateState ready = state();
        ready.status = Status::ReadyToInstall;
        // Ready is published before the start, so with startAfterDownload off the chip waits for
        // install().
        ready.progress = -1;
        m_state.publish(ready);
        if (m_settings.startAfterDownload)
            _startInstaller();
    } catch (...) {
        _fail(std::current_exception());
    }
}

void AppUpdateCubit::install()
{
    if (!state().isReadyToInstall())
        return;
    try {
        _startInstaller();
    } catch (...) {
        _fail(std::current_exception());
    }
}

void AppUpdateCubit::retry()
{
    if (!state().isError())
        return;
    // With no known update there is nothing to download again, so the owner is asked to check
    // again.
    if (!m_updateKnown) {
        Q_EMIT recheckRequested();
        return;
    }
    // Returns to Available first, because update() only acts from that state.
    m_state.publish(AppUpdateState::withStatus(Status::Available, *m_settings.latestVersion));
    update();
}

void AppUpdateCubit::_onProgress(qint64 received, qint64 total)
{
    if (!state().isDownloading())
        return;
    AppUpdateState next = state();
    // Whole percents: finer steps would only repaint the same ring.
    next.progress = total > 0 ? std::floor(100.0 * double(received) / double(total)) / 100.0 : -1;
    m_state.publish(next);
}

void AppUpdateCubit::_verifyInstaller() const
{
    const QString &path = m_settings.downloadPath;
    // Without a published digest the digest check passes, and the signature is checked only where
    // installers can be started.
    const bool digestOk = !m_settings.sha256 || InstallerVerification::matchesSha256(path, *m_settings.sha256);
    const bool signatureOk = !m_platform.canStartInstallers || m_platform.hasTrustedSignature(path);
    if (digestOk && signatureOk)
        return;
    QFile::remove(path);
    // When both checks fail, the message reports the digest.
    throw PlainException(digestOk ? "The installer's signature is not trusted; the file was deleted."
                                  : "The installer does not match its published digest; the file was deleted.");
}

void AppUpdateCubit::_startInstaller()
{
    const QString &path = m_settings.downloadPath;
    if (!QFile::exists(path))
        throw PlainException("Installer does not exists, you have to download it first");
    // Here the file is neither checked again nor opened; its path goes out through installerSaved.
    if (!m_platform.canStartInstallers) {
        Q_EMIT installerSaved(path);
        return;
    }
    // The file may have changed since the download: it is checked again right before it runs.
    _verifyInstaller();
    if (!m_platform.open(QUrl::fromLocalFile(path)))
        throw PlainException("Could not start the installer " + path.toStdString());
    // Quits only after open reported success.
    if (m_settings.exitAfterStart)
        m_platform.quit();
}

void AppUpdateCubit::_fail(std::exception_ptr error)
{
    // The error state keeps the latest version but resets progress and the installer path.
    AppUpdateState failed = AppUpdateState::withStatus(Status::Error, state().latestVersion);
    failed.errorMessage = QString::fromStdString(errorText(error));
    Environment::instance().appLog().e(QStringLiteral("Update failed: ") + failed.errorMessage);
    m_state.publish(failed);
}
