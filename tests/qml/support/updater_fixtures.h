#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ScopedEnvironmentVariable;
class TestServer;

// A loopback server for view tests of the updater: it answers "/app/version" as scripted and serves
// the installer, with the API client pointed at it and the temporary folder made empty.
class UpdaterFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit UpdaterFixtures(QObject *parent = nullptr);
    ~UpdaterFixtures() override;

    // A fresh server whose "/app/version" answers `versions`; with "win" set to "installer" it names
    // the server's own installer, and "sha256" set to "installer" its digest.
    Q_INVOKABLE void serveVersions(const QVariantMap &versions);
    // The installer's answer: its status (200 gives the installer's bytes).
    Q_INVOKABLE void serveInstaller(int status);
    Q_INVOKABLE int installerRequests() const;
    // Where the updater saves the installer.
    Q_INVOKABLE QString downloadPath() const;
    Q_INVOKABLE void stop();

private:
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<ScopedEnvironmentVariable> m_baseUrl;
    std::unique_ptr<ScopedEnvironmentVariable> m_tmpdir;
};
