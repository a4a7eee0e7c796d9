/*
 * Forwards the settings screen's requests to the app-wide singletons: the environment for the log
 * and analytics, AuthService and UserService for the server calls, and UserStorageHelper for the
 * copy kept on this machine. The sign-out and delete-account tasks clear local data only after the
 * server step has finished. If that step throws, the exception leaves the task before
 * clearUserData runs, so the local data stays in place.
 */
#include "app/features/user/services/settings_service.h"

#include "app/core/app_settings.h"
#include "app/core/errors.h"
#include "app/services/auth/auth_service.h"
#include "app/services/user/user_service.h"
#include "app/services/user/user_storage_helper.h"
#include "app/utils/environment.h"

#include <QDesktopServices>
#include <QUrl>
#include <QVariantMap>

void SettingsService::trackScreenOpen() const
{
    Environment &environment = Environment::instance();
    environment.appLog().d(QStringLiteral("Settings V2 init state"));
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Settings") },
        { QStringLiteral("matomoName"), QStringLiteral("Settings") },
        { QStringLiteral("matomoAction"), QString() } };
    environment.mixpanelTrack(QStringLiteral("Screen Open"), properties);
}

std::optional<User> SettingsService::storedUser() const
{
    return UserStorageHelper::getLocalUserData();
}

QCoro::Task<User> SettingsService::fetchUser() const
{
    co_return co_await UserService::instance().getMe();
}

QCoro::Task<void> SettingsService::signOut() const
{
    co_await AuthService::instance().signOut();
    co_await UserStorageHelper::clearUserData();
}

QCoro::Task<void> SettingsService::deleteAccount() const
{
    co_await UserService::instance().deleteAccount();
    co_await UserStorageHelper::clearUserData();
}

void SettingsService::openPrivacyPolicy() const
{
    const QString address = AppSettings::privacyPolicyUrl();
    // openUrl returns false when no handler takes the address. The failure is then captured for
    // the crash reports and is neither thrown nor shown to the user.
    if (!QDesktopServices::openUrl(QUrl(address)))
        Environment::instance().captureException(
            PlainException(QString(QStringLiteral("Could not launch ") + address).toStdString()));
}
