#pragma once

#include "app/core/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The sign-in screen's calls: the country that the IP-geolocation service places the user in, whether
// a Firebase sign-in is still kept, and the request for a code by SMS. None of them fails: errors go
// to the crash reports.
class LoginService
{
public:
    // The "countryCode" of the geolocation answer (AppSettings::ipGeolocationUrl); nothing when the
    // answer is not 200 or names none.
    QCoro::Task<std::optional<QString>> detectCountry();
    // Whether Firebase Authentication keeps a user with an identity token and a user id is stored.
    bool checkExistingAuth() const;
    // {"success": true, "phoneNumber", "countryCode", "message"} once the server has sent a code,
    // else {"success": false, "error": "Failed to send verification code"}.
    QCoro::Task<Json> authenticateWithPhoneNumber(QString phoneNumber, QString countryCode);
};
