#pragma once

#include "app/core/json.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QSslCertificate;
class QSslKey;
class QTcpSocket;

// A real HTTP server on 127.0.0.1 (port 0) that tests script per request. Routes are a method and a
// path below the prefix ("/api/v2", like the product's server); each route answers with its scripted
// replies in turn, the last one repeating. Every request is recorded with its headers in the order
// sent and its body. A request without a route gets 404 with an error envelope. Each answer closes
// its connection.
//
//     TestServer server;
//     server.on("GET", "/companies/AAPL", TestServer::Reply::data({{"ticker", "AAPL"}}));
//     ... point the client at server.baseUrl() (ApiTestContext does) and call it ...
//     EXPECT_EQ(server.requests("GET", "/companies/AAPL").size(), 1);
class TestServer : public QAbstractHttpServer
{
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json; charset=utf-8"; // empty: no Content-Type header
        std::chrono::milliseconds delay { 0 }; // before anything is written
        int bodyPieces = 1; // the body in this many writes...
        std::chrono::milliseconds pieceInterval { 0 }; // ...this far apart
        bool drop = false; // close the connection without answering (after the delay)
        QList<QPair<QByteArray, QByteArray>> headers; // further headers ("Location", ...)
        QList<QByteArray> chunks; // a chunked body in these chunks (bodyPieces then counts nothing)
        bool endless = false; // the chunked body never ends: the connection stays open
        qsizetype cutAfter = -1; // when not negative: the connection closes after this many bytes of the body
        bool atOnce = false; // everything in one write, the close right after it
        std::optional<QByteArray> raw; // these bytes alone are the answer, head included, then the close
        std::function<bool()> ready; // when set: nothing is written before it holds (then the delay runs)

        // {"success": true, "data": data}
        static Reply data(const Json &data, int status = 200);
        // {"success": false, "error": {"code": code, "message": message}}
        static Reply error(int status, const QString &code, const QString &message);
        static Reply json(const Json &body, int status = 200);
        static Reply text(int status, QByteArray body, QByteArray contentType = "text/plain");
        static Reply dropped();
        // Bytes written as they are in place of an HTTP answer, as from a server that speaks no HTTP.
        static Reply rawBytes(QByteArray bytes);
        // A body with chunked transfer encoding, the chunks `interval` apart.
        static Reply chunked(int status, QList<QByteArray> chunks, std::chrono::milliseconds interval);

        Reply &after(std::chrono::milliseconds wait);
        // Holds the answer until `ready` holds, as the event loop runs: for answers that must come after
        // something else has happened. `ready` is asked while the answer waits, so what it reads must live
        // as long as the connection.
        Reply &once(std::function<bool()> ready);
        Reply &withHeader(const QByteArray &name, const QByteArray &value);
        Reply &trickled(int pieces, std::chrono::milliseconds interval);
        // The chunked body stops after its chunks without its last one, the connection left open.
        Reply &withoutEnd();
        // The whole body is announced (its length, or its chunks), but the connection closes after its first
        // `bytes`: of a chunked body, bytes of its chunks' data, so that a cut at a chunk's end leaves out the
        // chunks after it and the last one, and a cut inside a chunk leaves it short of its size.
        Reply &cutOff(qsizetype bytes);
        // The body goes out chunked, without a length, in chunks of `bytes` (the last one may be shorter).
        Reply &inChunks(qsizetype bytes);
        // The head and the whole body (chunks, or its cut part) go out in one write, as from a server that had
        // the answer ready, and the connection closes right after it.
        Reply &inOneWrite();
    };

    struct Request {
        QByteArray method;
        QString path; // below the prefix, percent-encoded as sent
        QString query; // percent-encoded as sent, without "?"
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(const QByteArray &name) const; // empty when absent
        QList<QByteArray> headerNames() const;
        Json json() const; // the body as JSON; discarded (is_discarded) when it is not
    };

    explicit TestServer(QString prefix = QStringLiteral("/api/v2"));
    // A server that answers over TLS only, as the holder of the certificate and its key.
    TestServer(QString prefix, const QSslCertificate &certificate, const QSslKey &key);

    // "http://127.0.0.1:<port>" followed by the prefix ("https" for a server over TLS).
    QString baseUrl() const;
    // A loopback port that nothing listens on, for an unreachable server.
    static quint16 closedPort();

    void on(const QByteArray &method, const QString &path, QList<Reply> replies);
    void on(const QByteArray &method, const QString &path, Reply reply);

    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requests(const QByteArray &method, const QString &path) const;

    // Stops listening and drops every open connection, an answer under way included.
    void close();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override { }

private:
    void start();
    Reply nextReply(const QByteArray &method, const QString &path);
    void answer(QTcpSocket *socket, const Reply &reply);

    QString m_prefix;
    QString m_scheme = QStringLiteral("http");
    quint16 m_port = 0;
    QHash<QString, QList<Reply>> m_routes;
    QList<Request> m_requests;
    bool m_closed = false;
};
