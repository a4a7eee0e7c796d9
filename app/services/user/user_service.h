#pragma once

#include "app/core/json.h"
#include "app/models/user/user.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

// The signed-in user's profile, watchlist, saved strategies and device registration on the server.
// Every failure ends in UserServiceException: with the server's (or client's) message and the error
// code and HTTP status when the exchange failed, else with the operation's fixed message.
class UserService
{
public:
    static UserService &instance();

    // Also keeps the user as the signed-in user on this machine.
    QCoro::Task<User> getMe();
    QCoro::Task<User> getById(QString userId);
    // fields: the profile fields to change ("displayName", "username", "bio", ...), sent unchanged.
    QCoro::Task<User> updateProfile(Json fields);
    QCoro::Task<bool> deleteAccount();

    // Each answers the watchlist as the server now holds it.
    QCoro::Task<QStringList> addToWatchlist(QString ticker);
    QCoro::Task<QStringList> removeFromWatchlist(QString ticker);

    QCoro::Task<QStringList> getUserStrategies();
    QCoro::Task<QStringList> setUserStrategies(QStringList strategies);

    // deviceInfo: the device facts in their order; token: the push token, when one is known.
    QCoro::Task<bool> updateDeviceToken(std::optional<QString> token, Json deviceInfo, bool pushAllowed);

private:
    UserService() = default;
};
