/*
 * Drives the demo server over raw TCP sockets with malformed, pipelined, out-of-range and many
 * simultaneous requests. It checks that each request gets an HTTP answer and that the server still
 * serves afterwards. exchangeAll opens one socket per request and writes the request once
 * connected. It appends everything it reads into that request's slot and runs a local event loop
 * until every socket has disconnected or the time limit fires. exchange and get are thin wrappers
 * for a single request and for a GET with a chosen Connection header.
 */
#include "tools/demo_server/demo_server.h"

#include "app/services/api/api_client.h"
#include "support/await_api_exception.h"
#include "tools/demo_fixture.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
// Sends each text on a connection of its own, all at once, and gathers what comes back on each until
// the server closes it (or the limit strikes).
std::vector<QByteArray> exchangeAll(quint16 port, const std::vector<QByteArray> &requests, int limitMs = 120'000)
{
    // The answers vector is sized up front, so each socket's readyRead handler appends to its own
    // slot by index.
    std::vector<QByteArray> answers(requests.size());
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    QEventLoop loop;
    // This counts the sockets still open. The disconnected handler quits the loop when the count
    // reaches zero, so the loop ends as soon as the server has closed every connection.
    size_t open = requests.size();
    for (size_t i = 0; i < requests.size(); ++i) {
        auto &socket = sockets.emplace_back(std::make_unique<QTcpSocket>());
        QTcpSocket *s = socket.get();
        // The request is written from the connected signal, after the TCP connection exists,
        // rather than right after connectToHost.
        QObject::connect(s, &QTcpSocket::connected, s, [s, &requests, i] { s->write(requests[i]); });
        QObject::connect(s, &QTcpSocket::readyRead, s, [s, &answers, i] { answers[i] += s->readAll(); });
        QObject::connect(s, &QTcpSocket::disconnected, s, [&open, &loop] {
            if (--open == 0)
                loop.quit();
        });
        s->connectToHost(QHostAddress::LocalHost, port);
    }
    // The single-shot timer bounds the wait. If a connection is never closed, the loop still ends
    // after limitMs, and that slot keeps whatever arrived, possibly nothing.
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return answers;
}

QByteArray exchange(quint16 port, const QByteArray &request)
{
    // A single request gets a 30-second limit instead of the two-minute default.
    return exchangeAll(port, { request }, 30'000).front();
}

QByteArray get(const QByteArray &path, const QByteArray &connection = "close")
{
    // Connection defaults to close, so the server ends the connection after answering and
    // exchangeAll can return without waiting for its timer.
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: " + connection + "\r\n\r\n";
}
} // namespace

// Requests that cannot be read are answered with a status and the server's error envelope, and the
// connection is closed; they once got no answer at all.
TEST(DemoServerHostile, MalformedRequestsAreAnsweredAndClosed)
{
    DemoFixture demo;
    const QByteArray post = "POST /api/v2/auth/phone-login HTTP/1.1\r\nHost: a\r\n";
    struct Case {
        QByteArray request;
        QByteArray status;
    };
    // Each case pairs an unacceptable request with the status it must draw: 400 for unreadable
    // lines, headers or lengths, and 505 for an unsupported version. The rest draw 413 for a
    // declared body that is too large, 501 for chunked bodies and 431 for an oversized header.
    const Case cases[] = {
        { "GARBAGE\r\n\r\n", "400" },
        { "GET /api/v2/app/version HTTP/1.1\r\n\r\n", "400" }, // no Host
        { "GET api/v2/app/version HTTP/1.1\r\nHost: a\r\n\r\n", "400" },
        { "get /api/v2/app/version HTTP/1.1\r\nHost: a\r\n\r\n", "400" },
        { "GET /api/v2/app/version HTTP/2.0\r\nHost: a\r\n\r\n", "505" },
        { "GET /api/v2/app/version HTTP/1.1\r\nHost: a\r\n folded\r\n\r\n", "400" },
        { "GET /api/v2/app/version HTTP/1.1\r\nHost a\r\n\r\n", "400" },
        { post + "Content-Length: 12x\r\n\r\n", "400" },
        { post + "Content-Length: -1\r\n\r\n", "400" },
        { post + "Content-Length: 99999999999999999999999999\r\n\r\n", "400" },
        { post + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n", "400" },
        { post + "Content-Length: 104857600\r\n\r\n", "413" }, // refused before the body is read
        { post + "Transfer-Encoding: chunked\r\n\r\n", "501" },
        { "GET /api/v2/app/version HTTP/1.1\r\nHost: a\r\nX-Long: " + QByteArray(100'000, 'x') + "\r\n\r\n", "431" },
    };
    // Each case goes on a connection of its own, so one refusal cannot affect the next.
    for (const Case &c : cases) {
        const QByteArray answer = exchange(demo.server.serverPort(), c.request);
        // Only the first 80 bytes of the request and the answer go into a failure message, which
        // keeps the 100,000-byte header case readable.
        EXPECT_TRUE(answer.startsWith(QByteArray("HTTP/1.1 " + c.status + ' ')))
            << c.request.left(80).toStdString() << " -> " << answer.left(80).toStdString();
        EXPECT_TRUE(answer.contains("Connection: close\r\n"));
        // The refusal must also carry the JSON error envelope with success set to false.
        EXPECT_TRUE(answer.contains(R"("success":false)"));
    }
    // The server still serves.
    EXPECT_TRUE(exchange(demo.server.serverPort(), get("/api/v2/app/version")).startsWith("HTTP/1.1 200 OK\r\n"));
}

TEST(DemoServerHostile, AKeptConnectionIsAnsweredInTheOrderOfItsRequests)
{
    DemoFixture demo;
    // Three requests are pipelined on one connection. The first two keep it alive and the last
    // asks to close, so the server closes it after the third answer.
    const QByteArray answer = exchange(demo.server.serverPort(),
        get("/api/v2/market/AAPL/quote", "keep-alive") + get("/api/v2/no/such/route", "keep-alive")
            + get("/api/v2/app/version"));
    // indexOf finds the first 200 and lastIndexOf the last, so quote and version are the two 200
    // answers. Requiring the order quote, 404, version shows the answers came back in request
    // order.
    const qsizetype quote = answer.indexOf("HTTP/1.1 200"), missing = answer.indexOf("HTTP/1.1 404"),
                    version = answer.lastIndexOf("HTTP/1.1 200");
    EXPECT_EQ(quote, 0);
    EXPECT_GT(missing, quote);
    EXPECT_GT(version, missing);
}

TEST(DemoServerHostile, NumbersInQueriesAreChecked)
{
    DemoFixture demo;
    // Every period here must be refused. They are a value at the signed 64-bit maximum, a 20-digit
    // number, 36501 days, a negative count and an unknown unit.
    for (const char *period : { "9223372036854775807y", "99999999999999999999d", "36501d", "-5d", "5x" }) {
        const ApiException error = awaitApiException(ApiClient::instance().get(
            QStringLiteral("/market/AAPL/candles"),
            [](const Json &data) { return data; },
            Json { { "period", period } }));
        EXPECT_EQ(error.toString(), "ApiException: [VALIDATION_ERROR] Invalid date range (HTTP 400)") << period;
    }
    // A valid two-week period must still return candles, so the checks above reject only bad
    // numbers.
    const Json candles = awaitTask(ApiClient::instance().get(
        QStringLiteral("/market/AAPL/candles"), [](const Json &data) { return data; }, Json { { "period", "2w" } }));
    EXPECT_FALSE(candles.empty());
}

// Heavy answers were once made one at a time: of 200 requests sent together, 25 had no answer after two
// minutes. A pool of workers now makes them side by side.
TEST(DemoServerHostile, AnswersTwoHundredHeavyRequestsSentTogether)
{
    DemoFixture demo;
    // The four routes rotate by i % 4, so the 200 requests hold 50 of each.
    const QByteArray heavy[] = { "/api/v2/options/chains/AAPL",
        "/api/v2/market/MSFT/candles?period=max",
        "/api/v2/companies/NVDA",
        "/api/v2/market/indices" };
    std::vector<QByteArray> requests;
    for (int i = 0; i < 200; ++i)
        requests.push_back(get(heavy[i % 4]));
    // exchangeAll's default limit of 120,000 ms applies here.
    const std::vector<QByteArray> answers = exchangeAll(demo.server.serverPort(), requests);
    int answered = 0;
    for (const QByteArray &answer : answers)
        answered += answer.startsWith("HTTP/1.1 200 OK\r\n") ? 1 : 0;
    EXPECT_EQ(answered, 200);
}
