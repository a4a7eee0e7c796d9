/*
 * Keeps scheduled notifications in a map from id to request and single-shot timer. Each timer
 * calls show, which takes the entry out and displays it when a tray icon was set up.
 */
#include "app/platform/notifications/local_notifications.h"

#include "app/core/clock.h"

#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QTimer>
#include <algorithm>
#include <chrono>

LocalNotifications::~LocalNotifications()
{
    delete m_tray;
}

QCoro::Task<bool> LocalNotifications::initialize()
{
    // Only the first call sets up; later calls report the result of that attempt.
    if (!m_initialized) {
        m_initialized = true;
        // The notification area belongs to a widget application's desktop session.
        if (qobject_cast<QApplication *>(QCoreApplication::instance()) && QSystemTrayIcon::isSystemTrayAvailable()
            && QSystemTrayIcon::supportsMessages()) {
            m_tray = new QSystemTrayIcon(QIcon(QStringLiteral(":/Orvantis/assets/app_icon/1024.png")));
            m_tray->setToolTip(QStringLiteral("Orvantis"));
            m_tray->show();
        }
    }
    co_return m_tray != nullptr;
}

QCoro::Task<void> LocalNotifications::zonedSchedule(Request request)
{
    const int id = request.id;
    if (const auto it = m_pending.find(id); it != m_pending.end()) {
        // Deleting the old timer stops it, so the replaced request is never shown.
        delete it->timer;
        m_pending.erase(it);
    }
    // Past times clamp to zero; microseconds are cut down to whole milliseconds, so 1,500,700 µs
    // waits 1500 ms.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::microseconds(std::max<int64_t>(0, request.scheduledAt.differenceInMicroseconds(Clock::now()))));
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id] { show(id); });
    timer->start(wait);
    m_pending.insert(id, { std::move(request), timer });
    co_return;
}

QList<LocalNotifications::Request> LocalNotifications::pendingNotificationRequests() const
{
    QList<Request> requests;
    for (const Pending &pending : m_pending)
        requests.append(pending.request);
    return requests;
}

void LocalNotifications::show(int id)
{
    const auto it = m_pending.find(id);
    if (it == m_pending.end())
        return;
    // Copied before erase, which would free the stored request.
    const Request request = it->request;
    // Uses deleteLater because show runs from this timer's own timeout.
    it->timer->deleteLater();
    m_pending.erase(it);
    if (m_tray)
        m_tray->showMessage(request.title.value_or(QString()), request.body.value_or(QString()));
    // Emitted even without a tray icon, when nothing was displayed.
    Q_EMIT shown(id);
}
