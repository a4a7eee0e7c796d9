#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/updater/blocs/app_update_state.h"
#include "app/features/updater/blocs/update_settings.h"

#include <QCoro/QCoroTask>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QNetworkAccessManager;

// The update control: compares the latest version with the running one, downloads the installer,
// checks it and starts it. An installer is started only right after it passed every check (its
// published digest and, on Windows, its signature); one that fails a check is deleted. Where installers
// cannot be started (off Windows) the control ends at "Ready to install" and says where the file is.
class AppUpdateCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppUpdateState state READ state NOTIFY stateChanged)

public:
    // What starting an installer needs of the system; tests stand in for Windows.
    struct Platform {
        bool canStartInstallers = false;
        std::function<bool(const QString &path)> hasTrustedSignature;
        std::function<bool(const QUrl &file)> open;
        std::function<void()> quit;
    };
    static Platform defaultPlatform();

    explicit AppUpdateCubit(QObject *parent = nullptr);
    explicit AppUpdateCubit(Platform platform, QObject *parent = nullptr);
    // Closes the holder, so that a download in flight is aborted and its coroutine ends.
    ~AppUpdateCubit() override;

    const AppUpdateState &state() const { return m_state.get(); }

    // Checking; then available, up to date, or an error for a version that cannot be compared. Without
    // a latest version it stays checking.
    Q_INVOKABLE void start(const UpdateSettings &settings);
    // "Update Now": downloads, checks and starts the installer. Only while an update is available.
    Q_INVOKABLE void update();
    // "Ready to install": checks the installer again and starts it.
    Q_INVOKABLE void install();
    // The error chip: downloads again when an update is known, else asks for a new check.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    // The installer cannot be started here; it waits at `path`.
    void installerSaved(const QString &path);
    void recheckRequested();

protected:
    // Aborts the download in flight: its coroutine ends at once and the partial file is discarded.
    void onClose() override;

private:
    void _installDownloaded();
    void _onProgress(qint64 received, qint64 total);
    // Throws (and deletes the file) unless the installer passes every check.
    void _verifyInstaller() const;
    // Throws when the installer cannot be started.
    void _startInstaller();
    void _fail(std::exception_ptr error);

    StateCell<AppUpdateState> m_state { *this };
    Platform m_platform;
    UpdateSettings m_settings;
    bool m_updateKnown = false;
    QNetworkAccessManager *m_network;
    Request m_download;
};
