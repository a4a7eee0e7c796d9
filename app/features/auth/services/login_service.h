#pragma once

#include "app/core/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The sign-in screen's calls: the country that the IP-geolocation service places the user in, whether
// a Firebase sign-in is still kept, the request for a code by SMS, and the screen's preferences and
// analytics. None of them fails: errors go to the crash reports. Its coroutines use nothing of the
// service after they resume, so the service may go with its holder while they run.
class LoginService
{
public:
    // A number kept from an earlier sign-in: its country code ("US" when none is kept) and the number.
    struct StoredPhone {
        QString countryCode;
        QString number;
    };

    // The screen opened: the analytics event "Screen Open", and the note that the onboarding was shown.
    void recordScreenOpen();
    // The number stored under "phone" (with "phone_country_code"), if any.
    std::optional<StoredPhone> storedPhone() const;
    // "last_login_method"; empty when none is stored or the preferences are not loaded.
    QString lastLoginMethod() const;

    // The "countryCode" of the geolocation answer (AppSettings::ipGeolocationUrl); nothing when the
    // answer is not 200 or names none.
    QCoro::Task<std::optional<QString>> detectCountry();
    // Whether Firebase Authentication keeps a user with an identity token and a user id is stored.
    bool checkExistingAuth() const;
    // {"success": true, "phoneNumber", "countryCode", "message"} once the server has sent a code (and
    // "last_login_method" is then "phone"), else {"success": false, "error": "Failed to send verification
    // code"}.
    QCoro::Task<Json> authenticateWithPhoneNumber(QString phoneNumber, QString countryCode);
};
