/*
 * Keeps the signed-in user in the preference store: the whole record as JSON under one key, and
 * its id, login, display name and username under keys of their own. Reading parses that JSON back.
 * Reading, saving and clearing log their failures and do not throw; writeUser lets its failures
 * through to its caller.
 */
#include "app/services/user/user_storage_helper.h"

#include "app/core/errors.h"
#include "app/core/json_reader.h"
#include "app/utils/environment.h"
#include "app/utils/token_storage.h"
#include "app/utils/user_preference_keys.h"

#include <exception>

namespace
{
void logFailure(const char *what, const std::exception &error)
{
    Environment::instance().appLog().e(QLatin1String(what) + QString::fromStdString(errorText(error)));
}
} // namespace

std::optional<User> UserStorageHelper::getLocalUserData()
{
    try {
        const auto stored = Environment::instance().prefs().getString(UserPreferenceKeys::user);
        // A missing stored user is no failure, so nothing is logged.
        if (!stored)
            return std::nullopt;
        return User::fromJson(JsonReader::parse(stored->toUtf8()));
    } catch (const std::exception &error) {
        logFailure("Failed to get local user data: ", error);
        return std::nullopt;
    }
}

void UserStorageHelper::identifyLocalUser()
{
    if (const auto user = getLocalUserData())
        Environment::instance().setMixpanelUser(user->id, user->email.value_or(user->phoneNumber.value_or(QString())));
}

void UserStorageHelper::writeUser(const User &user)
{
    PreferenceStore &prefs = Environment::instance().prefs();
    prefs.setString(UserPreferenceKeys::userId, user.id);
    prefs.setString(UserPreferenceKeys::user, QString::fromStdString(user.toJson().dump()));
    // login is the email when present, else the phone number; with neither, the login stored
    // before stays.
    if (const auto &login = user.email ? user.email : user.phoneNumber)
        prefs.setString(UserPreferenceKeys::login, *login);
    // An absent display name or username also leaves the value stored before in place.
    if (user.displayName)
        prefs.setString(UserPreferenceKeys::displayName, *user.displayName);
    if (user.username)
        prefs.setString(UserPreferenceKeys::username, *user.username);
}

QCoro::Task<void> UserStorageHelper::saveCurrentUserData(User user)
{
    try {
        writeUser(user);
    } catch (const std::exception &error) {
        logFailure("Failed to save user data: ", error);
    }
    co_return;
}

QCoro::Task<void> UserStorageHelper::clearUserData()
{
    try {
        PreferenceStore &prefs = Environment::instance().prefs();
        for (const QString &key : { UserPreferenceKeys::user,
                 UserPreferenceKeys::userId,
                 UserPreferenceKeys::login,
                 UserPreferenceKeys::displayName,
                 UserPreferenceKeys::username })
            prefs.remove(key);
        // The token is deleted before lastLoginMethod is removed; if the deletion throws,
        // lastLoginMethod stays and the failure is only logged.
        co_await SecureStorageTokenStorage().deleteToken();
        Environment::instance().prefs().remove(UserPreferenceKeys::lastLoginMethod);
    } catch (const std::exception &error) {
        logFailure("Failed to clear user data: ", error);
    }
    co_return;
}
