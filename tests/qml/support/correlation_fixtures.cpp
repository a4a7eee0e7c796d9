/*
 * Serves the similar-chart search for QML view tests. start builds a CorrelationFixture: a
 * signed-in API context plus a second server for the correlation service, whose base URL goes into
 * an environment variable. It registers the company search, daily candles for every instrument and
 * one correlation reply per instrument after the first. holdFirstAnswer sets a flag that the first
 * reply's condition reads, and correlationRequestCount counts POSTs to the service.
 */
#include "correlation_fixtures.h"

#include "support/api_test_context.h"
#include "support/market_replies.h"
#include "support/scoped_environment_variable.h"
#include "support/test_server.h"

using Reply = TestServer::Reply;

namespace
{
// The first entry, AAPL, is the searched symbol; the other ten are the instruments its correlation
// replies cover, in this order.
const QStringList instruments { "AAPL", "TLT", "SPY", "QQQ", "IWM", "DIA", "USO", "GLD", "VIX", "EEM", "EFA" };

// Match `m` of the k-th instrument: its own year and target day, a growth by turns up, down and flat.
Json matchJson(const QString &second, int k, int m)
{
    const std::string year = std::to_string(2010 + m);
    // m runs through 0, 1, 2 in turn, giving 2.5, -1.5 and 0.5. Because the flags test for above 1
    // and below -1, these are bullish, bearish and neither.
    const double growth = m % 3 == 0 ? 2.5 : m % 3 == 1 ? -1.5 : 0.5;
    // For k = 2 and m = 1 the year is 2010 + 1, the target day is 12 and the beta is 0.95 - 0.01 ×
    // 11 = 0.84.
    return { { "symbol", "AAPL" },
        { "second_ticker", second.toStdString() },
        { "start_date", year + "-02-01" },
        { "end_date", year + "-05-01" },
        { "target_date", year + "-06-" + std::to_string(k + 10) },
        { "beta", 0.95 - 0.01 * (k * 5 + m) },
        { "prediction_growth_percent", growth },
        { "prediction_bullish", growth > 1 },
        { "prediction_bearish", growth < -1 } };
}
} // namespace

struct CorrelationFixture {
    ApiTestContext api;
    // Members are built in the order they are declared, so the server exists before the line below
    // reads its base URL.
    TestServer correlation { QStringLiteral("/correlation") };
    ScopedEnvironmentVariable url { "ORVANTIS_CORRELATION_BASE_URL", correlation.baseUrl().toUtf8() };
};

CorrelationFixtures::CorrelationFixtures(QObject *parent)
    : QObject(parent)
{
}

CorrelationFixtures::~CorrelationFixtures() = default;

void CorrelationFixtures::start(const QVariantList &matchesPerInstrument, int firstAnswerDelay)
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<CorrelationFixture>();
    m_context->api.setToken(QStringLiteral("t-1"));
    m_context->api.server.on(
        "GET", "/companies/search", Reply::data(Json::array({ { { "ticker", "AAPL" }, { "name", "Apple Inc." } } })));
    for (const QString &ticker : instruments) {
        const std::string t = ticker.toStdString();
        Json candles = Json::array();
        // Each instrument gets 28 daily candles whose values rise from 11 on day 1 to 38 on day
        // 28; days below 10 get a leading zero.
        for (int day = 1; day <= 28; ++day)
            candles.push_back(
                candleJson(t, "2019-02-" + std::string(day < 10 ? "0" : "") + std::to_string(day), 10 + day));
        m_context->api.server.on("GET", "/market/" + ticker + "/candles", Reply::data(candles));
    }
    QList<Reply> replies;
    // k starts at 1, so AAPL gets no correlation reply. The (k-1)-th count serves the k-th
    // instrument, and past the end of the list value() gives an invalid QVariant whose toInt is 0,
    // so that instrument gets no matches.
    for (int k = 1; k < instruments.size(); ++k) {
        Json betas = Json::array();
        for (int m = 0; m < matchesPerInstrument.value(k - 1).toInt(); ++m)
            betas.push_back(matchJson(instruments[k], k, m));
        replies.append(Reply::json({ { "betas", betas } }));
    }
    // Cleared so that a hold from an earlier test does not carry over.
    m_firstAnswerHeld = false;
    // The condition captures this and reads m_firstAnswerHeld when it is checked, so
    // holdFirstAnswer still has an effect after start. With the default delay of 0 the first
    // answer is not held back.
    replies.first().after(std::chrono::milliseconds(firstAnswerDelay)).once([this] { return !m_firstAnswerHeld; });
    // All the replies go under the one path, so the instruments asked for in turn are answered in
    // list order.
    m_context->correlation.on("POST", "/get_correlation", replies);
}

int CorrelationFixtures::correlationRequestCount() const
{
    // Counts every POST to the correlation service, whichever instrument it asked about.
    return int(m_context->correlation.requests("POST", "/get_correlation").size());
}
