/*
 * Registers the sign-in, profile and watchlist routes on a DemoAccounts store built from the
 * demo_user.json fixture; addAccountRoutes returns that store so that other callers can share it.
 * Every route here goes through serialRoute, so handlers that edit user JSON through pointers the
 * store hands out run one at a time. userRoute wraps the handlers that need a signed-in user: it
 * maps the Authorization header to a user id, looks up that profile, and answers 401 when either
 * step yields nothing.
 */
#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <QDateTime>
#include <algorithm>
#include <functional>
#include <memory>

namespace
{
using Request = DemoServer::Request;
using Reply = DemoServer::Reply;
using Accounts = std::shared_ptr<DemoAccounts>;

// The text member of the request's JSON body, or nothing.
std::optional<std::string> bodyText(const Request &request, const char *name)
{
    // A body that is not JSON, not an object, lacks the member or holds a non-string gives
    // nothing, so callers treat all of these as a missing field.
    const Json body = request.json();
    if (!body.is_object() || !body.contains(name) || !body[name].is_string())
        return std::nullopt;
    return body[name].get<std::string>();
}

Json strategiesAnswer(const DemoAccounts &accounts, const Json &user)
{
    Json ids = Json::array();
    // The answer is {"strategies": [...]} with the ids DemoAccounts reports as enabled for this
    // user's "id".
    for (const QString &id : accounts.enabledStrategies(user.at("id").get<std::string>()))
        ids.push_back(id.toStdString());
    return { { "strategies", std::move(ids) } };
}

void touch(Json &user)
{
    // Stamps the profile with the current UTC time in ISO form with milliseconds after each change
    // made here.
    user["updatedAt"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

// Routes that act for the signed-in user: the handler gets the user's profile, or the request is refused.
void userRoute(DemoServer &server,
    const QByteArray &method,
    const QString &pattern,
    const Accounts &accounts,
    std::function<Reply(const Request &, Json &user)> handler)
{
    server.serialRoute(method, pattern, [accounts, handler = std::move(handler)](const Request &request) {
        // The header goes to DemoAccounts exactly as sent, so mapping it to a user is left to the
        // store.
        const auto userId = accounts->userIdOf(request.header("Authorization"));
        // A token whose user id has no profile is refused the same way as a missing or unknown
        // token.
        Json *user = userId ? accounts->user(*userId) : nullptr;
        // The handler gets the profile by reference through the store's pointer, so its edits
        // change the profile the store holds.
        return user ? handler(request, *user) : Reply::unauthorized();
    });
}

void addAuthRoutes(DemoServer &server, const Accounts &accounts)
{
    server.serialRoute("POST", QStringLiteral("/auth/phone-login"), [accounts](const Request &request) {
        // A missing phone number and one that requestCode rejects get the same 400.
        const auto phone = bodyText(request, "phoneNumber");
        if (!phone || !accounts->requestCode(*phone))
            return Reply::error(400, "VALIDATION_ERROR", "A valid phone number is required");
        return Reply::data({ { "message", "Verification code sent" } });
    });
    server.serialRoute("POST", QStringLiteral("/auth/phone-verification"), [accounts](const Request &request) {
        const auto phone = bodyText(request, "phoneNumber");
        const auto code = bodyText(request, "verificationCode");
        // Both fields must be present before verify is tried; a missing one is answered as an
        // invalid code.
        const auto session = phone && code ? accounts->verify(*phone, *code) : std::nullopt;
        if (!session)
            return Reply::error(400, "INVALID_CODE", "The verification code is not valid. Please request a new one.");
        // The session token is returned again as the refresh token.
        return Reply::data({ { "token", session->token },
            { "refreshToken", session->token },
            { "isNewUser", session->isNewUser },
            { "user", *accounts->user(session->userId) } });
    });
    userRoute(server, "POST", QStringLiteral("/auth/logout"), accounts, [accounts](const Request &request, Json &) {
        // Signs out only the token of this request, which userRoute has already matched to a user.
        accounts->signOut(request.header("Authorization"));
        return Reply::data({ { "loggedOut", true } });
    });
}

void addProfileRoutes(DemoServer &server, const Accounts &accounts)
{
    userRoute(server, "GET", QStringLiteral("/users/profile"), accounts, [](const Request &, Json &user) {
        return Reply::data(user);
    });
    userRoute(server, "PUT", QStringLiteral("/users/me"), accounts, [](const Request &request, Json &user) {
        const Json fields = request.json();
        if (!fields.is_object())
            return Reply::error(400, "VALIDATION_ERROR", "Profile fields must be an object");
        // Only these fields may change, each only to a string or null; other members, and values
        // of other types, are ignored without an error.
        for (const char *name : { "displayName", "username", "bio", "firstName", "lastName", "location", "website" }) {
            if (fields.contains(name) && (fields[name].is_string() || fields[name].is_null()))
                user[name] = fields[name];
        }
        touch(user);
        return Reply::data(user);
    });
    userRoute(server, "DELETE", QStringLiteral("/users/profile"), accounts, [accounts](const Request &, Json &user) {
        // Answers success with null data once the store has removed the user.
        accounts->deleteUser(user.at("id"));
        return Reply::data(nullptr);
    });
    userRoute(
        server, "GET", QStringLiteral("/users/profile/strategies"), accounts, [accounts](const Request &, Json &user) {
            return Reply::data(strategiesAnswer(*accounts, user));
        });
    // The strategy-filter list reads the same selection, so both views change together.
    userRoute(server,
        "PUT",
        QStringLiteral("/users/profile/strategies"),
        accounts,
        [accounts](const Request &request, Json &user) {
            const Json body = request.json();
            // value() tolerates a missing "strategies" member, which then fails is_array like any
            // non-list.
            if (!body.is_object() || !body.value("strategies", Json()).is_array())
                return Reply::error(400, "VALIDATION_ERROR", "A list of strategies is required");
            Json filters = Json::object();
            // The new selection replaces the old map entirely: each string id becomes {"enabled":
            // true} and other entries are skipped, so ["a", 3, "a"] yields one filter, for "a".
            for (const Json &id : body["strategies"]) {
                if (id.is_string())
                    filters[id.get<std::string>()] = { { "enabled", true } };
            }
            user["strategyFilters"] = std::move(filters);
            touch(user);
            return Reply::data(strategiesAnswer(*accounts, user));
        });
    // Accepts any device registration without reading the request or storing anything.
    userRoute(server, "POST", QStringLiteral("/users/me/devices"), accounts, [](const Request &, Json &) {
        return Reply::data({ { "registered", true } });
    });
}

void addWatchlistRoutes(DemoServer &server, const Accounts &accounts)
{
    userRoute(server, "POST", QStringLiteral("/users/me/watchlist"), accounts, [](const Request &request, Json &user) {
        const auto ticker = bodyText(request, "ticker");
        if (!ticker || ticker->empty())
            return Reply::error(400, "VALIDATION_ERROR", "A ticker is required");
        // Tickers are stored upper-cased, so "aapl" and "AAPL" are one entry.
        const std::string symbol = QString::fromStdString(*ticker).toUpper().toStdString();
        Json &watchlist = user["watchlist"];
        // Adding a ticker that is already listed changes nothing but still succeeds.
        if (std::find(watchlist.begin(), watchlist.end(), Json(symbol)) == watchlist.end())
            watchlist.push_back(symbol);
        return Reply::data({ { "watchlist", watchlist } });
    });
    userRoute(server,
        "DELETE",
        QStringLiteral("/users/me/watchlist/:ticker"),
        accounts,
        [](const Request &request, Json &user) {
            // The :ticker segment is upper-cased too, so removal ignores case; removing a ticker
            // that is not listed succeeds with the list unchanged.
            const Json symbol = request.params.value(QStringLiteral("ticker")).toUpper().toStdString();
            Json &watchlist = user["watchlist"];
            watchlist.erase(std::remove(watchlist.begin(), watchlist.end(), symbol), watchlist.end());
            return Reply::data({ { "watchlist", watchlist } });
        });
}
} // namespace

std::shared_ptr<DemoAccounts> addAccountRoutes(DemoServer &server)
{
    // fixture throws on a missing or broken demo_user.json, so this call fails before any account
    // route is registered.
    const auto accounts = std::make_shared<DemoAccounts>(server.fixture(QStringLiteral("demo_user.json")));
    addAuthRoutes(server, accounts);
    addProfileRoutes(server, accounts);
    addWatchlistRoutes(server, accounts);
    return accounts;
}
