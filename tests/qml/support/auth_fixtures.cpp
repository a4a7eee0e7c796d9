/*
 * Sets up sign-in for QML view tests. start builds a fresh AuthTestContext whose local server
 * answers the code request, the code check and the geolocation request. The other methods change
 * those answers or read back what the views sent and stored. All of them read m_context, so start
 * must come first.
 */
#include "auth_fixtures.h"

#include "app/utils/token_storage.h"
#include "support/auth_test_context.h"

using Reply = TestServer::Reply;

AuthFixtures::AuthFixtures(QObject *parent)
    : QObject(parent)
{
}

AuthFixtures::~AuthFixtures() = default;

void AuthFixtures::start()
{
    // Releasing the old context before making the new one means the two never exist at once.
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<AuthTestContext>();
    TestServer &server = m_context->server;
    server.on("POST", QStringLiteral("/auth/phone-login"), Reply::data({ { "message", "Verification code sent" } }));
    server.on("POST",
        QStringLiteral("/auth/phone-verification"),
        Reply::data({ { "token", "t-7" }, { "user", { { "id", "u7" } } } }));
    // An empty country makes the geolocation answer fail, so each test starts with no detected
    // country.
    answerCountry(QString());
}

void AuthFixtures::answerCountry(const QString &countryCode)
{
    // A country is sent back as a plain JSON field; an empty code gives a 500 text reply instead.
    m_context->server.on("GET",
        QStringLiteral("/geolocation"),
        countryCode.isEmpty() ? Reply::text(500, "down")
                              : Reply::json({ { "countryCode", countryCode.toStdString() } }));
}

void AuthFixtures::refuseCodeRequests()
{
    m_context->server.on("POST",
        QStringLiteral("/auth/phone-login"),
        Reply::error(400, QStringLiteral("VALIDATION_ERROR"), QStringLiteral("A valid phone number is required")));
}

int AuthFixtures::requestCount(const QString &method, const QString &path) const
{
    // Counts every recorded request with this method and path, whatever its body.
    return int(m_context->server.requests(method.toUtf8(), path).size());
}

QString AuthFixtures::lastBody(const QString &path) const
{
    const auto requests = m_context->server.requests("POST", path);
    // Only the body of the last POST is returned, decoded as UTF-8.
    return requests.isEmpty() ? QString() : QString::fromUtf8(requests.last().body);
}

QString AuthFixtures::storedToken() const
{
    // Reads the token from the in-memory store's entries under the key the token storage uses;
    // gives an empty string when none is stored.
    return m_context->secureStore().entries.value(SecureStorageTokenStorage::tokenKey);
}

QVariant AuthFixtures::preference(const QString &key) const
{
    const auto value = m_context->environment.prefs().getString(key);
    // A missing preference becomes an invalid QVariant, which QML sees as undefined, so a test can
    // tell it apart from an empty string.
    return value ? QVariant(*value) : QVariant();
}

void AuthFixtures::setPreference(const QString &key, const QString &value)
{
    m_context->environment.prefs().setString(key, value);
}

void AuthFixtures::passSeconds(LoginVerificationCubit *cubit, int seconds)
{
    // Calls tick once for each second; zero or a negative count calls nothing.
    for (int second = 0; second < seconds; ++second)
        cubit->tick();
}
