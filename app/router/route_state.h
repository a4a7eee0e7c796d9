#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Where a page stands: the location it was opened with, the route that matched it, the path and query
// parameters, and the navigation extra it was given (a value: a record or a string-keyed map).
struct RouteState {
    Q_GADGET
    QML_VALUE_TYPE(routeState)
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(QString matchedLocation MEMBER matchedLocation)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariantMap pathParameters MEMBER pathParameters)
    Q_PROPERTY(QVariantMap queryParameters MEMBER queryParameters)
    Q_PROPERTY(QVariant extra MEMBER extra)
    Q_PROPERTY(QString pageKey MEMBER pageKey)
    Q_PROPERTY(int branch MEMBER branch)
    Q_PROPERTY(bool inShell READ inShell)
    Q_PROPERTY(QString error MEMBER error)

public:
    // The location with its query ("/company/AAPL?tab=2").
    QString location;
    // The path alone ("/company/AAPL").
    QString matchedLocation;
    // The matched route's pattern ("/company/:ticker"); empty on the error page.
    QString path;
    QString name;
    QVariantMap pathParameters;
    QVariantMap queryParameters;
    QVariant extra;
    // Unique per page for as long as the router lives.
    QString pageKey;
    // The shell branch that shows the page, or -1 for a page of the root stack.
    int branch = -1;
    // Why no route could be shown (the error page); empty otherwise.
    QString error;

    bool inShell() const { return branch >= 0; }
    bool isError() const { return !error.isEmpty(); }

    friend bool operator==(const RouteState &, const RouteState &) = default;
};

// One page of a navigator: the route state and the screen that shows it, with the screen's
// properties as the route built them.
struct RoutePage {
    Q_GADGET
    QML_VALUE_TYPE(routePage)
    Q_PROPERTY(QString screen MEMBER screen)
    Q_PROPERTY(QVariantMap properties MEMBER properties)
    Q_PROPERTY(RouteState state MEMBER state)
    Q_PROPERTY(bool isShell MEMBER isShell)

public:
    RouteState state;
    // The screen's QML type in the Orvantis module.
    QString screen;
    QVariantMap properties;
    // The navigation shell, which shows the branches' own stacks.
    bool isShell = false;

    friend bool operator==(const RoutePage &, const RoutePage &) = default;
};
