/*
 * A small HTTP/1.1 server that answers from handlers registered under three path prefixes, each
 * with its own route table and error format. accept creates a Connection per socket. On the main
 * thread, serve feeds its bytes to HttpRequestReader until one whole request is available. The
 * request is then dispatched on the m_workers thread pool, where the reply is also serialised and,
 * when large, gzipped. The finished bytes are queued back to the main thread, and deliver writes
 * them, spacing streamed chunks over time. Each connection answers one request at a time, guarded
 * by busy, and a single-shot timer bounds how long a request may take to arrive.
 */
#include "demo_server.h"

#include "app/core/json_reader.h"
#include "gzip_body.h"
#include "http_request_reader.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace
{
// A request must arrive whole, and a kept-alive connection must send its next one, within this time.
constexpr std::chrono::seconds requestTimeLimit { 30 };
// How long a refused connection keeps reading and discarding input after its error reply, before
// it disconnects.
constexpr std::chrono::milliseconds lingerTime { 250 };
// Below this size compressing saves less than it costs.
constexpr qsizetype minimumCompressedSize = 1024;

// Only the status number carries meaning to clients. Any code not listed still gets a valid status
// line with the phrase "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 413:
        return "Content Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Status";
    }
}

// gzipped: the body is in the gzip format, chosen because the client accepts it.
QByteArray httpResponse(
    int status, const QByteArray &contentType, const QByteArray &body, bool keepAlive, bool gzipped = false)
{
    // Content-Length counts the body exactly as passed, so a gzipped body must already be
    // compressed. The Connection header only announces the intent; closing is done by deliver.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType + "\r\n";
    if (gzipped)
        head += "Content-Encoding: gzip\r\nVary: Accept-Encoding\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    return head + body;
}

// The head of a response whose body follows in chunks.
QByteArray chunkedHead(int status, const QByteArray &contentType, bool keepAlive)
{
    // There is no Content-Length. The body ends with the zero-size chunk that serve appends after
    // the data chunks.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType + "\r\n";
    head += "Transfer-Encoding: chunked\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    return head;
}

QByteArray chunk(const QByteArray &data)
{
    // The size is written in hex: 26 bytes give "1a\r\n", then the data, then "\r\n". A
    // zero-length piece would encode to "0\r\n\r\n", which the client reads as the end of the
    // body.
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

// The length of a target's path, up to its query.
qsizetype pathLength(const QByteArray &target)
{
    // "/quotes?x=1" gives 7, and a target without '?' gives its full length.
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target.size() : query;
}

void logLine(const QByteArray &method, const QByteArray &target, int status)
{
    // Only the decoded path is logged, without the query. The flush makes each line appear at once
    // when output is piped.
    const QByteArray path = target.first(pathLength(target));
    std::printf("%s %s -> %d\n", method.constData(), QUrl::fromPercentEncoding(path).toUtf8().constData(), status);
    std::fflush(stdout);
}

// Segments of an encoded path, each decoded, so that "%2F" stays inside its segment.
QStringList decodedSegments(const QString &encodedPath)
{
    // Splitting before decoding keeps "a%2Fb" as one segment "a/b". Skipping empty parts makes
    // "/x/", "x" and "//x" match alike.
    QStringList segments = encodedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    return segments;
}

// Names are compared ignoring case, and the first match wins. An absent header gives an empty
// value.
QByteArray headerValue(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name)
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// A segment written as ":name" captures the path segment under "name". Pattern ["quotes",
// ":ticker"] against ["quotes", "AAPL"] sets ticker = AAPL. Captures go into params only on a full
// match, so a route that fails midway leaves no stale values.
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
    return headerValue(headers, name);
}

Json DemoServer::Request::json() const
{
    try {
        return JsonReader::parse(body);
    } catch (const std::exception &) {
        // A body that does not parse becomes a discarded value instead of an exception, which a
        // handler can test for.
        return Json(Json::value_t::discarded);
    }
}

DemoServer::Reply DemoServer::Reply::data(Json data)
{
    // The success envelope used under the API prefix. The error envelope below mirrors it with
    // "success": false.
    return { 200, Json { { "success", true }, { "data", std::move(data) } } };
}

DemoServer::Reply DemoServer::Reply::error(int status, const std::string &code, const std::string &message)
{
    return { status, Json { { "success", false }, { "error", { { "code", code }, { "message", message } } } } };
}

DemoServer::Reply DemoServer::Reply::unauthorized()
{
    return error(401, "UNAUTHORIZED", "Authentication required");
}

DemoServer::Reply DemoServer::Reply::json(Json body, int status)
{
    // A body sent as is, without the envelope; the correlation and AI chat tables use it for their
    // {"detail"} errors.
    return { status, std::move(body) };
}

DemoServer::Reply DemoServer::Reply::streamed(
    QList<QByteArray> chunks, QByteArray contentType, std::chrono::milliseconds interval)
{
    Reply reply;
    // Non-empty chunks make serve send the reply with chunked encoding, one chunk per interval,
    // and ignore body and file.
    reply.chunks = std::move(chunks);
    reply.chunkInterval = interval;
    reply.contentType = std::move(contentType);
    return reply;
}

DemoServer::Reply DemoServer::Reply::bytes(QByteArray file, QByteArray contentType)
{
    Reply reply;
    // A non-null file is sent as raw bytes in place of the dumped JSON body.
    reply.file = std::move(file);
    reply.contentType = std::move(contentType);
    return reply;
}

// One client connection: the bytes received and whether one of its requests is being answered (the
// next is read only after that answer, so that answers keep the order of the requests).
class DemoServer::Connection
{
public:
    explicit Connection(QTcpSocket *socket)
        : socket(socket)
        , reader(HttpRequestReader::Limits {})
    {
        // Single-shot: the timer is restarted explicitly when a connection begins waiting for its
        // next request.
        timer.setSingleShot(true);
    }
    // Deletion is deferred because a Connection can be destroyed from within its socket's own
    // disconnected signal.
    ~Connection() { socket->deleteLater(); }

    QTcpSocket *socket;
    HttpRequestReader reader;
    bool busy = false;
    bool closing = false; // refused: answered, and closed once the client had a moment to stop sending
    QTimer timer;
};

DemoServer::DemoServer(QString fixturesDir)
    : m_fixturesDir(std::move(fixturesDir))
{
    // At least four workers, so several slow handlers, or serial ones waiting on their lock, do
    // not hold up the rest even on small machines.
    m_workers.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
    connect(&m_listener, &QTcpServer::newConnection, this, &DemoServer::accept);
}

DemoServer::~DemoServer()
{
    // Workers capture this and use the route tables and connections, so all must finish before the
    // members go.
    m_workers.waitForDone();
    // A socket still open is deleted with the listener and says it disconnected while this object is
    // half gone: it must not reach the handlers above any more.
    for (const Connection *connection : std::as_const(m_connections))
        connection->socket->disconnect(this);
    qDeleteAll(m_connections);
}

quint16 DemoServer::listen(const QHostAddress &address, quint16 port)
{
    m_listener.setListenBacklogSize(256); // a burst of clients connects without retrying
    // Returns 0 on failure. With port 0, the system picks a free port, and serverPort reports
    // which one.
    return m_listener.listen(address, port) ? m_listener.serverPort() : 0;
}

void DemoServer::route(const QByteArray &method, const QString &pattern, Handler handler)
{
    // Patterns are split like request paths. Routes are tried in the order they were added, and
    // the first match answers.
    m_routes.append({ method, pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts), std::move(handler) });
}

void DemoServer::serialRoute(const QByteArray &method, const QString &pattern, Handler handler)
{
    // Every serial route shares the one m_serial lock for the whole handler, so they run one at a
    // time while other routes keep running in parallel.
    route(method, pattern, [this, handler = std::move(handler)](const Request &request) {
        const std::lock_guard lock(m_serial);
        return handler(request);
    });
}

void DemoServer::correlationRoute(const QByteArray &method, const QString &pattern, Handler handler)
{
    m_correlationRoutes.append({ method, pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts), std::move(handler) });
}

void DemoServer::aiChatRoute(const QByteArray &method, const QString &pattern, Handler handler)
{
    m_aiChatRoutes.append({ method, pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts), std::move(handler) });
}

Json DemoServer::fixture(const QString &name) const
{
    // Names are relative to the fixtures folder. A missing file throws, and dispatch turns that
    // into a 500 naming the file.
    QFile file(QDir(m_fixturesDir).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + file.fileName().toStdString());
    return JsonReader::parse(file.readAll());
}

std::optional<DemoServer::Reply> DemoServer::dispatchIn(const QList<Route> &routes, Request &request)
{
    // Segments are decoded once per request. Method names are compared exactly, including case.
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
        // A std::exception from a handler becomes a 500 envelope carrying its message. Any other
        // exception reaches the catch-all in serve.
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
        // Same lookup as dispatch, but failures use the {"detail": ...} form instead of the
        // envelope.
        if (auto reply = dispatchIn(m_correlationRoutes, request))
            return std::move(*reply);
    } catch (const std::exception &error) {
        return Reply::json({ { "detail", error.what() } }, 500);
    }
    return Reply::json({ { "detail", "Not Found" } }, 404);
}

DemoServer::Reply DemoServer::dispatchAiChat(Request request) const
{
    try {
        // Errors here also use the {"detail": ...} form.
        if (auto reply = dispatchIn(m_aiChatRoutes, request))
            return std::move(*reply);
    } catch (const std::exception &error) {
        return Reply::json({ { "detail", error.what() } }, 500);
    }
    return Reply::json({ { "detail", "Not Found" } }, 404);
}

void DemoServer::accept()
{
    // Drains every pending connection in one signal. Ids only grow and are never reused, so a late
    // callback for a closed connection finds no entry.
    while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
        const quint64 id = ++m_nextConnection;
        auto *connection = new Connection(socket);
        m_connections.insert(id, connection);
        // While a request is answered nothing more is read: the socket's bounded buffer holds what comes
        // and then the client waits, so that a flood cannot grow the server's memory.
        socket->setReadBufferSize(64 * 1024);
        connect(socket, &QTcpSocket::readyRead, this, [this, id] {
            // The lookup by id covers callbacks arriving after the Connection was deleted. While
            // busy, readyRead does nothing; deliver later calls serve itself.
            const Connection *connection = m_connections.value(id);
            if (connection && connection->closing)
                connection->socket->readAll(); // what follows a refused request is dropped
            else if (connection && !connection->busy)
                serve(id);
        });
        // take removes the entry before deletion, so later lookups by this id get null.
        connect(socket, &QTcpSocket::disconnected, this, [this, id] { delete m_connections.take(id); });
        connect(&connection->timer, &QTimer::timeout, this, [this, id] {
            Connection *connection = m_connections.value(id);
            // A busy connection is answering or already closing, so the time limit does not apply.
            if (!connection || connection->busy)
                return;
            // A half-received request gets a 408 before the close. An idle kept-alive connection
            // is just closed.
            if (connection->reader.hasPartialRequest()) {
                const Reply reply = Reply::error(408, "REQUEST_TIMEOUT", "The request did not arrive in time");
                connection->socket->write(
                    httpResponse(408, reply.contentType, QByteArray::fromStdString(reply.body.dump()), false));
            }
            // busy stops readyRead from serving anything more while the socket closes.
            connection->busy = true;
            connection->socket->disconnectFromHost();
        });
        // The first request must arrive within requestTimeLimit of connecting.
        connection->timer.start(requestTimeLimit);
    }
}

void DemoServer::serve(quint64 id)
{
    Connection *connection = m_connections.value(id);
    // Bytes beyond the first whole request stay in the reader and are handled by the serve call at
    // the end of deliver.
    connection->reader.append(connection->socket->readAll());
    auto next = connection->reader.next();
    // On an incomplete request, the next readyRead resumes reading. The timer keeps running, so a
    // request that never completes still times out.
    if (std::holds_alternative<HttpRequestReader::Incomplete>(next))
        return;
    connection->busy = true;
    // Time spent answering does not count against the limit.
    connection->timer.stop();
    if (const auto *failure = std::get_if<HttpRequestReader::Failure>(&next)) {
        // What follows cannot be read reliably: answer and close.
        const Reply reply = Reply::error(failure->status, failure->code, failure->message);
        connection->socket->write(
            httpResponse(reply.status, reply.contentType, QByteArray::fromStdString(reply.body.dump()), false));
        // Closing at once on bytes still arriving would reset the connection, and the client could lose
        // the answer: what comes meanwhile is read and dropped for a moment first.
        connection->closing = true;
        // The socket is the timer's context, so if it is deleted first the call is dropped.
        QTimer::singleShot(lingerTime, connection->socket, &QTcpSocket::disconnectFromHost);
        logLine("-", "(malformed request)", reply.status);
        return;
    }
    // From here the work runs on a worker thread. It only reads the route tables and builds bytes;
    // the socket is touched only back on the main thread.
    m_workers.start([this, id, request = std::get<HttpRequestReader::Request>(std::move(next))] {
        const qsizetype queryAt = pathLength(request.target);
        // The path stays percent-encoded until dispatchIn splits and decodes it. When there is no
        // '?', mid past the end gives an empty query.
        const QString path = QString::fromLatin1(request.target.first(queryAt));
        const auto below = [&](const char *prefix) -> std::optional<Request> {
            if (!path.startsWith(QLatin1String(prefix)))
                return std::nullopt;
            // The prefix is cut off, so routes are written relative to it: "<prefix>/quotes/AAPL"
            // becomes "/quotes/AAPL". params start empty and are filled by the matching route.
            return Request { request.method,
                path.mid(qsizetype(qstrlen(prefix))),
                {},
                QUrlQuery(QString::fromLatin1(request.target.mid(queryAt + 1))),
                request.headers,
                request.body };
        };
        Reply reply;
        try {
            // Prefixes are tried in this order, and the first one the path starts with decides the
            // table.
            if (auto apiRequest = below(apiPrefix))
                reply = dispatch(std::move(*apiRequest));
            else if (auto correlationRequest = below(correlationPrefix))
                reply = dispatchCorrelation(std::move(*correlationRequest));
            else if (auto aiChatRequest = below(aiChatPrefix))
                reply = dispatchAiChat(std::move(*aiChatRequest));
            else
                reply = Reply::error(404, "NOT_FOUND", "The API lives below /api/v2");
        } catch (...) {
            // Catches anything else that escapes, including non-standard exceptions, so every
            // request still gets an answer.
            reply = Reply::error(500, "SERVER_ERROR", "The handler failed");
        }
        QList<QByteArray> pieces;
        // A streamed reply becomes separate pieces: the head, one piece per chunk and the
        // terminator. deliver writes them an interval apart.
        if (!reply.chunks.isEmpty()) {
            pieces.append(chunkedHead(reply.status, reply.contentType, request.keepAlive));
            for (const QByteArray &data : std::as_const(reply.chunks))
                pieces.append(chunk(data));
            pieces.append("0\r\n\r\n");
        } else {
            // isNull separates "no file" from an empty file, so an empty file is still sent as an
            // empty body.
            QByteArray body = reply.file.isNull() ? QByteArray::fromStdString(reply.body.dump()) : reply.file;
            // Large replies (an option chain is megabytes of JSON) go out compressed to a client that accepts it.
            const bool gzipped = body.size() >= minimumCompressedSize
                && GzipBody::accepted(headerValue(request.headers, "Accept-Encoding"));
            if (gzipped)
                body = GzipBody::compress(body);
            pieces.append(httpResponse(reply.status, reply.contentType, body, request.keepAlive, gzipped));
        }
        // Queued to the main thread, which owns the sockets. The log line is written only when the
        // answer is about to go out.
        QMetaObject::invokeMethod(
            this,
            [this, id, status = reply.status, pieces = std::move(pieces), interval = reply.chunkInterval, request] {
                logLine(request.method, request.target, status);
                deliver(id, pieces, interval, request.keepAlive);
            },
            Qt::QueuedConnection);
    });
}

void DemoServer::deliver(quint64 id, QList<QByteArray> pieces, std::chrono::milliseconds interval, bool keepAlive)
{
    // The first piece is written at once. For a reply that is not streamed, that single piece
    // holds the head and the whole body.
    Connection *connection = m_connections.value(id);
    if (!connection)
        return; // the client went away meanwhile
    connection->socket->write(pieces.takeFirst());
    if (!pieces.isEmpty()) {
        // A streamed body: the next piece a moment later, while the client is still there.
        QTimer::singleShot(interval, connection->socket, [this, id, pieces = std::move(pieces), interval, keepAlive] {
            deliver(id, pieces, interval, keepAlive);
        });
        return;
    }
    // busy stays true, so nothing more is read before the disconnect.
    if (!keepAlive) {
        connection->socket->disconnectFromHost();
        return;
    }
    connection->busy = false;
    connection->timer.start(requestTimeLimit);
    // readyRead ignored input while busy, so bytes may already be waiting with no new signal to
    // come. serve handles them now, or returns if they are incomplete.
    serve(id); // a request that arrived meanwhile
}
