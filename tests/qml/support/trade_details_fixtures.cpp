/*
 * Scripts a loopback test server with the answers the trade details screen asks for and lets QML
 * tests read back what was sent. start() must run before the other instance methods, since each of
 * them uses m_context, which start() creates. The shared iron condor comes from one helper, so
 * start() and delaySharedTrade() register the same record on the same path, the latter only adding
 * a delay. requestCount() and lastBody() both read the server's recorded requests for one method
 * and path.
 */
#include "trade_details_fixtures.h"

#include "support/api_test_context.h"
#include "support/journal_replies.h"

#include <QClipboard>
#include <QGuiApplication>

using Reply = TestServer::Reply;
using JournalReplies::nested;

namespace
{
// Built fresh on each call; the id matches the last path segment that start() and
// delaySharedTrade() register under /trading/shared-trades.
Json sharedCondor()
{
    return Json { { "id", "share-spy-condor" },
        { "createdAt", "2024-03-01T12:00:00.000Z" },
        { "updatedAt", "2024-03-01T12:00:00.000Z" },
        { "userId", "ava" },
        { "ticker", "SPY" },
        { "strategy", "iron_condor" },
        { "tradeData",
            { { "price", 2.8 }, { "maxProfit", 2.8 }, { "maxLoss", 7.2 }, { "probabilityOfProfit", 63.9 } } },
        { "isPublic", true } };
}
} // namespace

TradeDetailsFixtures::TradeDetailsFixtures(QObject *parent)
    : QObject(parent)
{
}

TradeDetailsFixtures::~TradeDetailsFixtures() = default;

void TradeDetailsFixtures::start()
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    m_context->setToken(QStringLiteral("t-1"));
    TestServer &server = m_context->server;
    server.on("GET", QStringLiteral("/trading/strategy-filters"), Reply::data(Json::array()));
    // The journal paths here go through nested() rather than Reply::data, as the filter sets and
    // company record do.
    server.on("GET", QStringLiteral("/trades"), nested(Json::array()));
    server.on("GET",
        QStringLiteral("/companies/AAPL"),
        Reply::data({ { "ticker", "AAPL" },
            { "name", "Apple Inc." },
            { "currentPrice", 190.5 },
            { "changePercent", 1.2 },
            { "sector", "Technology" },
            { "industry", "Consumer Electronics" } }));
    server.on("GET", QStringLiteral("/trading/shared-trades/share-spy-condor"), nested(sharedCondor()));
    // Any POST to the trade log gets this one record back whatever its body, so a test checks what
    // was sent through lastBody().
    server.on("POST",
        QStringLiteral("/trading/trade-log"),
        nested({ { "id", "l1" },
            { "userId", "u-1" },
            { "ticker", "AAPL" },
            { "action", "sell_to_open" },
            { "quantity", 1 } }));
}

void TradeDetailsFixtures::delaySharedTrade(int milliseconds)
{
    // Needs start() first, since m_context is used without a check.
    m_context->server.on("GET",
        QStringLiteral("/trading/shared-trades/share-spy-condor"),
        nested(sharedCondor()).after(std::chrono::milliseconds(milliseconds)));
}

int TradeDetailsFixtures::requestCount(const QString &method, const QString &path) const
{
    // The method is passed as UTF-8 bytes to match requests(), and the count is narrowed to int
    // for QML.
    return int(m_context->server.requests(method.toUtf8(), path).size());
}

QString TradeDetailsFixtures::lastBody(const QString &method, const QString &path) const
{
    const auto requests = m_context->server.requests(method.toUtf8(), path);
    // With no recorded request this returns a null QString; otherwise it returns the newest
    // request's body, decoded as UTF-8.
    return requests.isEmpty() ? QString() : QString::fromUtf8(requests.last().body);
}

QString TradeDetailsFixtures::clipboardText()
{
    // Reads the application clipboard so a test can check what a copy action put there; it needs a
    // QGuiApplication to exist.
    return QGuiApplication::clipboard()->text();
}
