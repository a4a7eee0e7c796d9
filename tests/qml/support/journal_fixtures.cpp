#include "journal_fixtures.h"

#include "app/core/clock.h"
#include "app/utils/user_preference_keys.h"
#include "support/api_test_context.h"

using Reply = TestServer::Reply;

namespace
{
Reply nested(Json payload)
{
    return Reply::data(Json { { "data", std::move(payload) } });
}

Json logEntry(const char *id, const char *ticker, const char *action, const DateTime &executedAt)
{
    return { { "id", id },
        { "userId", "u1" },
        { "ticker", ticker },
        { "action", action },
        { "quantity", 10 },
        { "price", 182.5 },
        { "totalValue", 1825.0 },
        { "executedAt", executedAt.toUtc().toIso8601String() } };
}

Json closedTrade()
{
    const std::string now = Clock::now().toUtc().toIso8601String();
    return { { "id", "t-1" },
        { "createdAt", now },
        { "updatedAt", now },
        { "userId", "u1" },
        { "ticker", "AAPL" },
        { "type", "OPTION" },
        { "status", "CLOSED" },
        { "privacy", "PRIVATE" },
        { "legs", Json::array() },
        { "entryDate", now },
        { "entryPrice", 2.0 },
        { "exitDate", now },
        { "exitPrice", 3.0 } };
}
} // namespace

JournalFixtures::JournalFixtures(QObject *parent)
    : QObject(parent)
{
}

JournalFixtures::~JournalFixtures() = default;

void JournalFixtures::start()
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    m_context->setToken(QStringLiteral("t-1"));
    m_context->environment.prefs().setString(UserPreferenceKeys::userId, QStringLiteral("u1"));
    TestServer &server = m_context->server;
    serveLog();
    server.on("GET", QStringLiteral("/trading/trade-log/stats"), nested({ { "totalTrades", 2 } }));
    Json created = logEntry("n1", "NVDA", "buy", Clock::now());
    server.on("POST", QStringLiteral("/trading/trade-log"), nested(created));
    server.on("POST", QStringLiteral("/trades/t-1/close"), nested(closedTrade()));
    server.on("DELETE", QStringLiteral("/trades/t-1"), Reply::data({ { "success", true } }));
    server.on("GET",
        QStringLiteral("/companies/AAPL"),
        Reply::data({ { "ticker", "AAPL" }, { "name", "Apple Inc." }, { "currentPrice", 186.4 } }));
}

void JournalFixtures::serveLog()
{
    Json today = logEntry("e1", "AAPL", "BUY", Clock::now());
    today["commission"] = 1.5;
    today["notes"] = "Added on the dip";
    const Json yesterday = logEntry("e2", "MSFT", "sell_to_close", Clock::now().addDays(-1));
    m_context->server.on("GET", QStringLiteral("/trading/trade-log"), nested(Json::array({ today, yesterday })));
}

void JournalFixtures::failLog()
{
    m_context->server.on(
        "GET", QStringLiteral("/trading/trade-log"), Reply::error(500, "INTERNAL", "Journal unavailable"));
}

void JournalFixtures::refuseCloseOnce()
{
    m_context->server.on("POST",
        QStringLiteral("/trades/t-1/close"),
        { Reply::error(400, "VALIDATION_ERROR", "exitPrice and exitCommission must be amounts"),
            nested(closedTrade()) });
}

int JournalFixtures::requestCount(const QString &method, const QString &path) const
{
    return int(m_context->server.requests(method.toUtf8(), path).size());
}

QString JournalFixtures::lastBody(const QString &method, const QString &path) const
{
    const auto requests = m_context->server.requests(method.toUtf8(), path);
    return requests.isEmpty() ? QString() : QString::fromUtf8(requests.last().body);
}
