#include "routes.h"

#include "tools/demo_server/demo_server.h"

void addAppRoutes(DemoServer &server)
{
    // The latest release; the same as the running build, so the updater offers nothing.
    server.route("GET", QStringLiteral("/app/version"), [&server](const DemoServer::Request &) {
        return DemoServer::Reply::data(server.fixture(QStringLiteral("app_version.json")));
    });
}
