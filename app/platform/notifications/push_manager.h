#pragma once

#include "app/core/date_time.h"
#include "app/platform/notifications/local_notifications.h"
#include "app/platform/notifications/push_message.h"

#include <QCoro/QCoroTask>

// Turns push messages into local notifications, one second after they arrive. One per process.
class PushManager
{
public:
    static PushManager &instance();

    // Starts setting up the local notifications without waiting for it.
    void init();
    QCoro::Task<void> onPushReceived(PushMessage message);
    QCoro::Task<void> scheduleLocalPush(DateTime time, PushMessage message);

    LocalNotifications &notifications() { return m_notifications; }

    // Every push becomes notification 1: a newer one replaces the one still waiting.
    static constexpr int notificationId = 1;

private:
    PushManager() = default;
    LocalNotifications m_notifications;
};

// Receives push messages while the app is in the background and hands them to the push manager.
QCoro::Task<void> firebaseMessagingBackgroundHandler(PushMessage message);
