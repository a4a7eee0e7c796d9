#include "routes.h"

#include "tools/demo_server/demo_server.h"

#include <QCryptographicHash>

namespace
{
// Stands in for the Windows installer: half a megabyte, so that the download shows its progress.
const QByteArray &demoInstaller()
{
    static const QByteArray bytes
        = QByteArray("Orvantis demo installer: this file stands in for the Windows installer.\n").repeated(7200);
    return bytes;
}

// ORVANTIS_DEMO_UPDATE=available announces a newer release whose installer this server serves.
bool updateAvailable()
{
    return qEnvironmentVariable("ORVANTIS_DEMO_UPDATE") == QLatin1String("available");
}
} // namespace

void addAppRoutes(DemoServer &server)
{
    // The latest release: by default the running build, so the updater offers nothing.
    server.route("GET", QStringLiteral("/app/version"), [&server](const DemoServer::Request &request) {
        if (!updateAvailable())
            return DemoServer::Reply::data(server.fixture(QStringLiteral("app_version.json")));
        Json versions = server.fixture(QStringLiteral("app_update.json"));
        versions["win"] = "http://" + request.header("Host").toStdString() + DemoServer::apiPrefix + "/app/installer";
        versions["sha256"]
            = QCryptographicHash::hash(demoInstaller(), QCryptographicHash::Sha256).toHex().toStdString();
        return DemoServer::Reply::data(std::move(versions));
    });
    server.route("GET", QStringLiteral("/app/installer"), [](const DemoServer::Request &) {
        return DemoServer::Reply::bytes(demoInstaller(), "application/octet-stream");
    });
}
