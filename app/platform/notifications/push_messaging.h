#pragma once

#include "app/platform/notifications/push_message.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The push service as the app uses it: permission, the device's push token, and the messages it
// delivers. This desktop platform has no push service, so the process-wide instance allows no pushes,
// knows no token and never delivers a message; a platform with one (or a test) installs its own.
class PushMessaging : public QObject
{
    Q_OBJECT

public:
    enum class AuthorizationStatus { Authorized, Denied, NotDetermined, Provisional };
    struct NotificationSettings {
        AuthorizationStatus authorizationStatus = AuthorizationStatus::NotDetermined;
        QString toString() const;
    };
    struct PermissionRequest {
        bool alert = true;
        bool badge = true;
        bool sound = true;
        bool provisional = false;
        bool criticalAlert = false;
    };
    using BackgroundHandler = std::function<QCoro::Task<void>(PushMessage message)>;

    using QObject::QObject;

    static PushMessaging &instance();
    // Installs another push service and returns the previous one.
    static std::unique_ptr<PushMessaging> replaceInstance(std::unique_ptr<PushMessaging> messaging);

    virtual QCoro::Task<NotificationSettings> requestPermission(PermissionRequest request);
    // The Apple push token (Apple platforms only).
    virtual QCoro::Task<std::optional<QString>> getAPNSToken();
    virtual QCoro::Task<void> setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound);
    // The device's push token, when the service issued one.
    virtual QCoro::Task<std::optional<QString>> getToken();
    // The message whose notification started the app, if any.
    virtual QCoro::Task<std::optional<PushMessage>> getInitialMessage();

    void onBackgroundMessage(BackgroundHandler handler) { m_backgroundHandler = std::move(handler); }
    const BackgroundHandler &backgroundHandler() const { return m_backgroundHandler; }

Q_SIGNALS:
    // A message that arrived while the app is in the foreground.
    void messageReceived(const PushMessage &message);
    // A message whose notification the user opened.
    void messageOpenedApp(const PushMessage &message);
    void tokenRefreshed(const QString &token);
    void tokenRefreshFailed(const QString &error);

private:
    BackgroundHandler m_backgroundHandler;
};
