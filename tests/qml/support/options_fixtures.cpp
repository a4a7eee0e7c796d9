/*
 * Scripts the option search's test server and pins the clock for QML view tests. `start` tears
 * down the previous context and clock, then builds a new pinned clock and a context signed in with
 * token "t-1". It then serves the profile, an open market and one chain per listed ticker. The
 * other methods register routes on that same server, so `start` must run before them;
 * `setExemptUserIds` only sets an environment variable. Every ticker in `chainTickers` gets the
 * same chain JSON and differs only in its delay.
 */
#include "options_fixtures.h"

#include "support/api_test_context.h"
#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"

#include <QVariantMap>

using namespace StrategyFixtures;
using Reply = TestServer::Reply;

namespace
{
// Short puts that the relaxed margin filter keeps five of (all OK); with calls, two long calls that are
// not OK.
Json searchableChain(bool withCalls)
{
    // Builds 31 puts with strikes 60 to 90. The third and fourth values are strike/40 and 0.1
    // above it, so strike 80 gives 2.0 and 2.1. The last value runs from -0.2 at 60 to -0.25 at
    // 90.
    std::vector<Option> options;
    for (int strike = 60; strike <= 90; ++strike)
        options.push_back(
            option({ "put", double(strike), strike / 40.0, strike / 40.0 + 0.1, -0.2 - (strike - 60) / 600.0 },
                expirationIn(40)));
    if (withCalls) {
        options.push_back(option({ "call", 110, 2.95, 3.05, 0.22 }, expirationIn(40)));
        options.push_back(option({ "call", 112, 2.45, 2.55, 0.21 }, expirationIn(40)));
    }
    return chainJson(options);
}

Json filterRecord(const QString &kind)
{
    // The filter's id is "f-" plus the kind, for example "f-SHORT_PUT", and every record has a 5
    // minimum margin-to-return percentage.
    return { { "id", "f-" + kind.toStdString() },
        { "userId", "u1" },
        { "strategyType", kind.toStdString() },
        { "enabled", true },
        { "minMarginToReturnPercentage", 5 } };
}
} // namespace

OptionsFixtures::OptionsFixtures(QObject *parent)
    : QObject(parent)
{
}

OptionsFixtures::~OptionsFixtures() = default;

void OptionsFixtures::start(const QStringList &tickers,
    const QStringList &chainTickers,
    int chainDelayMs,
    bool withCalls,
    int otherChainDelayMs)
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    // The clock is released after the context and before a new one is pinned, so no two
    // PinnedClocks are alive at once.
    m_clock.reset();
    // Clears any exemption an earlier test set through `setExemptUserIds`, because the environment
    // variable outlives the context.
    qunsetenv("ORVANTIS_MARKET_HOURS_EXEMPT_USER_IDS");
    m_clock = std::make_unique<PinnedClock>(now());
    m_context = std::make_unique<ApiTestContext>();
    m_context->setToken(QStringLiteral("t-1"));
    // Only SHORT_PUT and LONG_CALL are enabled here; a test that needs other kinds calls
    // `serveProfile` again.
    serveProfile(tickers, { QStringLiteral("SHORT_PUT"), QStringLiteral("LONG_CALL") });
    serveMarketStatus({ { QStringLiteral("isOpen"), true } });
    const Json chain = searchableChain(withCalls);
    for (const QString &ticker : chainTickers) {
        Reply reply = Reply::data(chain);
        // Only AAPL takes `chainDelayMs` and every other ticker takes `otherChainDelayMs`. For
        // example, chainTickers ["AAPL","MSFT"] with 500 and 0 delays AAPL by 500 ms and MSFT by
        // none.
        reply.after(std::chrono::milliseconds(ticker == QLatin1String("AAPL") ? chainDelayMs : otherChainDelayMs));
        m_context->server.on("GET", QStringLiteral("/options/chains/") + ticker, reply);
    }
}

void OptionsFixtures::serveProfile(const QStringList &tickers, const QStringList &enabledKinds)
{
    // Each kind appears twice: as enabled in the profile's strategyFilters object, and as a record
    // at /trading/strategy-filters. A duplicate kind reuses the same key but adds a second record.
    Json watchlist = Json::array();
    for (const QString &ticker : tickers)
        watchlist.push_back(ticker.toStdString());
    Json kinds = Json::object();
    Json filters = Json::array();
    for (const QString &kind : enabledKinds) {
        kinds[kind.toStdString()] = { { "enabled", true } };
        filters.push_back(filterRecord(kind));
    }
    m_context->server.on("GET",
        QStringLiteral("/users/profile"),
        Reply::data({ { "id", "u1" }, { "watchlist", watchlist }, { "strategyFilters", kinds } }));
    m_context->server.on("GET", QStringLiteral("/trading/strategy-filters"), Reply::data(filters));
}

void OptionsFixtures::failProfile(const QString &message)
{
    m_context->server.on("GET", QStringLiteral("/users/profile"), Reply::error(500, "INTERNAL", message));
}

void OptionsFixtures::serveMarketStatus(const QVariantMap &data)
{
    Json status = Json::object();
    // Each value is coerced with QVariant::toBool. An empty map serves an empty object.
    for (auto it = data.begin(); it != data.end(); ++it)
        status[it.key().toStdString()] = it.value().toBool();
    m_context->server.on("GET", QStringLiteral("/market/status"), Reply::data(status));
}

void OptionsFixtures::setExemptUserIds(const QString &ids)
{
    // The variable stays set for this process until the next `start` clears it.
    qputenv("ORVANTIS_MARKET_HOURS_EXEMPT_USER_IDS", ids.toUtf8());
}

int OptionsFixtures::requestCount(const QString &method, const QString &path) const
{
    // The method is converted to UTF-8 bytes before it is looked up on the server.
    return int(m_context->server.requests(method.toUtf8(), path).size());
}
