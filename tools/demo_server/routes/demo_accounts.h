#pragma once

#include "app/core/json.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// The demo's people: who asked for a sign-in code, which access tokens are live and each user's profile.
// Any six-digit code signs in a number that a code was sent to; the code itself is only printed on the
// server's console. The demo user signs in with its fixed number and code (README).
class DemoAccounts
{
public:
    static constexpr const char *demoPhone = "+15555550100";
    static constexpr const char *demoCode = "123456";

    explicit DemoAccounts(Json demoUser);

    // The code that was "sent"; nothing for a text that is no phone number.
    std::optional<std::string> requestCode(const std::string &phoneNumber);
    struct Session {
        std::string token;
        bool isNewUser = false;
        std::string userId;
    };
    // A session for a number that asked for a code and a code of six digits.
    std::optional<Session> verify(const std::string &phoneNumber, const std::string &code);

    // The user that the request's bearer token belongs to.
    std::optional<std::string> userIdOf(const QByteArray &authorizationHeader) const;
    void signOut(const QByteArray &authorizationHeader);

    Json *user(const std::string &id);
    // A profile that signs in with no number (the people of the demo feed).
    void addUser(Json user);
    // The strategy kinds the user's profile has switched on ("strategyFilters"); none for an unknown user.
    QStringList enabledStrategies(const std::string &userId) const;
    void deleteUser(const std::string &id);

private:
    static std::optional<std::string> tokenOf(const QByteArray &authorizationHeader);

    QHash<QString, std::string> m_pendingCodes; // phone number -> code
    QHash<QString, std::string> m_sessions; // token -> user id
    QHash<QString, Json> m_users; // user id -> profile
    int m_createdUsers = 0;
};
