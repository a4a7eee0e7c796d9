/*
 * Relays incoming push messages to local notifications. Both the foreground and the background
 * path log the message and end in scheduleLocalPush, which builds a request with the fixed
 * notification id. That request is handed to the process-wide LocalNotifications.
 */
#include "app/platform/notifications/push_manager.h"

#include "app/core/clock.h"
#include "app/utils/environment.h"
#include "app/utils/time_zone_database.h"

PushManager &PushManager::instance()
{
    static PushManager *manager = new PushManager; // lives for the process
    return *manager;
}

void PushManager::init()
{
    m_notifications.initialize(); // not awaited
}

QCoro::Task<void> PushManager::onPushReceived(PushMessage message)
{
    appLog().i(QStringLiteral("Got a message whilst in the foreground! (Orvantis App)"));
    appLog().i(message.toString());
    appLog().i(message.dataText());
    // 1,000,000 microseconds after now, that is one second.
    co_await scheduleLocalPush(Clock::now().addMicroseconds(1'000'000), std::move(message));
}

QCoro::Task<void> PushManager::scheduleLocalPush(DateTime time, PushMessage message)
{
    appLog().i(QStringLiteral("Scheduling push for ") + time.toIso8601() + QStringLiteral(", ID: ")
        + QString::number(notificationId));
    LocalNotifications::Request request;
    request.id = notificationId;
    // A message without a notification part gives a request without title or body, shown as empty
    // texts.
    if (message.notification) {
        request.title = message.notification->title;
        request.body = message.notification->body;
    }
    request.scheduledAt = time;
    request.payload = message.payloadText();
    co_await m_notifications.zonedSchedule(std::move(request));
}

QCoro::Task<void> firebaseMessagingBackgroundHandler(PushMessage message)
{
    appLog().i(QStringLiteral("onBackgroundMessage: ") + message.toString());
    appLog().i(message.toString());
    appLog().i(message.dataText());
    // The time zone data is loaded before the push manager schedules anything.
    if (!TimeZoneDatabase::instance().isLoaded())
        co_await TimeZoneDatabase::instance().load();
    appLog().i(QStringLiteral("start push manager"));
    PushManager::instance().onPushReceived(std::move(message)); // not awaited
}
