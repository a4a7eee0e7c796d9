#include "routes.h"

#include "tools/demo_server/demo_server.h"

#include <QByteArray>
#include <QtGlobal>

void addGeolocationRoutes(DemoServer &server)
{
    // Plays the IP-geolocation service (its own JSON, no envelope): every caller is in the country
    // that ORVANTIS_DEMO_COUNTRY names, the United States unless set.
    server.route("GET", QStringLiteral("/geolocation"), [](const DemoServer::Request &) {
        const QByteArray country = qgetenv("ORVANTIS_DEMO_COUNTRY");
        return DemoServer::Reply::json(
            { { "status", "success" }, { "countryCode", country.isEmpty() ? "US" : country.toStdString() } });
    });
}
