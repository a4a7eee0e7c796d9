#include "app/main/app_notices.h"

#include "app/utils/environment.h"

#include <QJSEngine>

AppNotices::AppNotices()
{
    connect(&Environment::instance(), &Environment::eventAdded, this, &AppNotices::eventAdded);
}

AppNotices &AppNotices::instance()
{
    static AppNotices *notices = new AppNotices; // lives for the process
    return *notices;
}

AppNotices *AppNotices::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void AppNotices::eventAdded(const QMap<QString, QString> &event)
{
    if (event.value(QStringLiteral("type")) == Environment::settingsNotSaved)
        Q_EMIT errorShown(QStringLiteral("Settings could not be saved: ") + event.value(QStringLiteral("reason")));
}
