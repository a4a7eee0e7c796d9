/*
 * Scripts the routes that the strategy screens read and save: the profile's chosen strategies, an
 * empty trade list, and one SHORT_PUT filter set answered by both its GET and its PUT. `start`
 * replaces the previous context and must run before the members that use it. `failSaves` turns the
 * strategies PUT into a 500. `bareDefinition` builds a StrategyDefinition for QML with only its id
 * set.
 */
#include "strategy_screens_fixtures.h"

#include "app/models/trading/strategy/strategy_definition_model.h"
#include "support/api_test_context.h"

using Reply = TestServer::Reply;

StrategyScreensFixtures::StrategyScreensFixtures(QObject *parent)
    : QObject(parent)
{
}

StrategyScreensFixtures::~StrategyScreensFixtures() = default;

void StrategyScreensFixtures::start()
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    m_context->setToken(QStringLiteral("t-1"));
    TestServer &server = m_context->server;
    // The GET reports SHORT_PUT as chosen, while the PUT answers an empty list whatever was sent.
    server.on("GET", QStringLiteral("/users/profile/strategies"), Reply::data({ { "strategies", { "SHORT_PUT" } } }));
    server.on("PUT", QStringLiteral("/users/profile/strategies"), Reply::data({ { "strategies", Json::array() } }));
    server.on("GET", QStringLiteral("/trades"), Reply::data({ { "data", Json::array() } }));
    const Json set = { { "id", "f-1" },
        { "strategyType", "SHORT_PUT" },
        { "enabled", true },
        { "minDelta", 0.25 },
        { "maxDeltaPut", 0.45 } };
    server.on("GET", QStringLiteral("/trading/strategy-filters/SHORT_PUT"), Reply::data(set));
    // The PUT answer nests the same set under "data", while the GET serves the set directly.
    server.on("PUT", QStringLiteral("/trading/strategy-filters/SHORT_PUT"), Reply::data({ { "data", set } }));
}

void StrategyScreensFixtures::failSaves()
{
    // Only the strategies PUT fails; the filter PUT still succeeds.
    m_context->server.on(
        "PUT", QStringLiteral("/users/profile/strategies"), Reply::error(500, "INTERNAL", "Database unavailable"));
}

int StrategyScreensFixtures::requestCount(const QString &method, const QString &path) const
{
    return int(m_context->server.requests(method.toUtf8(), path).size());
}

QString StrategyScreensFixtures::lastBody(const QString &method, const QString &path) const
{
    const auto requests = m_context->server.requests(method.toUtf8(), path);
    // Returns the raw body as UTF-8 text, or empty when there was no request.
    return requests.isEmpty() ? QString() : QString::fromUtf8(requests.last().body);
}

QVariant StrategyScreensFixtures::bareDefinition(const QString &id)
{
    StrategyDefinition definition;
    definition.id = id;
    // Wrapped in a QVariant so that QML receives it as a value.
    return QVariant::fromValue(definition);
}
