#pragma once

#include "app/core/json.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <functional>
#include <optional>

class QTcpSocket;

// A local stand-in for the product's REST server: JSON in the server's envelope under "/api/v2".
// Routes are a method and a path pattern whose ":name" segments capture one segment each
// ("/companies/:ticker/quote"); each area of the API registers its routes (see routes/routes.h).
// Beside the API it plays the correlation service, which the app reaches on a base URL of its own
// ("/correlation" on the same port) and which answers plain JSON without the envelope.
class DemoServer : public QAbstractHttpServer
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

        // {"success": true, "data": data}
        static Reply data(Json data);
        // {"success": false, "error": {"code": code, "message": message}}
        static Reply error(int status, const std::string &code, const std::string &message);
        // The body as it is, for the side services.
        static Reply json(Json body, int status = 200);
        static Reply bytes(QByteArray file, QByteArray contentType);
    };

    using Handler = std::function<Reply(const Request &request)>;

    static constexpr const char *apiPrefix = "/api/v2";
    static constexpr const char *correlationPrefix = "/correlation";

    // fixturesDir: where fixture() reads its files.
    explicit DemoServer(QString fixturesDir);

    void route(const QByteArray &method, const QString &pattern, Handler handler);
    // A route of the correlation service, below its prefix; unknown paths there are 404 {"detail": ...}.
    void correlationRoute(const QByteArray &method, const QString &pattern, Handler handler);
    // A JSON file of the fixtures folder ("app_version.json"); a missing or broken file throws.
    Json fixture(const QString &name) const;

    // The reply that the routes give, without a connection (the server itself and tests use it).
    Reply dispatch(Request request) const;
    Reply dispatchCorrelation(Request request) const;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override { }

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        Handler handler;
    };

    QString m_fixturesDir;
    // The handler's reply for the first route that matches, or nothing.
    static std::optional<Reply> dispatchIn(const QList<Route> &routes, Request &request);

    QList<Route> m_routes;
    QList<Route> m_correlationRoutes;
};
