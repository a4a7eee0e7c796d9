/*
 * Serves scripted HTTP replies on loopback. on() stores a queue of Reply values under a "METHOD
 * path" key, and handleRequest records each request before passing the next reply to answer.
 * answer waits for the reply's condition and then its delay, turns the reply into a list of byte
 * pieces (head, body parts or chunks), and hands them to writePieces, which sends one piece per
 * timer step. Reply's makers and chained setters only fill fields; all shaping of bytes happens in
 * answer. Pending work reaches the socket through QPointer, so a connection that is aborted or
 * deleted stops further writes.
 */
#include "test_server.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <stdexcept>

namespace
{
QByteArray methodName(QHttpServerRequest::Method method)
{
    // Qt's enum key, such as Get, is upper-cased to GET so it matches the method strings tests
    // pass to on() and requests().
    return QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method))).toUpper();
}

QString routeKey(const QByteArray &method, const QString &path)
{
    // Key shared by m_routes and nextReply: GET and /companies/AAPL give "GET /companies/AAPL",
    // with the path compared as sent, percent-encoding included.
    return QString::fromLatin1(method) + QLatin1Char(' ') + path;
}

QByteArray head(const TestServer::Reply &reply)
{
    // The reason phrase is fixed, so only the number carries the status.
    QByteArray text = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    if (!reply.contentType.isEmpty())
        text += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto &[name, value] : reply.headers)
        text += name + ": " + value + "\r\n";
    // The length is that of the full body even when cutAfter later shortens what is written, so
    // the client is promised more than it gets.
    if (reply.chunks.isEmpty())
        text += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    else
        text += "Transfer-Encoding: chunked\r\n";
    text += "Connection: close\r\n\r\n";
    return text;
}

// Writes the pieces one after the other, the given interval apart, then closes the connection unless
// it is to stay open.
void writePieces(QPointer<QTcpSocket> socket,
    std::shared_ptr<QList<QByteArray>> pieces,
    std::chrono::milliseconds interval,
    bool stayOpen)
{
    // The socket may be gone by the time a timer fires; the remaining pieces are then dropped.
    if (!socket)
        return;
    socket->write(pieces->takeFirst());
    // After the last piece, a connection is closed unless it is meant to stay open;
    // disconnectFromHost lets pending writes go out first.
    if (pieces->isEmpty()) {
        if (!stayOpen)
            socket->disconnectFromHost();
        return;
    }
    // The timer's context is the socket, so a deleted socket cancels the next step.
    QTimer::singleShot(
        interval, socket, [socket, pieces, interval, stayOpen] { writePieces(socket, pieces, interval, stayOpen); });
}
} // namespace

TestServer::Reply TestServer::Reply::data(const Json &data, int status)
{
    return json({ { "success", true }, { "data", data } }, status);
}

TestServer::Reply TestServer::Reply::error(int status, const QString &code, const QString &message)
{
    return json(
        { { "success", false }, { "error", { { "code", code.toStdString() }, { "message", message.toStdString() } } } },
        status);
}

TestServer::Reply TestServer::Reply::json(const Json &body, int status)
{
    Reply reply;
    reply.status = status;
    reply.body = QByteArray::fromStdString(body.dump());
    return reply;
}

TestServer::Reply TestServer::Reply::text(int status, QByteArray body, QByteArray contentType)
{
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

TestServer::Reply TestServer::Reply::dropped()
{
    Reply reply;
    reply.drop = true;
    return reply;
}

TestServer::Reply TestServer::Reply::rawBytes(QByteArray bytes)
{
    Reply reply;
    reply.raw = std::move(bytes);
    return reply;
}

TestServer::Reply TestServer::Reply::chunked(int status, QList<QByteArray> chunks, std::chrono::milliseconds interval)
{
    Reply reply;
    reply.status = status;
    reply.contentType = "text/plain; charset=utf-8";
    reply.chunks = std::move(chunks);
    reply.pieceInterval = interval;
    return reply;
}

TestServer::Reply &TestServer::Reply::withoutEnd()
{
    endless = true;
    return *this;
}

TestServer::Reply &TestServer::Reply::cutOff(qsizetype bytes)
{
    cutAfter = bytes;
    return *this;
}

TestServer::Reply &TestServer::Reply::inChunks(qsizetype bytes)
{
    // Moves the current body into chunks: 10 bytes in chunks of 4 give 4, 4 and 2. The body is
    // then emptied, so head announces chunked encoding. An empty body leaves no chunks, and the
    // reply then goes out with a length of zero.
    chunks.clear();
    for (qsizetype at = 0; at < body.size(); at += bytes)
        chunks.append(body.mid(at, bytes));
    body.clear();
    return *this;
}

TestServer::Reply &TestServer::Reply::inOneWrite()
{
    atOnce = true;
    return *this;
}

TestServer::Reply &TestServer::Reply::after(std::chrono::milliseconds wait)
{
    delay = wait;
    return *this;
}

TestServer::Reply &TestServer::Reply::once(std::function<bool()> condition)
{
    ready = std::move(condition);
    return *this;
}

TestServer::Reply &TestServer::Reply::withHeader(const QByteArray &name, const QByteArray &value)
{
    headers.append({ name, value });
    return *this;
}

TestServer::Reply &TestServer::Reply::trickled(int pieces, std::chrono::milliseconds interval)
{
    bodyPieces = pieces;
    pieceInterval = interval;
    return *this;
}

QByteArray TestServer::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QList<QByteArray> TestServer::Request::headerNames() const
{
    QList<QByteArray> names;
    for (const auto &header : headers)
        names.append(header.first);
    return names;
}

Json TestServer::Request::json() const
{
    return Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
}

TestServer::TestServer(QString prefix)
    : m_prefix(std::move(prefix))
{
    start();
}

TestServer::TestServer(QString prefix, const QSslCertificate &certificate, const QSslKey &key)
    : m_prefix(std::move(prefix))
    , m_scheme(QStringLiteral("https"))
{
    sslSetup(certificate, key); // before listening: the listening server is made for it
    start();
}

void TestServer::start()
{
    // Port 0 lets the system pick a free port, and listen returns the one chosen. 0 means
    // listening failed, which is turned into an exception.
    m_port = listen(QHostAddress::LocalHost, 0);
    if (m_port == 0)
        throw std::runtime_error("test server could not listen on 127.0.0.1");
}

QString TestServer::baseUrl() const
{
    return m_scheme + QStringLiteral("://127.0.0.1:") + QString::number(m_port) + m_prefix;
}

void TestServer::on(const QByteArray &method, const QString &path, QList<Reply> replies)
{
    // Scripting a route again replaces its old queue, including replies not yet used.
    m_routes.insert(routeKey(method, path), std::move(replies));
}

void TestServer::on(const QByteArray &method, const QString &path, Reply reply)
{
    on(method, path, QList<Reply> { std::move(reply) });
}

QList<TestServer::Request> TestServer::requests(const QByteArray &method, const QString &path) const
{
    QList<Request> matching;
    for (const Request &request : m_requests) {
        if (request.method == method && request.path == path)
            matching.append(request);
    }
    return matching;
}

bool TestServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QString path = request.url().path(QUrl::FullyEncoded);
    // Only a leading prefix is removed; a path without it is looked up whole.
    if (path.startsWith(m_prefix))
        path = path.mid(m_prefix.size());
    const QByteArray method = methodName(request.method());
    // The request is recorded before it is answered, so it is kept even when the reply waits, is
    // dropped or never completes.
    m_requests.append({ method, path, request.url().query(QUrl::FullyEncoded), request.headers(), request.body() });
    answer(socket, nextReply(method, path));
    return true;
}

TestServer::Reply TestServer::nextReply(const QByteArray &method, const QString &path)
{
    const auto route = m_routes.find(routeKey(method, path));
    // An unscripted route, or one scripted with an empty list, gets a 404 error envelope naming
    // the key.
    if (route == m_routes.end() || route->isEmpty())
        return Reply::error(
            404, QStringLiteral("NOT_FOUND"), QStringLiteral("No scripted reply for ") + routeKey(method, path));
    // Every reply but the last is consumed in turn, and the last is copied each time: replies A
    // and B answer A, B, B, and so on.
    return route->size() > 1 ? route->takeFirst() : route->first();
}

void TestServer::answer(QTcpSocket *socket, const Reply &reply)
{
    QPointer<QTcpSocket> target(socket);
    // A condition that does not yet hold defers everything, the delay included, to a 5 ms poll
    // timer owned by the server.
    if (reply.ready && !reply.ready()) {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll, target, reply] {
            // Polling continues while the server is open, the socket is alive and the condition is
            // still false.
            if (!m_closed && target && !reply.ready())
                return;
            poll->stop();
            poll->deleteLater();
            if (m_closed || !target)
                return;
            Reply now = reply;
            // Clearing the condition on the copy sends the second answer call straight to the
            // delay.
            now.ready = nullptr;
            answer(target, now);
        });
        poll->start(std::chrono::milliseconds(5));
        return;
    }
    // The delay counts from when the condition held, or from now if there is none.
    QTimer::singleShot(reply.delay, this, [target, reply] {
        if (!target)
            return;
        if (reply.drop) {
            target->abort();
            return;
        }
        // Raw bytes go out as a single piece with no head, and the connection then closes.
        if (reply.raw)
            return writePieces(target, std::make_shared<QList<QByteArray>>(QList { *reply.raw }), {}, false);
        auto pieces = std::make_shared<QList<QByteArray>>(QList<QByteArray> { head(reply) });
        if (!reply.chunks.isEmpty()) {
            qsizetype sent = 0;
            for (const QByteArray &chunk : reply.chunks) {
                if (reply.cutAfter >= 0 && sent + chunk.size() > reply.cutAfter) {
                    if (sent < reply.cutAfter)
                        pieces->append(
                            QByteArray::number(chunk.size(), 16) + "\r\n" + chunk.first(reply.cutAfter - sent));
                    break;
                }
                pieces->append(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
                sent += chunk.size();
            }
            // The closing zero chunk is left out for endless and cut replies, so the client never
            // sees the body finish.
            if (!reply.endless && reply.cutAfter < 0)
                pieces->append("0\r\n\r\n");
        } else {
            const QByteArray body = reply.cutAfter < 0 ? reply.body : reply.body.first(reply.cutAfter);
            // Piece size rounds up: 10 bytes in 3 pieces give 4, 4 and 2. A count below 1 counts
            // as 1, and an empty body adds no piece.
            const int count = std::max(1, reply.bodyPieces);
            const qsizetype size = (body.size() + count - 1) / count;
            for (qsizetype at = 0; at < body.size(); at += size)
                pieces->append(body.mid(at, size));
        }
        // Head and body become one piece, so pieceInterval no longer matters.
        if (reply.atOnce)
            *pieces = { pieces->join() };
        // The head is written at once, and each later piece follows one pieceInterval after the
        // previous.
        writePieces(target, pieces, reply.pieceInterval, reply.endless);
    });
}

void TestServer::close()
{
    // Set first so that polling answers stop instead of writing to connections being torn down.
    m_closed = true;
    for (QTcpServer *listener : servers()) {
        listener->close();
        // The connections it accepted are its children.
        for (QTcpSocket *connection : listener->findChildren<QTcpSocket *>())
            connection->abort();
    }
}

quint16 TestServer::closedPort()
{
    // Binds a loopback port chosen by the system, then releases it, so this probe no longer
    // listens there.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
