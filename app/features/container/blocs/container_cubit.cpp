#include "app/features/container/blocs/container_cubit.h"

#include "app/core/errors.h"
#include "app/features/container/services/connectivity_manager.h"
#include "app/features/container/services/device_info_collector.h"
#include "app/features/container/services/push_manager.h"
#include "app/features/container/services/push_messaging.h"
#include "app/main/app_state_holders.h"
#include "app/main/window_effects.h"
#include "app/main/window_frame.h"
#include "app/router/app_router.h"
#include "app/services/user/user_service.h"
#include "app/services/user/user_service_exception.h"
#include "app/services/user/user_storage_helper.h"
#include "app/utils/environment.h"
#include "app/utils/firebase_core.h"

#include <QColor>
#include <QCoro/QCoroTimer>
#include <QWindow>
#include <exception>

using namespace std::chrono_literals;

namespace
{
const AppLog &log()
{
    return Environment::instance().appLog();
}

QString textOf(const std::exception_ptr &error)
{
    return QString::fromStdString(errorText(error));
}

bool isRefusedSignIn(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &failure) {
        return isUnauthorizedFailure(failure);
    } catch (...) {
        return false;
    }
}

MyUserCubit *myUserCubit()
{
    AppStateHolders *holders = AppScope::instance().holders();
    return holders ? holders->myUserCubit() : nullptr;
}
} // namespace

ContainerCubit::ContainerCubit(QObject *parent)
    : ContainerCubit([](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); }, parent)
{
}

ContainerCubit::ContainerCubit(Sleeper sleep, QObject *parent)
    : SafeCubit(ContainerState {}, parent)
    , m_sleep(std::move(sleep))
{
}

void ContainerCubit::initialize(QObject *view)
{
    if (m_started || isClosed())
        return;
    m_started = true;
    m_view = view;
    safeEmit(ContainerState::loaded(true));
    _startSequence(); // runs on by itself
}

void ContainerCubit::onClose()
{
    // The shell's push subscriptions end with it.
    disconnect(&PushMessaging::instance(), nullptr, this, nullptr);
}

void ContainerCubit::toggleSidebar()
{
    toggleSidebarTask(); // runs on by itself
}

QCoro::Task<void> ContainerCubit::toggleSidebarTask()
{
    if (!state().isLoaded())
        co_return;
    QPointer self(this);
    const bool expanded = state().isSidebarExpanded;
    if (expanded)
        co_await WindowEffects::instance().hideWindowControls();
    else
        co_await WindowEffects::instance().showWindowControls();
    if (self)
        safeEmit(state().copyWith(!expanded));
}

QCoro::Task<void> ContainerCubit::_startSequence()
{
    QPointer self(this);
    co_await m_sleep(0ms); // after the shell's first frame
    if (!self || !mounted())
        co_return;
    ConnectivityManager::instance().initialize(m_view);

    co_await m_sleep(100ms);
    if (!self || !mounted())
        co_return;
    _setWindowEffect(); // runs beside the sequence

    co_await m_sleep(300ms);
    if (!self || !mounted())
        co_return;
    // A push service that fails must not keep the user from being refreshed: an expired sign-in would
    // otherwise go unnoticed.
    std::exception_ptr pushFailure;
    try {
        co_await _initializePushNotifications();
        co_await _getPushNotificationsToken();
    } catch (...) {
        pushFailure = std::current_exception();
    }
    if (!self)
        co_return;
    if (pushFailure)
        log().e(QStringLiteral("Error initializing push notifications: ") + textOf(pushFailure));
    if (!mounted())
        co_return;
    co_await refreshUser();
}

QCoro::Task<void> ContainerCubit::_setWindowEffect()
{
    co_await WindowEffects::instance().setEffect(WindowEffects::Effect::Aero, QColor(0, 0, 0, 0), true);
    WindowFrame &frame = WindowFrame::instance();
    frame.show();
    frame.waitUntilReadyToShow([&frame] {
        frame.setSize({ 1220, 600 });
        frame.center();
        frame.setTitle(QStringLiteral("Orvantis"));
        frame.show();
    });
}

QCoro::Task<void> ContainerCubit::_initializePushNotifications()
{
    log().i(QStringLiteral("Initializing push notifications for logged-in user"));
    PushManager::instance().init();
    PushMessaging &messaging = PushMessaging::instance();
    messaging.onBackgroundMessage(firebaseMessagingBackgroundHandler);
    // The subscriptions end with this shell, so a later shell does not handle each message twice.
    connect(&messaging, &PushMessaging::messageReceived, this, [](const PushMessage &message) {
        PushManager::instance().onPushReceived(message); // each message is handled on its own
    });
    co_return;
}

QCoro::Task<void> ContainerCubit::_getPushNotificationsToken()
{
    if (!FirebaseCore::instance().isInitialized())
        co_return;
    QPointer self(this);
    PushMessaging &messaging = PushMessaging::instance();
    const PushMessaging::NotificationSettings settings = co_await messaging.requestPermission({});
    log().i(QStringLiteral(" :: notificationSettings: ") + settings.toString());
    const bool pushAllowed = settings.authorizationStatus == PushMessaging::AuthorizationStatus::Authorized;
    if (!pushAllowed) {
        log().i(QStringLiteral("Push permission denied - sending device info without token"));
        co_await _collectAndSendDeviceInfo(false, std::nullopt);
        co_return;
    }

    log().i(QStringLiteral("Get APNS Token:"));
    co_await messaging.getAPNSToken(); // never logged
    log().i(QStringLiteral("APNS token done"));
    co_await messaging.setForegroundNotificationPresentationOptions(true, true, true);
    if (!self)
        co_return;

    log().i(QStringLiteral(" :: Try to get FCM token:"));
    _listenForTokens(); // the token arrives when it arrives

    log().i(QStringLiteral(" :: Firebase onTokenRefresh:"));
    connect(&messaging, &PushMessaging::tokenRefreshed, this, [this](const QString &token) {
        _updateTokenOnBackend(token, true);
    });
    connect(&messaging, &PushMessaging::tokenRefreshFailed, this, [](const QString &error) {
        log().e(QStringLiteral("Error getting FCM APN token: ") + error);
    });

    log().i(QStringLiteral(" :: Firebase onMessageOpenedApp:"));
    connect(&messaging, &PushMessaging::messageOpenedApp, this, [](const PushMessage &message) {
        log().i(message.toString());
        log().i(message.dataText());
    });

    log().i(QStringLiteral(" :: Firebase getInitialMessage:"));
    const std::optional<PushMessage> initial = co_await messaging.getInitialMessage();
    if (initial) {
        log().i(initial->toString());
        log().i(initial->dataText());
        if (initial->notification)
            log().i(initial->notification->title.value_or(QString()) + QStringLiteral(": ")
                + initial->notification->body.value_or(QString()));
    }
}

QCoro::Task<void> ContainerCubit::_listenForTokens()
{
    QPointer self(this);
    std::optional<QString> token;
    try {
        token = co_await PushMessaging::instance().getToken();
    } catch (...) {
        log().e(QStringLiteral("Error getting FCM token: ") + textOf(std::current_exception()));
        co_return;
    }
    if (self)
        _updateTokenOnBackend(std::move(token), true);
}

void ContainerCubit::_updateTokenOnBackend(std::optional<QString> token, bool pushAllowed)
{
    log().i(
        QStringLiteral(" :: updateTokenOnBackend ") + (pushAllowed ? QStringLiteral("true") : QStringLiteral("false")));
    if (token)
        _collectAndSendDeviceInfo(pushAllowed, std::move(token)); // nobody waits for it
}

QCoro::Task<void> ContainerCubit::_collectAndSendDeviceInfo(bool pushAllowed, std::optional<QString> token)
{
    const bool allowed = token.has_value() || pushAllowed;
    try {
        log().i(QStringLiteral("=== COLLECTING DEVICE INFO ==="));
        log().i(QStringLiteral("Token: ") + (token ? QStringLiteral("Present") : QStringLiteral("None")));
        log().i(QStringLiteral("Push Allowed: ") + (allowed ? QStringLiteral("true") : QStringLiteral("false")));
        const Json deviceInfo = co_await DeviceInfoCollector::collectDeviceInfo();
        log().i(QStringLiteral("Collected device info: ") + QString::fromStdString(deviceInfo.dump()));
        co_await UserService::instance().updateDeviceToken(token, deviceInfo, allowed);
        log().i(QStringLiteral("Device info uploaded successfully"));
    } catch (...) {
        log().e(QStringLiteral("Error uploading device info: ") + textOf(std::current_exception()));
    }
}

QCoro::Task<void> ContainerCubit::refreshUser()
{
    QPointer self(this);
    std::exception_ptr failure;
    try {
        const User user = co_await UserService::instance().getMe();
        co_await UserStorageHelper::saveCurrentUserData(user);
        if (MyUserCubit *holder = myUserCubit())
            holder->safeEmit(user);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    log().e(QStringLiteral("Error getting user data: ") + textOf(failure));
    if (!isRefusedSignIn(failure) || !self || !mounted())
        co_return;
    co_await UserStorageHelper::clearUserData();
    if (MyUserCubit *holder = myUserCubit())
        holder->safeEmit(std::nullopt);
    AppRouter::instance().go(QStringLiteral("/login"));
}
