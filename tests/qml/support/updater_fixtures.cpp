/*
 * Stands up a loopback server for updater view tests and points the app at it through environment
 * variables. serveVersions() first calls stop(), then makes a temporary folder, sets TMPDIR to it,
 * starts a server and sets the API base URL variable to the server's address. stop() undoes all
 * four. The installer is a fixed block of bytes, and its SHA-256 digest can be written into the
 * version answer so that a downloaded file's check matches.
 */
#include "updater_fixtures.h"

#include "app/features/updater/blocs/updater_widget_cubit.h"
#include "support/scoped_environment_variable.h"
#include "support/test_server.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace
{
// 200 repeats of a 23-byte text, which makes 4600 bytes.
const QByteArray installer = QByteArray("MZ view-test installer ").repeated(200);
const QString installerPath = QStringLiteral("/OrvantisSetup.exe");
} // namespace

UpdaterFixtures::UpdaterFixtures(QObject *parent)
    : QObject(parent)
{
}

UpdaterFixtures::~UpdaterFixtures() = default;

void UpdaterFixtures::serveVersions(const QVariantMap &versions)
{
    // Calling stop() first ends any previous server and restores the variables before new ones are
    // set, so repeated calls do not stack.
    stop();
    m_temp = std::make_unique<QTemporaryDir>();
    m_tmpdir = std::make_unique<ScopedEnvironmentVariable>("TMPDIR", m_temp->path().toUtf8());
    m_server = std::make_unique<TestServer>(QString());
    // The base URL is known only once the server exists, so this variable is set after it.
    m_baseUrl = std::make_unique<ScopedEnvironmentVariable>("ORVANTIS_API_BASE_URL", m_server->baseUrl().toUtf8());

    QVariantMap answer = versions;
    // Only the literal value "installer" is replaced; any other "win" or "sha256" value passes
    // through unchanged.
    if (answer.value(QStringLiteral("win")) == QLatin1String("installer"))
        answer.insert(QStringLiteral("win"), QString(m_server->baseUrl() + installerPath));
    if (answer.value(QStringLiteral("sha256")) == QLatin1String("installer")) {
        answer.insert(QStringLiteral("sha256"),
            QString::fromLatin1(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex()));
    }
    // The map becomes compact JSON text and is then parsed into Json, the type Reply::data takes.
    const QByteArray json = QJsonDocument::fromVariant(answer).toJson(QJsonDocument::Compact);
    m_server->on("GET", QStringLiteral("/app/version"), TestServer::Reply::data(Json::parse(json.toStdString())));
    // A fresh server serves the installer with status 200 until a test calls serveInstaller() with
    // another status.
    serveInstaller(200);
}

void UpdaterFixtures::serveInstaller(int status)
{
    m_server->on("GET",
        installerPath,
        status == 200 ? TestServer::Reply::text(200, installer, "application/octet-stream")
                      : TestServer::Reply::text(status, "no installer here"));
}

int UpdaterFixtures::installerRequests() const
{
    // Returns zero before the first serveVersions() or after stop(), since m_server is then null.
    return m_server ? int(m_server->requests("GET", installerPath).size()) : 0;
}

QString UpdaterFixtures::downloadPath() const
{
    return UpdaterWidgetCubit::downloadLocation();
}

void UpdaterFixtures::stop()
{
    // The variables are restored before the server and folder they point at are destroyed.
    m_baseUrl.reset();
    m_tmpdir.reset();
    m_server.reset();
    m_temp.reset();
}
