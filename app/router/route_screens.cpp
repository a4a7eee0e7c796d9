/*
 * Builds each screen type's component once by compiling a one-line QML document that imports the
 * module and declares the type, then caches it by name.
 */
#include "app/router/route_screens.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QUrl>

RouteScreens::RouteScreens(QQmlEngine *engine)
    : m_engine(engine)
{
}

QQmlComponent *RouteScreens::component(const QString &type)
{
    if (QQmlComponent *known = m_components.value(type))
        return known;
    // The name check keeps other text out of the generated QML source; a name that fails it gives
    // null and is not cached.
    static const QRegularExpression typeName(QStringLiteral("^[A-Z][A-Za-z0-9]*$"));
    if (!m_engine || !typeName.match(type).hasMatch())
        return nullptr;
    auto *component = new QQmlComponent(m_engine, this);
    component->setData("import Orvantis\n" + type.toUtf8() + " {}\n",
        QUrl(QStringLiteral("qrc:/Orvantis/router/") + type + QStringLiteral(".route.qml")));
    // A component that fails to compile is still cached, so its warning is logged once per type.
    if (component->isError())
        qWarning().noquote() << "The screen" << type << "cannot be made:" << component->errorString();
    m_components.insert(type, component);
    return component;
}
