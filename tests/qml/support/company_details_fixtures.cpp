/*
 * Serves the company details screen for QML view tests and records analytics events. start
 * replaces the context and the event recorder and registers ACME's replies. serveProfile adds the
 * profile reply. requestCount and trackedEvents read back what happened. Every method except the
 * constructor and destructor needs start first.
 */
#include "company_details_fixtures.h"

#include "features/company/company_details/balance_sheet_fixtures.h"
#include "support/api_test_context.h"
#include "support/market_replies.h"
#include "support/tracked_events.h"

using Reply = TestServer::Reply;

CompanyDetailsFixtures::CompanyDetailsFixtures(QObject *parent)
    : QObject(parent)
{
}

CompanyDetailsFixtures::~CompanyDetailsFixtures() = default;

void CompanyDetailsFixtures::start()
{
    // The old recorder and context are both released before new ones are made, so old and new
    // never overlap.
    m_events.reset();
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    m_events = std::make_unique<TrackedEvents>();
    m_context->setToken(QStringLiteral("t-1"));
    TestServer &server = m_context->server;
    server.on("GET", QStringLiteral("/users/profile"), Reply::data({ { "id", "u1" }, { "watchlist", Json::array() } }));
    server.on("POST", QStringLiteral("/users/me/watchlist"), Reply::data({ { "watchlist", Json::array({ "ACME" }) } }));
    // The quote has only a change percentage and no price field.
    server.on("GET", QStringLiteral("/market/ACME/quote"), Reply::data({ { "changePercent", 0.4 } }));
    server.on("GET",
        QStringLiteral("/market/ACME/candles"),
        Reply::data(Json::array({ candleJson("ACME", "2026-12-11T00:00:00.000Z", 41.0) })));
    server.on("GET", QStringLiteral("/companies/ACME/peers"), Reply::data(Json::array()));
    server.on("GET",
        QStringLiteral("/financial/ACME/balance-sheet"),
        Reply::data(Json::array({ BalanceSheetFixtures::sheetJson(2024, { { "totalEquity", 5.0e9 } }) })));
}

void CompanyDetailsFixtures::serveProfile(const QString &description)
{
    Json profile { { "ticker", "ACME" }, { "name", "Acme Corporation" } };
    // An empty description leaves the key out of the profile instead of sending an empty string.
    if (!description.isEmpty())
        profile["description"] = description.toStdString();
    m_context->server.on("GET", QStringLiteral("/companies/ACME"), Reply::data(profile));
}

int CompanyDetailsFixtures::requestCount(const QString &method, const QString &path) const
{
    // HTTP methods are plain ASCII, so converting with toLatin1 gives the same bytes as toUtf8.
    return int(m_context->server.requests(method.toLatin1(), path).size());
}

QVariantList CompanyDetailsFixtures::trackedEvents() const
{
    QVariantList events;
    for (const auto &[event, properties] : m_events->all())
        events.append(QVariantMap { { QStringLiteral("event"), event }, { QStringLiteral("properties"), properties } });
    return events;
}
