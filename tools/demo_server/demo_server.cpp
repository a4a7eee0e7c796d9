#include "demo_server.h"

#include "gzip_body.h"

#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpSocket>
#include <QUrl>
#include <cstdio>
#include <stdexcept>

namespace
{
QByteArray methodName(QHttpServerRequest::Method method)
{
    return QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method))).toUpper();
}

// Segments of an encoded path, each decoded, so that "%2F" stays inside its segment.
QStringList decodedSegments(const QString &encodedPath)
{
    QStringList segments = encodedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    return segments;
}

// Below this size compressing saves less than it costs.
constexpr qsizetype minimumCompressedSize = 1024;

QByteArray headerValue(const QHttpServerRequest &request, const QByteArray &name)
{
    for (const auto &[key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool matches(const QStringList &pattern, const QStringList &segments, QHash<QString, QString> &params)
{
    if (pattern.size() != segments.size())
        return false;
    QHash<QString, QString> captured;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i].startsWith(QLatin1Char(':')))
            captured.insert(pattern[i].mid(1), segments[i]);
        else if (pattern[i] != segments[i])
            return false;
    }
    params = std::move(captured);
    return true;
}
} // namespace

QByteArray DemoServer::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

Json DemoServer::Request::json() const
{
    return Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
}

DemoServer::Reply DemoServer::Reply::data(Json data)
{
    return { 200, Json { { "success", true }, { "data", std::move(data) } } };
}

DemoServer::Reply DemoServer::Reply::error(int status, const std::string &code, const std::string &message)
{
    return { status, Json { { "success", false }, { "error", { { "code", code }, { "message", message } } } } };
}

DemoServer::Reply DemoServer::Reply::json(Json body, int status)
{
    return { status, std::move(body) };
}

DemoServer::Reply DemoServer::Reply::bytes(QByteArray file, QByteArray contentType)
{
    Reply reply;
    reply.file = std::move(file);
    reply.contentType = std::move(contentType);
    return reply;
}

DemoServer::DemoServer(QString fixturesDir)
    : m_fixturesDir(std::move(fixturesDir))
{
}

void DemoServer::route(const QByteArray &method, const QString &pattern, Handler handler)
{
    m_routes.append({ method, pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts), std::move(handler) });
}

void DemoServer::correlationRoute(const QByteArray &method, const QString &pattern, Handler handler)
{
    m_correlationRoutes.append({ method, pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts), std::move(handler) });
}

Json DemoServer::fixture(const QString &name) const
{
    QFile file(QDir(m_fixturesDir).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + file.fileName().toStdString());
    const QByteArray text = file.readAll();
    return Json::parse(text.constData(), text.constData() + text.size());
}

std::optional<DemoServer::Reply> DemoServer::dispatchIn(const QList<Route> &routes, Request &request)
{
    const QStringList segments = decodedSegments(request.path);
    for (const Route &route : routes) {
        if (route.method == request.method && matches(route.segments, segments, request.params))
            return route.handler(request);
    }
    return std::nullopt;
}

DemoServer::Reply DemoServer::dispatch(Request request) const
{
    try {
        if (auto reply = dispatchIn(m_routes, request))
            return std::move(*reply);
    } catch (const std::exception &error) {
        return Reply::error(500, "SERVER_ERROR", error.what());
    }
    return Reply::error(
        404, "NOT_FOUND", "No route for " + request.method.toStdString() + " " + request.path.toStdString());
}

DemoServer::Reply DemoServer::dispatchCorrelation(Request request) const
{
    try {
        if (auto reply = dispatchIn(m_correlationRoutes, request))
            return std::move(*reply);
    } catch (const std::exception &error) {
        return Reply::json({ { "detail", error.what() } }, 500);
    }
    return Reply::json({ { "detail", "Not Found" } }, 404);
}

bool DemoServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path(QUrl::FullyEncoded);
    const auto below = [&](const char *prefix) -> std::optional<Request> {
        if (!path.startsWith(QLatin1String(prefix)))
            return std::nullopt;
        return Request { methodName(request.method()),
            path.mid(qsizetype(qstrlen(prefix))),
            {},
            request.query(),
            request.headers(),
            request.body() };
    };
    Reply reply;
    if (auto apiRequest = below(apiPrefix))
        reply = dispatch(std::move(*apiRequest));
    else if (auto correlationRequest = below(correlationPrefix))
        reply = dispatchCorrelation(std::move(*correlationRequest));
    else
        reply = Reply::error(404, "NOT_FOUND", "The API lives below /api/v2");
    std::printf(
        "%s %s -> %d\n", methodName(request.method()).constData(), qPrintable(request.url().path()), reply.status);
    std::fflush(stdout);
    const QByteArray body = reply.file.isNull() ? QByteArray::fromStdString(reply.body.dump()) : reply.file;
    const auto status = QHttpServerResponder::StatusCode(reply.status);
    QHttpServerResponder responder = makeResponder(request, socket);
    // Large replies (an option chain is megabytes of JSON) go out compressed to a client that accepts it.
    if (body.size() >= minimumCompressedSize && GzipBody::accepted(headerValue(request, "Accept-Encoding"))) {
        responder.write(GzipBody::compress(body),
            { { "Content-Type", reply.contentType }, { "Content-Encoding", "gzip" }, { "Vary", "Accept-Encoding" } },
            status);
    } else {
        responder.write(body, reply.contentType, status);
    }
    return true;
}
