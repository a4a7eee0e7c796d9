/*
 * Keeps the demo's in-memory accounts: pending phone codes, live bearer tokens and user profiles,
 * all keyed by QString. Sign-in runs requestCode first, which records and prints a code for a
 * well-formed number, then verify, which consumes that pending entry, finds or creates the user
 * with that phone number and issues a token. userIdOf maps an Authorization header back to a user
 * through the token table, while signOut and deleteUser remove tokens; none of the methods take a
 * lock.
 */
#include "tools/demo_server/routes/demo_accounts.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstdio>

namespace
{
QString key(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

std::string randomToken()
{
    QByteArray bytes(24, Qt::Uninitialized);
    // Six 32-bit random words fill the 24 bytes, which hex-encode to 48 characters after the
    // "demo-" prefix.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return "demo-" + bytes.toHex().toStdString();
}
} // namespace

DemoAccounts::DemoAccounts(Json demoUser)
{
    m_users.insert(key(demoUser.at("id")), std::move(demoUser));
}

std::optional<std::string> DemoAccounts::requestCode(const std::string &phoneNumber)
{
    // Accepts an optional leading "+" and then 7 to 15 digits only; spaces, dashes or brackets
    // make the number invalid.
    static const QRegularExpression phone(QStringLiteral("^\\+?[0-9]{7,15}$"));
    if (!phone.match(key(phoneNumber)).hasMatch())
        return std::nullopt;
    // The fixed demo number always gets the fixed demo code; any other number gets a random value
    // from 0 to 999999, zero-padded to six digits, so 42 becomes "000042".
    const std::string code = phoneNumber == demoPhone
        ? std::string(demoCode)
        : QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6, 10, QLatin1Char('0')).toStdString();
    // A new request for the same number replaces the earlier pending code.
    m_pendingCodes.insert(key(phoneNumber), code);
    // The "SMS": only this console ever shows the code.
    std::printf("Verification code for %s: %s\n", phoneNumber.c_str(), code.c_str());
    std::fflush(stdout);
    return code;
}

std::optional<DemoAccounts::Session> DemoAccounts::verify(const std::string &phoneNumber, const std::string &code)
{
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    // The code is checked only for being six digits, not compared with the pending one; the number
    // must still have a pending entry.
    if (!m_pendingCodes.contains(key(phoneNumber)) || !sixDigits.match(key(code)).hasMatch())
        return std::nullopt;
    // The pending entry is consumed, so each request allows one sign-in and a second verify
    // without a new code fails.
    m_pendingCodes.remove(key(phoneNumber));

    Session session { randomToken(), false, {} };
    // Scans every profile for the phone number; when several share it, the last one in the hash's
    // iteration order wins. Profiles added without a number never match.
    for (auto it = m_users.cbegin(); it != m_users.cend(); ++it) {
        if (it->value("phoneNumber", Json()) == phoneNumber)
            session.userId = it.key().toStdString();
    }
    if (session.userId.empty()) {
        session.isNewUser = true;
        // New users are numbered from a counter that only grows, so ids are "user-1", "user-2" and
        // so on, and an id freed by deleteUser is not reused.
        session.userId = "user-" + std::to_string(++m_createdUsers);
        const std::string now = nowText();
        m_users.insert(key(session.userId),
            Json { { "id", session.userId },
                { "createdAt", now },
                { "updatedAt", now },
                { "phoneNumber", phoneNumber },
                { "isPhoneVerified", true },
                { "watchlist", Json::array() },
                { "strategyFilters", Json::object() },
                { "followersCount", 0 },
                { "followingCount", 0 },
                { "postsCount", 0 } });
    }
    m_sessions.insert(key(session.token), session.userId);
    return session;
}

std::optional<std::string> DemoAccounts::tokenOf(const QByteArray &authorizationHeader)
{
    // The prefix check is case-sensitive and needs the single space, so "bearer x" or "Bearer"
    // alone yields no token.
    if (!authorizationHeader.startsWith("Bearer "))
        return std::nullopt;
    return authorizationHeader.mid(7).toStdString();
}

std::optional<std::string> DemoAccounts::userIdOf(const QByteArray &authorizationHeader) const
{
    const auto token = tokenOf(authorizationHeader);
    // A missing, malformed or signed-out token all give no user, which the routes turn into 401.
    if (!token || !m_sessions.contains(key(*token)))
        return std::nullopt;
    return m_sessions.value(key(*token));
}

void DemoAccounts::signOut(const QByteArray &authorizationHeader)
{
    if (const auto token = tokenOf(authorizationHeader))
        m_sessions.remove(key(*token));
}

Json *DemoAccounts::user(const std::string &id)
{
    const auto it = m_users.find(key(id));
    // The pointer refers into the stored hash value, so a caller's edits change the profile
    // itself; an unknown id gives nullptr.
    return it == m_users.end() ? nullptr : &it.value();
}

void DemoAccounts::addUser(Json user)
{
    // Inserting an id that already exists replaces that profile.
    m_users.insert(key(user.at("id")), std::move(user));
}

QStringList DemoAccounts::enabledStrategies(const std::string &userId) const
{
    QStringList ids;
    const auto it = m_users.find(key(userId));
    if (it == m_users.end())
        return ids;
    const Json filters = it.value().value("strategyFilters", Json::object());
    if (!filters.is_object())
        return ids;
    for (const auto &[id, filter] : filters.items()) {
        // A filter counts as switched on when it is literally true or an object whose "enabled" is
        // true; for {"a": true, "b": {"enabled": false}, "c": 1} only "a" is returned.
        if (filter == Json(true) || (filter.is_object() && filter.value("enabled", Json()) == Json(true)))
            ids.append(QString::fromStdString(id));
    }
    return ids;
}

void DemoAccounts::deleteUser(const std::string &id)
{
    m_users.remove(key(id));
    // Every token of the deleted user is dropped too, so userIdOf stops resolving to an id that
    // has no profile.
    m_sessions.removeIf([&id](const auto &session) { return session.value() == id; });
}
