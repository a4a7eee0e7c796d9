#pragma once

#include "app/core/date_time.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QSystemTrayIcon;
class QTimer;

// Notifications that the app shows itself at a given time, in the desktop's notification area where
// it has one; elsewhere they are kept as pending and never shown.
class LocalNotifications : public QObject
{
    Q_OBJECT

public:
    struct Request {
        int id = 0;
        std::optional<QString> title;
        std::optional<QString> body;
        DateTime scheduledAt;
        QString payload;
    };

    using QObject::QObject;
    ~LocalNotifications() override;

    // Whether the desktop can show notifications; the first call sets up the notification area.
    QCoro::Task<bool> initialize();
    // Shows the notification at its time (at once when the time has passed); one with the same id
    // that is still pending is replaced.
    QCoro::Task<void> zonedSchedule(Request request);
    QList<Request> pendingNotificationRequests() const;

Q_SIGNALS:
    void shown(int id);

private:
    void show(int id);

    struct Pending {
        Request request;
        QTimer *timer;
    };
    QMap<int, Pending> m_pending;
    QPointer<QSystemTrayIcon> m_tray;
    bool m_initialized = false;
};
