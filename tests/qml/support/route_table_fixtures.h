#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The app's route table as a view test walks it.
class RouteTableFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A location of every route that hands its screen the navigation extra, each path parameter "AAPL".
    Q_INVOKABLE static QStringList pageLocations();
};
