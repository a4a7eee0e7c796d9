/*
 * Sends the phone sign-in and sign-out requests through the shared ApiClient, each with a
 * converter that turns the server's data into the result. The session is kept in the secure token
 * store and the preferences. Every request catches each failure, reports it and answers nothing or
 * false; saveSession alone lets failures through. The service remembers one code request, which
 * sendPhoneVerification sets only after the server has answered and lastCodeRequest reads.
 */
#include "app/services/auth/auth_service.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/models/common/json_fields.h"
#include "app/models/user/user.h"
#include "app/services/api/api_client.h"
#include "app/services/auth/firebase_auth.h"
#include "app/services/auth/google_sign_in.h"
#include "app/utils/environment.h"
#include "app/utils/token_storage.h"
#include "app/utils/user_preference_keys.h"

#include <exception>

namespace
{
// The answer's message, or the default one.
Json sentMessage(const Json &data)
{
    const Json &message = JsonField::get(JsonField::dataObject(data), "message");
    // A null or absent message gives the default text.
    return message.is_null() ? Json("Verification code sent") : message;
}

// A sign-out's answer carries nothing the app reads.
void signedOutAnswer(const Json &data)
{
    // The JsonField::dataObject call is its only work, so the logout succeeds or fails on that
    // call alone.
    JsonField::dataObject(data);
}

// Turns the server's answer into the sign-in result. An answer without a token is no sign-in.
Json _convertAuthResponse(const Json &data)
{
    JsonField::requireObject(data, "data");
    const QString token = JsonField::text(data, "token");
    // An empty token throws TypeError, which verifyPhoneCode catches and reports, answering
    // nothing.
    if (token.isEmpty())
        throw TypeError("\"token\": expected a non-empty text");
    // The user is read into a User and written back, so the result carries the user in User's own
    // JSON form.
    const Json user = User::fromJson(JsonField::get(data, "user")).toJson();
    const Json &refreshToken = JsonField::get(data, "refreshToken");
    const Json &isNewUser = JsonField::get(data, "isNewUser");
    // Missing fields get defaults: for example, {"token": "t"} gives refreshToken "t" and
    // isNewUser false.
    return Json { { "success", true },
        { "token", data.at("token") },
        { "accessToken", data.at("token") },
        { "refreshToken", refreshToken.is_null() ? data.at("token") : refreshToken },
        { "isNewUser", isNewUser.is_null() ? Json(false) : isNewUser },
        { "user", user } };
}

} // namespace

AuthService &AuthService::instance()
{
    // Created on the first call and kept for the process.
    static AuthService service;
    return service;
}

QCoro::Task<std::optional<Json>> AuthService::sendPhoneVerification(QString phoneNumber)
{
    try {
        Json body = { { "phoneNumber", phoneNumber.toStdString() } };
        Json message
            = co_await ApiClient::instance().post(QStringLiteral("/auth/phone-login"), sentMessage, std::move(body));
        Json result = { { "success", true }, { "message", std::move(message) } };
        // Recorded only after the post succeeded, so a failed request leaves the earlier record in
        // place.
        m_lastCodeRequest = CodeRequest { phoneNumber, Clock::now() };
        co_return result;
    } catch (...) {
        reportCurrentException();
    }
    co_return std::nullopt;
}

std::optional<DateTime> AuthService::lastCodeRequest(const QString &phoneNumber) const
{
    // Only one request is kept, so a request for another number replaces it, and asking about the
    // first number then gives nothing.
    if (!m_lastCodeRequest || m_lastCodeRequest->phoneNumber != phoneNumber)
        return std::nullopt;
    return m_lastCodeRequest->at;
}

QCoro::Task<std::optional<Json>> AuthService::verifyPhoneCode(QString code, QString phoneNumber)
{
    try {
        // The body carries the code; the client never logs bodies.
        Json body = { { "phoneNumber", phoneNumber.toStdString() }, { "verificationCode", code.toStdString() } };
        // A failure of the request or of the converter lands in the catch below.
        co_return co_await ApiClient::instance().post(
            QStringLiteral("/auth/phone-verification"), _convertAuthResponse, std::move(body));
    } catch (...) {
        reportCurrentException();
    }
    co_return std::nullopt;
}

QCoro::Task<void> AuthService::saveSession(Json verification)
{
    // Reads a verifyPhoneCode result; the token is stored first, so a failure to store it leaves
    // the preferences untouched.
    const QString token = JsonField::text(verification, "token");
    const QString userId = JsonField::text(JsonField::get(verification, "user"), "id");
    co_await SecureStorageTokenStorage().saveToken(token);
    Environment::instance().prefs().setString(UserPreferenceKeys::userId, userId);
}

QCoro::Task<std::optional<QString>> AuthService::getAccessToken()
{
    try {
        // Any failure of the store reads as no token and, unlike the other calls, is not reported.
        co_return co_await SecureStorageTokenStorage().getToken();
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> AuthService::getIdToken()
{
    // The access token serves as the id token.
    return getAccessToken();
}

QCoro::Task<bool> AuthService::signOut()
{
    try {
        // Each step waits for the one before; the server logout comes first, so a refused logout
        // leaves the local session whole.
        co_await ApiClient::instance().post(QStringLiteral("/auth/logout"), signedOutAnswer);
        co_await FirebaseAuth::instance().signOut();
        co_await GoogleSignIn::instance().signOut();
        co_await SecureStorageTokenStorage().deleteToken();
        Environment::instance().prefs().remove(UserPreferenceKeys::userId);
        co_return true;
    } catch (...) {
        reportCurrentException();
    }
    co_return false;
}
