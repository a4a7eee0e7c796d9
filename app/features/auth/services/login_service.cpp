/*
 * Carries out the sign-in screen's service calls so that none of them throws: each body runs in a
 * try whose catch reports the exception and falls back to nothing, false, an empty text or a
 * failure object. The preference keys are those the screen state reads, so both see the same
 * stored number and onboarding flag. The two coroutines await an HTTP transfer or the auth service
 * and build their result only from what came back.
 */
#include "app/features/auth/services/login_service.h"

#include "app/core/app_settings.h"
#include "app/core/errors.h"
#include "app/core/json_reader.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/http_transfer.h"
#include "app/services/api/reply_reading.h"
#include "app/services/auth/auth_service.h"
#include "app/services/auth/firebase_auth.h"
#include "app/utils/environment.h"
#include "app/utils/user_preference_keys.h"

#include <QVariantMap>
#include <chrono>
#include <exception>

namespace
{
// Passed to httpTransfer as the limit of the geolocation request.
constexpr std::chrono::seconds geolocationLimit { 10 };

const QString storedPhoneKey = QStringLiteral("phone");
const QString storedPhoneCountryKey = QStringLiteral("phone_country_code");
const QString onboardingShownKey = QStringLiteral("onboarding_shown");

std::optional<QString> countryCodeOf(const QByteArray &body)
{
    // Anything thrown while parsing or checking the answer ends in detectCountry's catch, which
    // then gives nothing.
    const Json answer = JsonReader::parse(body);
    JsonField::requireObject(answer, "geolocation answer");
    return JsonField::optionalText(answer, "countryCode");
}
} // namespace

void LoginService::recordScreenOpen()
{
    try {
        Environment &environment = Environment::instance();
        QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Login") },
            { QStringLiteral("matomoName"), QStringLiteral("Login") },
            { QStringLiteral("matomoAction"), QString() } };
        environment.mixpanelTrack(QStringLiteral("Screen Open"), properties);
        PreferenceStore &prefs = environment.prefs();
        if (!prefs.getBool(onboardingShownKey).value_or(false))
            prefs.setBool(onboardingShownKey, true);
    } catch (...) {
        reportCurrentException(); // only before start-up has completed
    }
}

std::optional<LoginService::StoredPhone> LoginService::storedPhone() const
{
    try {
        const PreferenceStore &prefs = Environment::instance().prefs();
        // Without a stored number nothing is returned, whatever country is stored; with a number
        // but no country the country is "US".
        if (const auto phone = prefs.getString(storedPhoneKey))
            return StoredPhone { prefs.getString(storedPhoneCountryKey).value_or(QStringLiteral("US")), *phone };
    } catch (...) {
        reportCurrentException();
    }
    return std::nullopt;
}

QString LoginService::lastLoginMethod() const
{
    try {
        // Any exception, as when the preferences are not loaded, gives the empty text below.
        return Environment::instance().prefs().getString(UserPreferenceKeys::lastLoginMethod).value_or(QString());
    } catch (...) {
        reportCurrentException();
    }
    return {};
}

QCoro::Task<std::optional<QString>> LoginService::detectCountry()
{
    try {
        HttpHeaders headers { { "Accept", "application/json" } };
        QUrl url(AppSettings::ipGeolocationUrl());
        const HttpResponse response
            = co_await httpTransfer("GET", std::move(url), std::move(headers), std::nullopt, geolocationLimit);
        // Any other status falls through to nothing without reading the body.
        if (response.statusCode == 200) {
            // Made apart from the co_await: GCC 12 mishandles a capturing lambda inside an awaited expression.
            auto read = [body = response.body] { return countryCodeOf(body); };
            co_return co_await ReplyReading::run(std::move(read));
        }
    } catch (...) {
        reportCurrentException();
    }
    co_return std::nullopt;
}

bool LoginService::checkExistingAuth() const
{
    try {
        const auto user = FirebaseAuth::instance().currentUser();
        // Without a user or without an identity token the answer is false and the preferences are
        // not read.
        if (!user || !user->idToken)
            return false;
        const auto userId = Environment::instance().prefs().getString(UserPreferenceKeys::userId);
        // A stored but empty user id counts as none.
        return userId && !userId->isEmpty();
    } catch (...) {
        reportCurrentException();
    }
    return false;
}

QCoro::Task<Json> LoginService::authenticateWithPhoneNumber(QString phoneNumber, QString countryCode)
{
    // The same failure object is returned when the service gives no result and when it throws.
    const Json failure = { { "success", false }, { "error", "Failed to send verification code" } };
    try {
        const auto result = co_await AuthService::instance().sendPhoneVerification(phoneNumber);
        if (!result)
            co_return failure;
        // Stored only after the service returned a result, so a failed request leaves the previous
        // method in place.
        Environment::instance().prefs().setString(UserPreferenceKeys::lastLoginMethod, QStringLiteral("phone"));
        co_return Json { { "success", true },
            { "phoneNumber", phoneNumber.toStdString() },
            { "countryCode", countryCode.toStdString() },
            { "message", result->value("message", Json()) } };
    } catch (...) {
        reportCurrentException();
    }
    co_return failure;
}
