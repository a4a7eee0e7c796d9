#pragma once

#include "app/core/json.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QThreadPool>
#include <QUrlQuery>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

class QTcpSocket;

// A local stand-in for the product's REST server: JSON in the server's envelope under "/api/v2".
// Routes are a method and a path pattern whose ":name" segments capture one segment each
// ("/companies/:ticker/quote"); each area of the API registers its routes (see routes/routes.h).
// Beside the API it plays the correlation service, which the app reaches on a base URL of its own
// ("/correlation" on the same port) and which answers plain JSON without the envelope, and the AI chat
// service ("/assistant"), whose replies stream in chunks.
//
// Requests are read on the server's thread (HttpRequestReader: a malformed one is answered 400 and
// the connection closed, a body beyond 1 MB 413) and answered by a pool of worker threads, so that a
// heavy answer (an option chain, a correlation) does not hold up the others. Handlers therefore run
// concurrently: those that touch the server's state (accounts, journals) are registered with
// serialRoute and run one at a time.
class DemoServer : public QObject
{
public:
    struct Request {
        QByteArray method;
        QString path; // below "/api/v2", percent-encoded as sent
        QHash<QString, QString> params; // the pattern's ":name" segments, decoded
        QUrlQuery query;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(const QByteArray &name) const; // empty when absent
        // The body as JSON; discarded (is_discarded) when it is not JSON.
        Json json() const;
    };

    struct Reply {
        int status = 200;
        Json body;
        // A file's bytes in place of a JSON body (the installer download).
        QByteArray file;
        QByteArray contentType = "application/json; charset=utf-8";
        // A body that streams: these pieces go out one after the other, `chunkInterval` apart, with
        // chunked transfer encoding (in place of a JSON body).
        QList<QByteArray> chunks = {};
        std::chrono::milliseconds chunkInterval { 0 };

        // {"success": true, "data": data}
        static Reply data(Json data);
        // {"success": false, "error": {"code": code, "message": message}}
        static Reply error(int status, const std::string &code, const std::string &message);
        // 401 "UNAUTHORIZED": the request carries no live token.
        static Reply unauthorized();
        // The body as it is, for the side services.
        static Reply json(Json body, int status = 200);
        static Reply bytes(QByteArray file, QByteArray contentType);
        static Reply streamed(QList<QByteArray> chunks, QByteArray contentType, std::chrono::milliseconds interval);
    };

    using Handler = std::function<Reply(const Request &request)>;

    static constexpr const char *apiPrefix = "/api/v2";
    static constexpr const char *correlationPrefix = "/correlation";
    static constexpr const char *aiChatPrefix = "/assistant";

    // fixturesDir: where fixture() reads its files.
    explicit DemoServer(QString fixturesDir);
    ~DemoServer() override;

    // Starts listening; the port (the one chosen when port is 0), or 0 when that fails.
    quint16 listen(const QHostAddress &address, quint16 port);
    quint16 serverPort() const { return m_listener.serverPort(); }

    // A route whose handler only reads: it may run beside any other.
    void route(const QByteArray &method, const QString &pattern, Handler handler);
    // A route whose handler reads or changes the server's state: one such handler runs at a time.
    void serialRoute(const QByteArray &method, const QString &pattern, Handler handler);
    // A route of the correlation service, below its prefix; unknown paths there are 404 {"detail": ...}.
    void correlationRoute(const QByteArray &method, const QString &pattern, Handler handler);
    // A route of the AI chat service, below its prefix; unknown paths there are 404 {"detail": ...}.
    void aiChatRoute(const QByteArray &method, const QString &pattern, Handler handler);
    // A JSON file of the fixtures folder ("app_version.json"); a missing or broken file throws.
    Json fixture(const QString &name) const;

    // The reply that the routes give, without a connection (the server itself and tests use it).
    Reply dispatch(Request request) const;
    Reply dispatchCorrelation(Request request) const;
    Reply dispatchAiChat(Request request) const;

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        Handler handler;
    };
    class Connection;

    // The handler's reply for the first route that matches, or nothing.
    static std::optional<Reply> dispatchIn(const QList<Route> &routes, Request &request);
    void accept();
    // Answers the next complete request of the connection, if any, on a worker.
    void serve(quint64 id);
    // Writes the pieces of a response `interval` apart, then closes the connection or reads on.
    void deliver(quint64 id, QList<QByteArray> pieces, std::chrono::milliseconds interval, bool keepAlive);

    QString m_fixturesDir;
    QList<Route> m_routes;
    QList<Route> m_correlationRoutes;
    QList<Route> m_aiChatRoutes;
    std::mutex m_serial; // held by serial routes' handlers
    QTcpServer m_listener;
    QHash<quint64, Connection *> m_connections;
    quint64 m_nextConnection = 0;
    QThreadPool m_workers; // last: its end waits for running handlers while the routes still exist
};
