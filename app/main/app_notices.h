#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What the app-wide events of the environment ask the window to show, whatever page is on screen: a
// preference save that failed ("Settings could not be saved: " and the reason) and a preference file that
// did not read whole ("Some settings could not be read: " and where the file is kept). One is shown at a
// time: while the window shows one, the others wait for noticeClosed, in the order they came.
class AppNotices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AppNotices &instance();
    static AppNotices *create(QQmlEngine *, QJSEngine *);

    // The window's notice went away (by itself, dismissed, or with the window): the next one waiting shows.
    Q_INVOKABLE void noticeClosed();

Q_SIGNALS:
    // An error for the window's snack bar.
    void errorShown(const QString &message);

private:
    AppNotices();
    void eventAdded(const QMap<QString, QString> &event);
    void show(const QString &message);

    QStringList m_waiting;
    bool m_onShow = false;
};
