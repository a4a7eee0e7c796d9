#include "app/platform/notifications/push_manager.h"

#include "app/core/clock.h"
#include "app/utils/environment.h"
#include "app/utils/time_zone_database.h"

namespace
{
const AppLog &log()
{
    return Environment::instance().appLog();
}
} // namespace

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
    log().i(QStringLiteral("Got a message whilst in the foreground! (Orvantis App)"));
    log().i(message.toString());
    log().i(message.dataText());
    co_await scheduleLocalPush(Clock::now().addMicroseconds(1'000'000), std::move(message));
}

QCoro::Task<void> PushManager::scheduleLocalPush(DateTime time, PushMessage message)
{
    log().i(QStringLiteral("Scheduling push for ") + time.toIso8601() + QStringLiteral(", ID: ")
        + QString::number(notificationId));
    LocalNotifications::Request request;
    request.id = notificationId;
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
    log().i(QStringLiteral("onBackgroundMessage: ") + message.toString());
    log().i(message.toString());
    log().i(message.dataText());
    if (!TimeZoneDatabase::instance().isLoaded())
        co_await TimeZoneDatabase::instance().load();
    log().i(QStringLiteral("start push manager"));
    PushManager::instance().onPushReceived(std::move(message)); // not awaited
}
