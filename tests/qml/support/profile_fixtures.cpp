/*
 * Lets QML tests script server routes with JavaScript values and read back what the app sent.
 * `start` replaces the previous ApiTestContext with a fresh one holding token "t-1". Every member
 * except `signIn` uses that context, so `start` must come first. Values going in pass from
 * QJSValue or QVariant into Json through a JSON text round trip, and request bodies coming out
 * return the same way into QVariant.
 */
#include "profile_fixtures.h"

#include "app/core/json_reader.h"
#include "app/services/user/user_storage_helper.h"
#include "support/api_test_context.h"

#include <QJSValue>
#include <QJsonDocument>
#include <chrono>

using Reply = TestServer::Reply;

namespace
{
Json profileFixturesJsonOf(const QVariant &value)
{
    // A value from QML may arrive wrapped as a QJSValue; unwrapping it first lets fromVariant see
    // plain maps and lists.
    const QVariant plain
        = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    // Undefined and null both become JSON null, so `serve` with null answers data null.
    if (!plain.isValid() || plain.isNull())
        return nullptr;
    // QJsonDocument holds only objects and arrays: wrap and unwrap.
    const QJsonDocument document = QJsonDocument::fromVariant(QVariantList { plain });
    // Element 0 of the parsed one-element array is the value itself, so scalars such as 42 or "x"
    // also pass through.
    return JsonReader::parse(document.toJson(QJsonDocument::Compact)).at(0);
}
} // namespace

ProfileFixtures::ProfileFixtures(QObject *parent)
    : QObject(parent)
{
}

ProfileFixtures::~ProfileFixtures() = default;

void ProfileFixtures::start()
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    m_context->setToken(QStringLiteral("t-1"));
}

void ProfileFixtures::serve(const QString &method, const QString &path, const QVariant &data, int delayMs)
{
    Reply reply = Reply::data(profileFixturesJsonOf(data));
    reply.after(std::chrono::milliseconds(delayMs));
    // Both the route and every lookup convert the method with toLatin1, so they name it the same
    // way.
    m_context->server.on(method.toLatin1(), path, reply);
}

void ProfileFixtures::fail(const QString &method, const QString &path, int status, const QString &message)
{
    // Every failure carries the code "SERVER_ERROR"; only the status and the message vary.
    m_context->server.on(method.toLatin1(), path, Reply::error(status, QStringLiteral("SERVER_ERROR"), message));
}

int ProfileFixtures::requestCount(const QString &method, const QString &path) const
{
    return int(m_context->server.requests(method.toLatin1(), path).size());
}

QVariant ProfileFixtures::lastBody(const QString &method, const QString &path) const
{
    const auto requests = m_context->server.requests(method.toLatin1(), path);
    if (requests.isEmpty())
        return {};
    // The body is wrapped in a one-element array before parsing, as in profileFixturesJsonOf, so a
    // scalar body still yields a value.
    return QJsonDocument::fromJson(QByteArray::fromStdString(Json::array({ requests.last().json() }).dump()))
        .toVariant()
        .toList()
        .value(0);
}

QString ProfileFixtures::lastQuery(const QString &method, const QString &path) const
{
    const auto requests = m_context->server.requests(method.toLatin1(), path);
    // Returns an empty string when the route was never requested, which looks the same as a
    // request with no query.
    return requests.isEmpty() ? QString() : requests.last().query;
}

void ProfileFixtures::signIn(const QVariant &user, MyUserCubit *cubit)
{
    const User signedIn = User::fromJson(profileFixturesJsonOf(user));
    UserStorageHelper::writeUser(signedIn);
    // With a null cubit only the stored copy changes.
    if (cubit)
        cubit->publish(signedIn);
}
