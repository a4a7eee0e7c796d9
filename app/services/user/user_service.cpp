#include "app/services/user/user_service.h"

#include "app/core/console.h"
#include "app/models/common/json_fields.h"
#include "app/models/company/ticker_rules.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_exception.h"
#include "app/services/api/api_url.h"
#include "app/services/common/api_data.h"
#include "app/services/user/user_service_exception.h"
#include "app/services/user/user_storage_helper.h"

namespace
{
User userFrom(const Json &data)
{
    return User::fromJson(data);
}

// The object's list of texts under `key`, read on the client's reading thread; a wrong kind is the
// service's own failure, not a malformed answer.
auto textListOf(const char *key)
{
    return ApiData::reading(JsonField::dataObject, [key](const Json &data) { return JsonField::textList(data, key); });
}

// A ticker to add is checked before anything is sent; its fault is the user's to read.
void checkTicker(const QString &ticker)
{
    if (const auto problem = TickerRules::problem(ticker))
        throw UserServiceException(problem->toStdString(), QStringLiteral("INVALID_TICKER"));
}

// Called inside a catch handler: the failure as the service's exception.
[[noreturn]] void rethrowAsServiceError(const char *fixedMessage)
{
    try {
        throw;
    } catch (const ApiException &error) {
        throw UserServiceException(error.message().toStdString(), error.code(), error.statusCode());
    } catch (...) {
        throw UserServiceException(fixedMessage);
    }
}

Json registrationBody(const std::optional<QString> &token, const Json &deviceInfo, bool pushAllowed)
{
    Json body = Json::object();
    body["pushAllowed"] = pushAllowed;
    if (token)
        body["token"] = token->toStdString();
    for (const auto &[key, value] : deviceInfo.items())
        body[key] = value;
    body["pushAllowed"] = pushAllowed; // keeps its first place; the flag wins over a device entry
    return body;
}
} // namespace

UserService &UserService::instance()
{
    static UserService service;
    return service;
}

QCoro::Task<User> UserService::getMe()
{
    try {
        const User user = co_await ApiClient::instance().get(QStringLiteral("/users/profile"), userFrom);
        UserStorageHelper::writeUser(user);
        co_return user;
    } catch (...) {
        rethrowAsServiceError("Could not get user data");
    }
}

QCoro::Task<User> UserService::getById(QString userId)
{
    try {
        co_return co_await ApiClient::instance().get(QStringLiteral("/users/") + ApiUrl::segment(userId), userFrom);
    } catch (...) {
        rethrowAsServiceError("Could not get user data");
    }
}

QCoro::Task<User> UserService::updateProfile(Json fields)
{
    try {
        co_return co_await ApiClient::instance().put(QStringLiteral("/users/me"), userFrom, std::move(fields));
    } catch (...) {
        rethrowAsServiceError("Could not update profile");
    }
}

QCoro::Task<bool> UserService::deleteAccount()
{
    try {
        co_await ApiClient::instance().deleteResource(QStringLiteral("/users/profile"), [](const Json &) {});
        co_return true;
    } catch (...) {
        rethrowAsServiceError("Could not delete account");
    }
}

// The lists below are read apart from the answer's check: a wrong kind there is the service's own
// failure (fixed message), while an answer that is no object fails the exchange.
QCoro::Task<QStringList> UserService::addToWatchlist(QString ticker)
{
    checkTicker(ticker);
    try {
        Json body = { { "ticker", ticker.toStdString() } };
        auto outcome = co_await ApiClient::instance().post(
            QStringLiteral("/users/me/watchlist"), textListOf("watchlist"), std::move(body));
        co_return std::move(outcome).take();
    } catch (...) {
        rethrowAsServiceError("Could not add to watchlist");
    }
}

// Any stored ticker can be removed, also one that the rules for adding refuse: its path segment is encoded.
QCoro::Task<QStringList> UserService::removeFromWatchlist(QString ticker)
{
    try {
        auto outcome = co_await ApiClient::instance().deleteResource(
            QStringLiteral("/users/me/watchlist/") + ApiUrl::segment(ticker), textListOf("watchlist"));
        co_return std::move(outcome).take();
    } catch (...) {
        rethrowAsServiceError("Could not remove from watchlist");
    }
}

QCoro::Task<QStringList> UserService::getUserStrategies()
{
    try {
        auto outcome
            = co_await ApiClient::instance().get(QStringLiteral("/users/profile/strategies"), textListOf("strategies"));
        co_return std::move(outcome).take();
    } catch (...) {
        rethrowAsServiceError("Could not get user strategies");
    }
}

QCoro::Task<QStringList> UserService::setUserStrategies(QStringList strategies)
{
    try {
        Json body = { { "strategies", Json::array() } };
        for (const QString &id : strategies)
            body["strategies"].push_back(id.toStdString());
        auto outcome = co_await ApiClient::instance().put(
            QStringLiteral("/users/profile/strategies"), textListOf("strategies"), std::move(body));
        co_return std::move(outcome).take();
    } catch (...) {
        rethrowAsServiceError("Could not update user strategies");
    }
}

QCoro::Task<bool> UserService::updateDeviceToken(std::optional<QString> token, Json deviceInfo, bool pushAllowed)
{
    try {
        // The body carries the push token, so only this line is logged.
        consoleLine(QStringLiteral("=== SENDING DEVICE DATA TO BACKEND ==="));
        co_await ApiClient::instance().post(QStringLiteral("/users/me/devices"),
            JsonField::dataObject,
            registrationBody(token, deviceInfo, pushAllowed));
        co_return true;
    } catch (...) {
        rethrowAsServiceError("Could not update device info");
    }
}
