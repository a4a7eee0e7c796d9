/*
 * Scripts the journal's server for view tests. It sets up a signed-in user u1 with a trade log,
 * stats, two trades and a stock profile, plus answers for recording an entry and for closing and
 * deleting trade t-1. start must run first; the serve, fail and once methods then register single
 * routes again, and requestCount and lastBody read what the app sent. Every date comes from the
 * app clock, so records are placed relative to now.
 */
#include "journal_fixtures.h"

#include "app/core/clock.h"
#include "app/utils/user_preference_keys.h"
#include "support/api_test_context.h"

#include <string>
#include <tuple>

using Reply = TestServer::Reply;

namespace
{
Reply journalData(Json payload)
{
    // Journal routes nest the payload one level deeper, as { data: payload }, before handing it to
    // Reply::data.
    return Reply::data(Json { { "data", std::move(payload) } });
}

Json logEntry(const char *id, const char *ticker, const char *action, const DateTime &executedAt)
{
    // Every entry is 10 shares at 182.5, a total of 1825. Only the id, ticker, action and time
    // vary, and the time is sent as UTC ISO text.
    return { { "id", id },
        { "userId", "u1" },
        { "ticker", ticker },
        { "action", action },
        { "quantity", 10 },
        { "price", 182.5 },
        { "totalValue", 1825.0 },
        { "executedAt", executedAt.toUtc().toIso8601String() } };
}

// A 10 wide SPY iron condor's legs, expiring on that day.
Json condorLegs(const std::string &expiration)
{
    Json legs = Json::array();
    // The legs are a long 480 put, a short 490 put, a short 530 call and a long 540 call. These
    // form two 10-point wings whose premiums net 2.45 + 2.2 - 1.1 - 0.75 = 2.8, which is the
    // condor's entry price.
    const std::tuple<const char *, const char *, double, double> shape[] = { { "BUY", "PUT", 480, 1.1 },
        { "SELL", "PUT", 490, 2.45 },
        { "SELL", "CALL", 530, 2.2 },
        { "BUY", "CALL", 540, 0.75 } };
    int number = 0;
    for (const auto &[action, type, strike, premium] : shape)
        legs.push_back({ { "id", "c" + std::to_string(++number) },
            { "action", action },
            { "quantity", 1 },
            { "optionType", type },
            { "strike", strike },
            { "premium", premium },
            { "expiration", expiration } });
    return legs;
}

// The journal's trades: t-1, an open AAPL short put, and t-0, a SPY condor closed a week ago.
Json journalTrades()
{
    const DateTime now = Clock::now();
    // Offsets are in days from now: -5 is five days ago, and 24 is the put's expiry ahead.
    const auto day = [&](int offset) { return now.addDays(offset).toUtc().toIso8601String(); };
    const Json open = { { "id", "t-1" },
        { "createdAt", day(-5) },
        { "updatedAt", day(-5) },
        { "userId", "u1" },
        { "ticker", "AAPL" },
        { "type", "OPTION" },
        { "status", "OPEN" },
        { "privacy", "PRIVATE" },
        { "legs",
            Json::array({ { { "id", "l1" },
                { "action", "SELL" },
                { "quantity", 1 },
                { "optionType", "PUT" },
                { "strike", 175.0 },
                { "premium", 2.35 },
                { "expiration", day(24) } } }) },
        { "entryDate", day(-5) },
        { "entryPrice", 2.35 },
        { "unrealizedPnl", 84.0 },
        { "strategyType", "SHORT_PUT" } };
    const Json closed = { { "id", "t-0" },
        { "createdAt", day(-30) },
        { "updatedAt", day(-7) },
        { "userId", "u1" },
        { "ticker", "SPY" },
        { "type", "MULTI_LEG" },
        { "status", "CLOSED" },
        { "privacy", "PUBLIC" },
        { "legs", condorLegs(day(-2)) },
        { "entryDate", day(-30) },
        { "entryPrice", 2.8 },
        { "exitDate", day(-7) },
        { "exitPrice", 1.2 },
        { "realizedPnl", -35.5 },
        { "strategyType", "SHORT_IRON_CONDOR" } };
    return Json::array({ open, closed });
}

Json closedTrade()
{
    const std::string now = Clock::now().toUtc().toIso8601String();
    // Uses the same id, t-1, as the open put, now closed with every date set to now: entry 2.0,
    // exit 3.0 and no legs.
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

// The record that a POST answers: a buy of NVDA today.
Json recordedEntry()
{
    return logEntry("n1", "NVDA", "buy", Clock::now());
}

// The log of the AAPL buy today and the MSFT sale yesterday.
Json logEntries()
{
    Json today = logEntry("e1", "AAPL", "BUY", Clock::now());
    today["commission"] = 1.5;
    today["notes"] = "Added on the dip";
    return Json::array({ today, logEntry("e2", "MSFT", "sell_to_close", Clock::now().addDays(-1)) });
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
    // The stored user id matches the userId u1 in every served record.
    m_context->environment.prefs().setString(UserPreferenceKeys::userId, QStringLiteral("u1"));
    TestServer &server = m_context->server;
    // serveLog and serveTrades register the default log and trades on the same routes that the
    // other methods register again.
    serveLog();
    server.on("GET", QStringLiteral("/trading/trade-log/stats"), journalData({ { "totalTrades", 2 } }));
    server.on("POST", QStringLiteral("/trading/trade-log"), journalData(recordedEntry()));
    server.on("POST", QStringLiteral("/trades/t-1/close"), journalData(closedTrade()));
    // The delete answer has no data wrapper, unlike the other journal routes.
    server.on("DELETE", QStringLiteral("/trades/t-1"), Reply::data({ { "success", true } }));
    serveTrades();
    server.on("GET",
        QStringLiteral("/companies/AAPL"),
        Reply::data({ { "ticker", "AAPL" }, { "name", "Apple Inc." }, { "currentPrice", 186.4 } }));
}

void JournalFixtures::serveLog()
{
    m_context->server.on("GET", QStringLiteral("/trading/trade-log"), journalData(logEntries()));
}

void JournalFixtures::serveLogWithRecord()
{
    Json log = logEntries();
    // The recorded entry goes first, ahead of today's AAPL entry and yesterday's MSFT sale.
    log.insert(log.begin(), recordedEntry());
    m_context->server.on("GET", QStringLiteral("/trading/trade-log"), journalData(std::move(log)));
}

void JournalFixtures::failLog()
{
    m_context->server.on(
        "GET", QStringLiteral("/trading/trade-log"), Reply::error(500, "INTERNAL", "Journal unavailable"));
}

void JournalFixtures::serveTrades()
{
    m_context->server.on("GET", QStringLiteral("/trades"), journalData(journalTrades()));
}

void JournalFixtures::serveLongJournal(int trades, int entries)
{
    // Copies the open AAPL put, giving each copy an id of t-0, t-1, ... in turn.
    const Json open = journalTrades().front();
    Json tradeList = Json::array();
    for (int i = 0; i < trades; ++i) {
        Json trade = open;
        trade["id"] = "t-" + std::to_string(i);
        tradeList.push_back(std::move(trade));
    }
    Json log = Json::array();
    for (int i = 0; i < entries; ++i)
        log.push_back(logEntry(("e-" + std::to_string(i)).c_str(), "MSFT", "buy", Clock::now().addDays(-i)));
    m_context->server.on("GET", QStringLiteral("/trades"), journalData(std::move(tradeList)));
    m_context->server.on("GET", QStringLiteral("/trading/trade-log"), journalData(std::move(log)));
}

void JournalFixtures::failTrades()
{
    m_context->server.on("GET", QStringLiteral("/trades"), Reply::error(500, "INTERNAL", "Trades unavailable"));
}

void JournalFixtures::refuseCloseOnce()
{
    // Two replies in turn: the first close is refused with a 400, and the next one gets the closed
    // trade.
    m_context->server.on("POST",
        QStringLiteral("/trades/t-1/close"),
        { Reply::error(400, "VALIDATION_ERROR", "exitPrice and exitCommission must be amounts"),
            journalData(closedTrade()) });
}

void JournalFixtures::failDeleteOnce()
{
    // The first delete fails with a 500, and the one after it succeeds.
    m_context->server.on("DELETE",
        QStringLiteral("/trades/t-1"),
        { Reply::error(500, "INTERNAL", "Journal unavailable"), Reply::data({ { "success", true } }) });
}

int JournalFixtures::requestCount(const QString &method, const QString &path) const
{
    // The method is passed as UTF-8 bytes, and the count covers only that method on that exact
    // path.
    return int(m_context->server.requests(method.toUtf8(), path).size());
}

QString JournalFixtures::lastBody(const QString &method, const QString &path) const
{
    const auto requests = m_context->server.requests(method.toUtf8(), path);
    // Empty when the route was never called; otherwise the body of the newest request, as text.
    return requests.isEmpty() ? QString() : QString::fromUtf8(requests.last().body);
}
