#pragma once

#include "app/widgets/scroll/hide_navbar.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The companies screen's one process-wide hide-on-scroll aid (`companiesHiding`), made on first use;
// every visit's list attaches to it.
class CompaniesHiding : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(HideNavbar *navbar READ navbar CONSTANT)

public:
    static HideNavbar *companiesHiding()
    {
        static HideNavbar navbar;
        return &navbar;
    }
    HideNavbar *navbar() const { return companiesHiding(); }

    static CompaniesHiding *create(QQmlEngine *, QJSEngine *)
    {
        static CompaniesHiding instance;
        QJSEngine::setObjectOwnership(&instance, QJSEngine::CppOwnership);
        QJSEngine::setObjectOwnership(companiesHiding(), QJSEngine::CppOwnership);
        return &instance;
    }

private:
    CompaniesHiding() = default;
};
