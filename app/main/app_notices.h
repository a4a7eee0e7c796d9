#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What the app-wide events of the environment ask the window to show, whatever page is on screen: a
// preference save that failed ("Settings could not be saved: " and the reason).
class AppNotices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AppNotices &instance();
    static AppNotices *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    // An error for the window's snack bar.
    void errorShown(const QString &message);

private:
    AppNotices();
    void eventAdded(const QMap<QString, QString> &event);
};
