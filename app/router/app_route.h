#pragma once

#include "app/router/route_pattern.h"
#include "app/router/route_state.h"

#include <QString>
#include <QVariantMap>
#include <functional>

// The screen a route shows: its QML type in the Orvantis module and the properties it is made with.
struct RouteScreen {
    QString type;
    QVariantMap properties;
};

// One entry of the route table.
struct AppRoute {
    // A page route hands the navigation extra to its screen as "pageArguments"; a plain route builds
    // the screen alone.
    enum class Kind { Plain, Page };
    using Builder = std::function<RouteScreen(const RouteState &state)>;

    RoutePattern pattern;
    QString name;
    Kind kind = Kind::Plain;
    // The shell branch whose stack the route opens in, or -1 for the root stack.
    int branch = -1;
    Builder build;

    const QString &path() const { return pattern.pattern(); }
};
