/*
 * Builds one location for each Page route in the app's route table, in table order, filling every
 * path parameter with "AAPL" and skipping routes of any other kind.
 */
#include "route_table_fixtures.h"

#include "app/main/app_routes.h"

QStringList RouteTableFixtures::pageLocations()
{
    QStringList locations;
    for (const AppRoute &route : AppRoutes::table()) {
        if (route.kind != AppRoute::Kind::Page)
            continue;
        QVariantMap parameters;
        for (const QString &name : route.pattern.parameterNames())
            parameters.insert(name, QStringLiteral("AAPL"));
        locations.append(route.pattern.location(parameters));
    }
    return locations;
}
