/*
 * Builds a small scripted market for home-screen view tests. start replaces the context and signs
 * in with a token. It then registers the indices, three fund candle series, the user's profile,
 * movers, sectors, indicator lists and breadth, and finally a candle series for each ticker listed
 * in the movers and indicators. serve and fail swap single answers afterwards and need start to
 * have run; requestCount reports what was asked. The anonymous helpers turn QML values into JSON
 * and generate the candles and stock lists.
 */
#include "home_fixtures.h"

#include "app/core/clock.h"
#include "app/core/json_reader.h"
#include "support/api_test_context.h"
#include "support/market_replies.h"

#include "app/widgets/charts/core/chart_colors.h"

#include <QDate>
#include <QDateTime>
#include <QJSValue>
#include <QJsonDocument>
#include <chrono>

using Reply = TestServer::Reply;

namespace
{
Json jsonOf(const QVariant &value)
{
    // Values from QML may arrive as a QJSValue, so they are turned into plain variants first. An
    // invalid or null value becomes JSON null.
    const QVariant plain
        = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    if (!plain.isValid() || plain.isNull())
        return nullptr;
    // QJsonDocument holds only objects and arrays: wrap and unwrap.
    const QJsonDocument document = QJsonDocument::fromVariant(QVariantList { plain });
    // The value goes into the document as a one-element list, is serialised and parsed back, and
    // element 0 is taken.
    return JsonReader::parse(document.toJson(QJsonDocument::Compact)).at(0);
}

// `days` weekday candles up to today, newest first as the server sends them, the close rising by `step`.
Json candles(const std::string &ticker, int days, double firstClose, double step)
{
    Json list = Json::array();
    // Starts from today's UTC date as given by the app clock.
    QDate day = QDateTime::fromMSecsSinceEpoch(Clock::now().millisecondsSinceEpoch(), Qt::UTC).date();
    // The newest close is the extreme one. SPY, with 40 days from 480 by 1.5, starts at 540 and
    // reaches 481.5 on the oldest day. QQQ's step of -0.5 gives a newest close of 400.
    double close = firstClose + step * days;
    while (int(list.size()) < days) {
        // Saturdays and Sundays are skipped, so 40 candles cover about eight calendar weeks.
        if (day.dayOfWeek() <= 5) {
            Json candle = candleJson(ticker, day.toString(Qt::ISODate).toStdString(), close);
            // The change is step over that day's close, e.g. 1.5 / 540 * 100 ≈ 0.28 for SPY's
            // newest candle.
            candle["changePercent"] = step / close * 100;
            list.push_back(std::move(candle));
            close -= step;
        }
        day = day.addDays(-1);
    }
    return list;
}

Json stockList(const std::string &first, int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        // The first ticker stands alone and the rest get a number appended: AAPL, AAPL1, ...
        // AAPL11 for twelve. Price and RSI rise by one per item, and changePercent falls by one.
        const std::string ticker = i == 0 ? first : first + std::to_string(i);
        list.push_back({ { "ticker", ticker },
            { "price", 100 + i },
            { "rsi", 20 + i },
            { "changePercent", 3.5 - i },
            { "return52Week", 12.5 },
            { "volume", 2500000 },
            { "volumeRatio", 3.14 },
            { "percentFromMA50", -2.5 },
            { "percentFromMA200", 4 } });
    }
    return list;
}
} // namespace

HomeFixtures::HomeFixtures(QObject *parent)
    : QObject(parent)
{
}

HomeFixtures::~HomeFixtures() = default;

void HomeFixtures::start()
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ApiTestContext>();
    m_context->setToken(QStringLiteral("t-1"));
    TestServer &server = m_context->server;
    server.on("GET", "/market/indices", Reply::data({ { "SPY", { { "price", 512.3 } } } }));
    server.on("GET", "/market/SPY/candles", Reply::data(candles("SPY", 40, 480, 1.5)));
    server.on("GET", "/market/QQQ/candles", Reply::data(candles("QQQ", 40, 420, -0.5)));
    server.on("GET", "/market/IWM/candles", Reply::data(candles("IWM", 40, 200, 0.25)));
    server.on("GET", "/users/profile", Reply::data({ { "id", "u1" }, { "email", "ann@example.com" } }));
    const Json movers = {
        { "gainers", stockList("AAPL", 12) }, { "losers", stockList("INTC", 3) }, { "mostActive", stockList("TSLA", 2) }
    };
    server.on("GET", "/market/movers", Reply::data(movers));
    Json tech = { { "name", "Technology" },
        { "companies",
            Json::array({ { { "name", "AAPL" }, { "value", 3000 }, { "secondary_value", 1.2 } },
                { { "name", "MSFT" }, { "value", 2800 }, { "secondary_value", -0.4 } } }) } };
    Json energy = { { "name", "Energy" },
        { "companies", Json::array({ { { "name", "XOM" }, { "value", 450 }, { "secondary_value", 2.1 } } }) } };
    server.on("GET", "/market/sectors", Reply::data(Json::array({ tech, energy })));
    Json indicators = Json::object();
    for (const char *key : { "overbought",
             "oversold",
             "newHighs",
             "newLows",
             "volumeSpikes",
             "lowVolume",
             "nearSMA50Above",
             "nearSMA50Below",
             "nearSMA200Above",
             "nearSMA200Below" })
        indicators[key] = stockList(std::string(key).substr(0, 3) == "nea" ? "MSFT" : "NVDA", 3);
    // Overwrites the MSFT list that the loop set with two AMZN items.
    indicators["nearSMA200Below"] = stockList("AMZN", 2);
    server.on("GET", "/market/indicators", Reply::data(indicators));
    server.on("GET", "/market/breadth", Reply::data({ { "advances", 310 }, { "declines", 190 } }));
    // A month for every listed stock's mini graph.
    for (const Json *lists : std::initializer_list<const Json *> { &movers, &indicators }) {
        // A ticker that appears in several lists is registered again with the same candles: 20
        // weekdays closing from 101 up to 120.
        for (const auto &[name, list] : lists->items()) {
            for (const Json &item : list) {
                const std::string ticker = item["ticker"].get<std::string>();
                server.on("GET",
                    QStringLiteral("/market/%1/candles").arg(QString::fromStdString(ticker)),
                    Reply::data(candles(ticker, 20, 100, 1)));
            }
        }
    }
}

void HomeFixtures::serve(const QString &path, const QVariant &data, int delayMs)
{
    Reply reply = Reply::data(jsonOf(data));
    reply.after(std::chrono::milliseconds(delayMs));
    m_context->server.on("GET", path, reply);
}

void HomeFixtures::fail(const QString &path, int status, const QString &message)
{
    // Every failure carries the SERVER_ERROR code; only the status and the message vary.
    m_context->server.on("GET", path, Reply::error(status, QStringLiteral("SERVER_ERROR"), message));
}

int HomeFixtures::requestCount(const QString &path) const
{
    // Counts only GET requests to that exact path.
    return int(m_context->server.requests("GET", path).size());
}

QVariantList HomeFixtures::stocks(const QString &first, int count) const
{
    // Converts through JSON text so that QML receives plain maps and lists.
    return QJsonDocument::fromJson(QByteArray::fromStdString(stockList(first.toStdString(), count).dump()))
        .toVariant()
        .toList();
}

QColor HomeFixtures::lossColor() const
{
    return ChartColors::red;
}
