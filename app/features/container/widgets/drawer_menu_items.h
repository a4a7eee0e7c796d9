#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One entry of the side drawer: its title, its glyph of the icon font (solid or regular style), the
// tab it stands for and the route it pushes otherwise, with the navigation extra.
struct DrawerMenuConfig {
    Q_GADGET
    QML_VALUE_TYPE(drawerMenuConfig)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool solidIcon MEMBER solidIcon)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString route MEMBER route)
    Q_PROPERTY(QVariantMap extra MEMBER extra)

public:
    QString title;
    QString icon;
    bool solidIcon = true;
    int index = 0;
    QString route;
    QVariantMap extra;

    friend bool operator==(const DrawerMenuConfig &, const DrawerMenuConfig &) = default;
};

// The side drawer's catalogue and what pressing an entry does.
class DrawerMenuItems : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The eight entries in drawer order; a new list on each call.
    static QList<DrawerMenuConfig> getMainMenuItems();

    // The entry's press: Home, Company Fundamentals, Options Trades Finder and Your Profile switch the
    // shell to their tab (0 to 3) and answer it; every other entry pushes its route with its extra and
    // answers -1.
    Q_INVOKABLE static int handleNavigation(int index);
};
