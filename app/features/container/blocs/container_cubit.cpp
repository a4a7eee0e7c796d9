/*
 * Drives the navigation shell's start-up as a chain of launched tasks. initialize schedules timed
 * steps through _afterWait. The last timed step starts push set-up, which requests permission,
 * prepares presentation, subscribes to token and message signals, and reads the initial message.
 * Every branch of that chain, whether success, denial or error, ends in _pushSetUpEnded, which
 * starts refreshUser while the shell is still mounted. A refused sign-in during the refresh clears
 * the stored user, publishes no user and emits signedOut. The free coroutines in the anonymous
 * namespace hold no pointer to the holder, and signal connections to PushMessaging are dropped in
 * onClose.
 */
#include "app/features/container/blocs/container_cubit.h"

#include "app/core/errors.h"
#include "app/platform/connectivity/connectivity_manager.h"
#include "app/platform/device/device_info_collector.h"
#include "app/platform/notifications/push_manager.h"
#include "app/platform/notifications/push_messaging.h"
#include "app/platform/window/window_effects.h"
#include "app/platform/window/window_frame.h"
#include "app/services/user/user_service.h"
#include "app/services/user/user_service_exception.h"
#include "app/services/user/user_storage_helper.h"
#include "app/utils/environment.h"
#include "app/utils/firebase_core.h"

#include <QColor>
#include <QCoro/QCoroTimer>
#include <exception>

using namespace std::chrono_literals;

namespace
{
// The error is rethrown only to inspect it. Non-standard exceptions count as not refused, so only
// isUnauthorizedFailure's verdict can lead to sign-out.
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

// The coroutines below use nothing of the shell: they run on when it has gone.

QCoro::Task<void> collectAndSendDeviceInfo(bool pushAllowed, std::optional<QString> token)
{
    // A present token marks the device as allowed even when pushAllowed is false.
    const bool allowed = token.has_value() || pushAllowed;
    try {
        appLog().i(QStringLiteral("=== COLLECTING DEVICE INFO ==="));
        appLog().i(QStringLiteral("Token: ") + (token ? QStringLiteral("Present") : QStringLiteral("None")));
        appLog().i(QStringLiteral("Push Allowed: ") + (allowed ? QStringLiteral("true") : QStringLiteral("false")));
        // Any failure in collecting or uploading is only logged and never reaches the awaiting
        // caller.
        const Json deviceInfo = co_await DeviceInfoCollector::collectDeviceInfo();
        appLog().i(QStringLiteral("Collected device info: ") + QString::fromStdString(deviceInfo.dump()));
        co_await UserService::instance().updateDeviceToken(token, deviceInfo, allowed);
        appLog().i(QStringLiteral("Device info uploaded successfully"));
    } catch (...) {
        appLog().e(QStringLiteral("Error uploading device info: ")
            + QString::fromStdString(errorText(std::current_exception())));
    }
}

void updateTokenOnBackend(std::optional<QString> token, bool pushAllowed)
{
    appLog().i(
        QStringLiteral(" :: updateTokenOnBackend ") + (pushAllowed ? QStringLiteral("true") : QStringLiteral("false")));
    // Without a token nothing is sent from here.
    if (token)
        collectAndSendDeviceInfo(pushAllowed, std::move(token)); // nobody waits for it
}

// Whether pushes are allowed; without them the device registers without a token first. Nothing when
// Firebase is not set up.
QCoro::Task<std::optional<bool>> requestPushPermission()
{
    // A missing Firebase set-up gives no value, which the caller handles like a denial: set-up
    // ends without error and the user refresh follows.
    if (!FirebaseCore::instance().isInitialized())
        co_return std::nullopt;
    const PushMessaging::NotificationSettings settings = co_await PushMessaging::instance().requestPermission({});
    appLog().i(QStringLiteral(" :: notificationSettings: ") + settings.toString());
    // Only Authorized counts as allowed; any other status takes the no-token registration.
    const bool pushAllowed = settings.authorizationStatus == PushMessaging::AuthorizationStatus::Authorized;
    if (!pushAllowed) {
        appLog().i(QStringLiteral("Push permission denied - sending device info without token"));
        // This await cannot throw, because collectAndSendDeviceInfo catches everything, so a
        // denial still returns false.
        co_await collectAndSendDeviceInfo(false, std::nullopt);
    }
    co_return pushAllowed;
}

QCoro::Task<void> preparePushPresentation()
{
    PushMessaging &messaging = PushMessaging::instance();
    appLog().i(QStringLiteral("Get APNS Token:"));
    co_await messaging.getAPNSToken(); // never logged
    appLog().i(QStringLiteral("APNS token done"));
    co_await messaging.setForegroundNotificationPresentationOptions(true, true, true);
}

QCoro::Task<void> logInitialMessage()
{
    appLog().i(QStringLiteral(" :: Firebase getInitialMessage:"));
    // Without an initial message nothing is logged.
    const std::optional<PushMessage> initial = co_await PushMessaging::instance().getInitialMessage();
    if (!initial)
        co_return;
    appLog().i(initial->toString());
    appLog().i(initial->dataText());
    if (initial->notification)
        appLog().i(initial->notification->title.value_or(QString()) + QStringLiteral(": ")
            + initial->notification->body.value_or(QString()));
}

// Reads the signed-in user and keeps it on this machine.
QCoro::Task<User> fetchAndKeepMe()
{
    User user = co_await UserService::instance().getMe();
    // The user is stored only after it was read. A failed save fails the whole task, so
    // refreshUser then takes its error path and publishes nothing.
    co_await UserStorageHelper::saveCurrentUserData(user);
    co_return user;
}
} // namespace

// The default waits use QCoro::sleepFor.
ContainerCubit::ContainerCubit(QObject *parent)
    : ContainerCubit([](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); }, parent)
{
}

ContainerCubit::ContainerCubit(Sleeper sleep, QObject *parent)
    : StateHolder(parent)
    , m_sleep(std::move(sleep))
{
}

void ContainerCubit::setMyUser(MyUserCubit *holder)
{
    // Setting the same holder again emits nothing.
    if (holder == m_myUser)
        return;
    m_myUser = holder;
    Q_EMIT myUserChanged();
}

void ContainerCubit::initialize(QObject *view)
{
    // Only the first call while open starts the sequence; later calls, or calls after close, do
    // nothing.
    if (m_started || isClosed())
        return;
    m_started = true;
    m_view = view;
    m_state.publish(ContainerState::loaded(true));
    // Each step is scheduled from inside the previous one, so the 100 ms and 300 ms waits count
    // from the end of the step before.
    _afterWait(0ms, [this] { // after the shell's first frame
        ConnectivityManager::instance().initialize(m_view);
        _afterWait(100ms, [this] {
            _setWindowEffect();
            _afterWait(300ms, [this] { _initializePushNotifications(); });
        });
    });
}

void ContainerCubit::onClose()
{
    // The shell's push subscriptions end with it.
    disconnect(&PushMessaging::instance(), nullptr, this, nullptr);
}

void ContainerCubit::toggleSidebar()
{
    // Before the state is loaded, a toggle is ignored.
    if (!state().isLoaded())
        return;
    // The old value is read before the window call, and the flipped value is published only once
    // that call completes.
    const bool expanded = state().isSidebarExpanded;
    WindowEffects &effects = WindowEffects::instance();
    launch(m_sidebar, expanded ? effects.hideWindowControls() : effects.showWindowControls(), [this, expanded] {
        m_state.publish(state().copyWith(!expanded));
    });
}

void ContainerCubit::_afterWait(std::chrono::milliseconds wait, std::function<void()> next)
{
    // mounted() is checked when the wait ends, not when it was scheduled.
    launch(m_sequence, m_sleep(wait), [this, next = std::move(next)] {
        if (mounted())
            next();
    });
}

void ContainerCubit::_setWindowEffect()
{
    launch(
        m_windowEffect, WindowEffects::instance().setEffect(WindowEffects::Effect::Aero, QColor(0, 0, 0, 0), true), [] {
            // The frame is shown and presented only after the effect call completes.
            WindowFrame &frame = WindowFrame::instance();
            frame.show();
            frame.presentAt({ 1220, 600 });
        });
}

void ContainerCubit::_initializePushNotifications()
{
    // A push service that fails must not keep the user from being refreshed: an expired sign-in would
    // otherwise go unnoticed.
    try {
        appLog().i(QStringLiteral("Initializing push notifications for logged-in user"));
        PushManager::instance().init();
        PushMessaging &messaging = PushMessaging::instance();
        messaging.onBackgroundMessage(firebaseMessagingBackgroundHandler);
        // The subscriptions end with this shell, so a later shell does not handle each message twice.
        connect(&messaging, &PushMessaging::messageReceived, this, [](const PushMessage &message) {
            PushManager::instance().onPushReceived(message); // each message is handled on its own
        });
    } catch (...) {
        // A synchronous failure during set-up ends the set-up at once with that error, which still
        // leads to the user refresh.
        _pushSetUpEnded(std::current_exception());
        return;
    }
    launch(
        m_push,
        requestPushPermission(),
        [this](std::optional<bool> pushAllowed) {
            // Both "Firebase not set up" and "denied" end without an error.
            if (!pushAllowed || !*pushAllowed) {
                _pushSetUpEnded(nullptr);
                return;
            }
            launch(
                m_push,
                preparePushPresentation(),
                [this] {
                    // Subscriptions start before the initial message is read, so a failure there
                    // leaves them in place.
                    _listenForPushes();
                    launch(
                        m_push,
                        logInitialMessage(),
                        [this] { _pushSetUpEnded(nullptr); },
                        [this](std::exception_ptr error) { _pushSetUpEnded(error); });
                },
                [this](std::exception_ptr error) { _pushSetUpEnded(error); });
        },
        [this](std::exception_ptr error) { _pushSetUpEnded(error); });
}

void ContainerCubit::_listenForPushes()
{
    PushMessaging &messaging = PushMessaging::instance();
    appLog().i(QStringLiteral(" :: Try to get FCM token:"));
    // The token arrives when it arrives; its registration runs on by itself.
    launch(
        m_token,
        messaging.getToken(),
        [](std::optional<QString> token) { updateTokenOnBackend(std::move(token), true); },
        [](std::exception_ptr error) {
            appLog().e(QStringLiteral("Error getting FCM token: ") + QString::fromStdString(errorText(error)));
        });

    appLog().i(QStringLiteral(" :: Firebase onTokenRefresh:"));
    connect(&messaging, &PushMessaging::tokenRefreshed, this, [](const QString &token) {
        // Every refreshed token is registered again as allowed.
        updateTokenOnBackend(token, true);
    });
    connect(&messaging, &PushMessaging::tokenRefreshFailed, this, [](const QString &error) {
        appLog().e(QStringLiteral("Error getting FCM APN token: ") + error);
    });

    appLog().i(QStringLiteral(" :: Firebase onMessageOpenedApp:"));
    connect(&messaging, &PushMessaging::messageOpenedApp, this, [](const PushMessage &message) {
        appLog().i(message.toString());
        appLog().i(message.dataText());
    });
}

void ContainerCubit::_pushSetUpEnded(std::exception_ptr failure)
{
    // A null failure marks a normal end, including denial and missing Firebase.
    if (failure)
        appLog().e(
            QStringLiteral("Error initializing push notifications: ") + QString::fromStdString(errorText(failure)));
    if (mounted())
        refreshUser();
}

void ContainerCubit::refreshUser()
{
    // On success the user is already stored; it is published only when a user holder is set.
    launch(
        m_refresh,
        fetchAndKeepMe(),
        [this](User user) {
            if (m_myUser)
                m_myUser->publish(std::move(user));
        },
        [this](std::exception_ptr failure) {
            appLog().e(QStringLiteral("Error getting user data: ") + QString::fromStdString(errorText(failure)));
            // Other failures, or a refused sign-in after the shell has gone, are only logged.
            if (!isRefusedSignIn(failure) || !mounted())
                return;
            // Clearing runs on the same request slot. The null user is published and signedOut
            // emitted only after the stored data is cleared.
            launch(m_refresh, UserStorageHelper::clearUserData(), [this] {
                if (m_myUser)
                    m_myUser->publish(std::nullopt);
                Q_EMIT signedOut();
            });
        });
}
