/*
 * Turns the environment's settings events into snack-bar messages and shows one at a time. show
 * either emits errorShown or appends the message to the waiting list. noticeClosed, called from
 * QML, clears the flag and passes the oldest waiting message back through show.
 */
#include "app/main/app_notices.h"

#include "app/utils/environment.h"

#include <QDir>
#include <QJSEngine>
#include <QMetaMethod>

AppNotices::AppNotices()
{
    connect(&Environment::instance(), &Environment::eventAdded, this, &AppNotices::eventAdded);
}

AppNotices &AppNotices::instance()
{
    // Made on the heap and never deleted here. Together with the CppOwnership that create sets,
    // this keeps the QML engine from freeing it.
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
    const QString type = event.value(QStringLiteral("type"));
    // Any other event type is ignored. A missing key reads as an empty string, so the message
    // still shows with its fixed text.
    if (type == Environment::settingsNotSaved)
        show(QStringLiteral("Settings could not be saved: ") + event.value(QStringLiteral("reason")));
    else if (type == Environment::settingsDamaged)
        show(QStringLiteral("Some settings could not be read: the damaged file is kept as ")
            + QDir::toNativeSeparators(event.value(QStringLiteral("copy"))));
}

void AppNotices::show(const QString &message)
{
    if (m_onShow) {
        m_waiting += message;
        return;
    }
    // Without a window nothing is on show, and nothing waits for one.
    m_onShow = isSignalConnected(QMetaMethod::fromSignal(&AppNotices::errorShown));
    Q_EMIT errorShown(message);
}

void AppNotices::noticeClosed()
{
    m_onShow = false;
    if (!m_waiting.isEmpty())
        show(m_waiting.takeFirst());
}
