#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;
class QQmlEngine;
class QJSEngine;

// Makes the component of a route's screen from its QML type name in the Orvantis module, once per
// type and engine.
class RouteScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RouteScreens(QQmlEngine *engine);
    static RouteScreens *create(QQmlEngine *engine, QJSEngine *) { return new RouteScreens(engine); }

    // Null for a name that is no plain type name.
    Q_INVOKABLE QQmlComponent *component(const QString &type);

private:
    QPointer<QQmlEngine> m_engine;
    QHash<QString, QQmlComponent *> m_components;
};
