/*
 * Holds the process-wide push service, and the default one for a platform without push.
 * installed() owns the instance, which is made on first use. instance() reads it and
 * replaceInstance swaps in another, so a reference taken before a swap refers to the object that
 * the caller of replaceInstance now owns.
 */
#include "app/platform/notifications/push_messaging.h"

namespace
{
std::unique_ptr<PushMessaging> &installed()
{
    static std::unique_ptr<PushMessaging> messaging = std::make_unique<PushMessaging>();
    return messaging;
}
} // namespace

QString PushMessaging::NotificationSettings::toString() const
{
    // Indexed by the enum's value, so this order must stay that of AuthorizationStatus.
    static const char *const names[] = { "authorized", "denied", "notDetermined", "provisional" };
    return QStringLiteral("NotificationSettings(authorizationStatus: AuthorizationStatus.")
        + QLatin1String(names[int(authorizationStatus)]) + ')';
}

PushMessaging &PushMessaging::instance()
{
    return *installed();
}

std::unique_ptr<PushMessaging> PushMessaging::replaceInstance(std::unique_ptr<PushMessaging> messaging)
{
    std::swap(installed(), messaging);
    return messaging;
}

QCoro::Task<PushMessaging::NotificationSettings> PushMessaging::requestPermission(PermissionRequest)
{
    // Without a push service no push can be allowed.
    co_return NotificationSettings { AuthorizationStatus::Denied };
}

QCoro::Task<std::optional<QString>> PushMessaging::getAPNSToken()
{
    co_return std::nullopt;
}

QCoro::Task<void> PushMessaging::setForegroundNotificationPresentationOptions(bool, bool, bool)
{
    co_return;
}

QCoro::Task<std::optional<QString>> PushMessaging::getToken()
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<PushMessage>> PushMessaging::getInitialMessage()
{
    co_return std::nullopt;
}
