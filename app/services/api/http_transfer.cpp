#include "app/services/api/http_transfer.h"

#include "app/core/app_settings.h"
#include "app/services/api/http_response_reader.h"
#include "app/services/api/reply_reading.h"
#include "app/services/api/request_activity.h"

#include <QCoro/QCoroFuture>
#include <QDeadlineTimer>
#include <QFuture>
#include <QPromise>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <utility>

TransferFailure::TransferFailure(Kind kind, bool reachedServer, const std::string &detail)
    : std::runtime_error(detail)
    , m_kind(kind)
    , m_reachedServer(reachedServer)
{
}

namespace
{
// What the calling thread reads of a connection per turn of the event loop, and what the socket holds
// before it stops reading the network: no turn copies or parses more (a 20 MB body read in one go held
// the thread a quarter of a second).
constexpr qint64 bodyPieceBytes = 256 * 1024;
// Redirects followed within one origin; the answer after as many is taken as it is.
constexpr int maxRedirectsFollowed = 50;

bool isSuccessStatus(int status)
{
    return status >= 200 && status < 300;
}

int defaultPort(const QUrl &url)
{
    return url.scheme() == QLatin1String("https") ? 443 : 80;
}

QByteArray hostHeader(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port(defaultPort(url)) != defaultPort(url))
        host += ':' + QByteArray::number(url.port());
    return host;
}

// The request as it goes on the wire. Every connection carries one request and is closed after it.
QByteArray requestBytes(
    const QByteArray &verb, const QUrl &url, const HttpHeaders &headers, const std::optional<QByteArray> &body)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray text = verb + ' ' + target + " HTTP/1.1\r\nHost: " + hostHeader(url) + "\r\n";
    for (const auto &[name, value] : headers)
        text += name + ": " + value + "\r\n";
    // The agent that the app's requests have always named (Qt's own); some services refuse requests without one.
    text += "User-Agent: Mozilla/5.0\r\nConnection: close\r\n";
    if (body)
        text += "Content-Length: " + QByteArray::number(body->size()) + "\r\n";
    text += "\r\n";
    if (body)
        text += *body;
    return text;
}

// Where a GET's answer sends it within its origin; none when the answer stands.
std::optional<QUrl> sameOriginRedirect(const QByteArray &verb, const QUrl &url, const HttpResponseReader &answer)
{
    const int status = answer.status();
    const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    const QByteArray location = answer.header("Location");
    if (verb != "GET" || !redirect || location.isEmpty())
        return std::nullopt;
    const QUrl target = url.resolved(QUrl::fromEncoded(location));
    const bool sameOrigin = target.scheme() == url.scheme() && target.host() == url.host()
        && target.port(defaultPort(target)) == url.port(defaultPort(url));
    if (!sameOrigin)
        return std::nullopt;
    return target;
}

// What an exchange does with a body as it comes.
class BodyTaker
{
public:
    virtual ~BodyTaker() = default;
    // The final head has been read; the body follows.
    virtual void begin(const HttpResponseReader &head) = 0;
    // A piece of the body; false ends the exchange in TransferFailure Stopped.
    virtual bool take(QByteArrayView piece) = 0;
};

// One request and its response on a connection of its own, driven by the socket's signals on the calling
// thread. The response is read a piece (bodyPieceBytes) per turn of the event loop; it is whole only when
// its framing ended, and a connection that ends before that fails the exchange.
class Exchange
{
public:
    Exchange(QUrl url, QByteArray request, bool bodyless, BodyTaker &taker)
        : m_url(std::move(url))
        , m_request(std::move(request))
        , m_reader(bodyless)
        , m_taker(taker)
    {
    }
    Exchange(const Exchange &) = delete;
    Exchange &operator=(const Exchange &) = delete;

    // Sends the request and reads the response within the deadline; throws TransferFailure.
    QCoro::Task<void> run(QDeadlineTimer deadline);
    const HttpResponseReader &response() const { return m_reader; }

private:
    struct SocketDeleter {
        void operator()(QTcpSocket *socket) const
        {
            socket->abort();
            delete socket; // also drops the turns queued to it
        }
    };

    void open();
    void onError(QAbstractSocket::SocketError error);
    void onClosed();
    void readTurn();
    void takeBody(QByteArrayView piece);
    void end();
    void fail(TransferFailure::Kind kind, const std::string &detail);
    // Failed with the socket's error, or with the end of the connection before the answer's end.
    void failBroken(const std::string &detail);
    void failTooLarge();

    QUrl m_url;
    QByteArray m_request;
    HttpResponseReader m_reader;
    BodyTaker &m_taker;
    std::unique_ptr<QTcpSocket, SocketDeleter> m_socket;
    QTimer m_limit;
    QPromise<void> m_ended;
    std::exception_ptr m_failure;
    bool m_sent = false;
    bool m_bodyBegun = false;
    bool m_turnQueued = false;
    bool m_closed = false;
    bool m_over = false;
    qint64 m_bodyBytes = 0;
    const qint64 m_maxBytes = AppSettings::maxResponseBytes();
};

QCoro::Task<void> Exchange::run(QDeadlineTimer deadline)
{
    m_ended.start();
    QFuture<void> ended = m_ended.future();
    m_limit.setSingleShot(true);
    QObject::connect(&m_limit, &QTimer::timeout, [this] { fail(TransferFailure::Kind::Timeout, "Request timed out"); });
    m_limit.start(std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()));
    open();
    co_await ended;
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void Exchange::open()
{
    const bool encrypted = m_url.scheme() == QLatin1String("https");
    if (m_url.scheme() != QLatin1String("http") && !encrypted)
        return fail(TransferFailure::Kind::Socket, "Protocol \"" + m_url.scheme().toStdString() + "\" is unknown");
    if (encrypted && !QSslSocket::supportsSsl())
        return fail(TransferFailure::Kind::Socket, "TLS is not available");
    QSslSocket *secure = encrypted ? new QSslSocket : nullptr;
    m_socket.reset(secure ? secure : new QTcpSocket);
    QTcpSocket *socket = m_socket.get();
    socket->setReadBufferSize(bodyPieceBytes);
    const auto send = [this] {
        m_sent = true;
        m_socket->write(m_request);
    };
    QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError error) {
        onError(error);
    });
    QObject::connect(socket, &QAbstractSocket::readyRead, socket, [this] {
        if (!m_turnQueued)
            readTurn();
    });
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, [this] { onClosed(); });
    const auto port = quint16(m_url.port(defaultPort(m_url)));
    if (secure) {
        QObject::connect(secure, &QSslSocket::encrypted, socket, send);
        secure->connectToHostEncrypted(m_url.host(), port);
    } else {
        QObject::connect(socket, &QAbstractSocket::connected, socket, send);
        socket->connectToHost(m_url.host(), port);
    }
}

void Exchange::onError(QAbstractSocket::SocketError error)
{
    // A refused certificate is no fault of the network: the socket's text names the certificate's problem.
    if (error == QAbstractSocket::SslHandshakeFailedError)
        return fail(TransferFailure::Kind::Handshake, m_socket->errorString().toStdString());
    // The server's close ends the answer or cuts it off; what it left in the socket is read first
    // (disconnected follows, unless the socket has closed already).
    if (error != QAbstractSocket::RemoteHostClosedError)
        return failBroken(m_socket->errorString().toStdString());
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        onClosed();
}

void Exchange::onClosed()
{
    if (m_closed)
        return;
    m_closed = true;
    if (!m_turnQueued)
        readTurn();
}

void Exchange::readTurn()
{
    m_turnQueued = false;
    if (m_over)
        return;
    const QByteArray piece = m_socket->read(bodyPieceBytes);
    try {
        m_reader.read(piece, [this](QByteArrayView bytes) { takeBody(bytes); });
    } catch (const HttpResponseReader::Malformed &error) {
        return fail(
            TransferFailure::Kind::Unreadable, std::string("The server's answer could not be read: ") + error.what());
    }
    if (m_over)
        return;
    if (m_reader.headRead() && !m_bodyBegun)
        takeBody({});
    if (m_over)
        return;
    if (m_reader.complete())
        return end();
    if (m_socket->bytesAvailable() > 0) {
        m_turnQueued = true;
        QMetaObject::invokeMethod(
            m_socket.get(), [this] { readTurn(); }, Qt::QueuedConnection);
    } else if (m_closed) {
        if (m_reader.endOfConnection())
            return end();
        failBroken(m_reader.headRead() ? "The connection closed before the end of the answer"
                                       : "The connection closed before an answer");
    }
}

void Exchange::takeBody(QByteArrayView piece)
{
    if (m_over)
        return;
    if (!m_bodyBegun) {
        m_bodyBegun = true;
        const std::optional<qint64> announced = m_reader.announcedLength();
        if (announced && *announced > m_maxBytes)
            return failTooLarge();
        m_taker.begin(m_reader);
    }
    m_bodyBytes += piece.size();
    if (m_bodyBytes > m_maxBytes)
        return failTooLarge();
    if (!piece.isEmpty() && !m_taker.take(piece))
        fail(TransferFailure::Kind::Stopped, "The receiver stopped the stream");
}

void Exchange::end()
{
    m_over = true;
    m_limit.stop();
    if (m_socket)
        m_socket->abort();
    m_ended.finish();
}

void Exchange::fail(TransferFailure::Kind kind, const std::string &detail)
{
    if (m_over)
        return;
    // Only a request of which no byte was written certainly never reached the server.
    m_failure = std::make_exception_ptr(TransferFailure(kind, m_sent, detail));
    end();
}

void Exchange::failTooLarge()
{
    fail(TransferFailure::Kind::TooLarge, "Response larger than " + std::to_string(m_maxBytes) + " bytes");
}

void Exchange::failBroken(const std::string &detail)
{
    // Once the status line has come, the server answered: the rest broke off on the way.
    fail(m_reader.headRead() ? TransferFailure::Kind::Incomplete : TransferFailure::Kind::Socket, detail);
}

// The size of a block of a body without a length.
constexpr qsizetype bodyBlockBytes = 1024 * 1024;

// A body as it is read. An announced body is kept in one block reserved for it, so that it never moves as
// it grows. A body without a length (chunked) is kept in blocks of 1 MiB, each reserved as it begins, and
// joined on the reading pool once it is whole: grown as one block, it was copied whole on the calling
// thread at each growth (13 to 37 ms for the 16 and 32 MiB of a large chunked body), and blocks grown by
// appending still took up to 5 ms in one turn.
class ReceivedBody : public BodyTaker
{
public:
    void begin(const HttpResponseReader &head) override
    {
        m_blocks.clear(); // a redirect's body before
        if (const auto bytes = head.announcedLength(); bytes && *bytes > 0)
            m_blocks.emplace_back().reserve(*bytes);
    }
    bool take(QByteArrayView piece) override
    {
        if (m_blocks.isEmpty() || !fits(m_blocks.last(), piece))
            m_blocks.emplace_back().reserve(std::max(bodyBlockBytes, piece.size()));
        m_blocks.last().append(piece);
        return true;
    }
    QByteArrayList takeBlocks() { return std::exchange(m_blocks, {}); }

private:
    static bool fits(const QByteArray &block, QByteArrayView piece)
    {
        return block.capacity() - block.size() >= piece.size();
    }

    QByteArrayList m_blocks;
};

// A success's body goes to the sink as it comes; any other body is kept whole for the caller.
class StreamedBody : public BodyTaker
{
public:
    explicit StreamedBody(HttpStreamSink sink)
        : m_sink(std::move(sink))
    {
    }
    void begin(const HttpResponseReader &head) override
    {
        m_streamed = isSuccessStatus(head.status());
        m_kept.clear();
    }
    bool take(QByteArrayView piece) override
    {
        if (m_streamed)
            return m_sink(piece);
        m_kept.append(piece);
        return true;
    }
    QByteArray takeKept() { return std::exchange(m_kept, {}); }

private:
    HttpStreamSink m_sink;
    bool m_streamed = false;
    QByteArray m_kept;
};

// The body in one block: its blocks are joined on the reading pool when there are several.
QCoro::Task<QByteArray> wholeBody(QByteArrayList blocks)
{
    if (blocks.size() <= 1)
        co_return blocks.value(0);
    // Made apart from the co_await: GCC 12 mishandles a capturing lambda inside an awaited expression.
    auto join = [blocks = std::move(blocks)] { return blocks.join(); };
    co_return co_await ReplyReading::run(std::move(join));
}

// Runs the exchange, and those of the redirects a GET follows, within the limit; the last answer's head
// goes into `response` (its body is the taker's).
QCoro::Task<void> exchangeFollowing(const QByteArray &verb,
    const QUrl &url,
    const HttpHeaders &headers,
    const std::optional<QByteArray> &body,
    std::chrono::milliseconds limit,
    BodyTaker &taker,
    HttpResponse &response)
{
    const QDeadlineTimer deadline(limit);
    QUrl target = url;
    for (int redirects = 0;; ++redirects) {
        Exchange exchange(target, requestBytes(verb, target, headers, body), verb == "HEAD", taker);
        co_await exchange.run(deadline);
        const HttpResponseReader &answer = exchange.response();
        const std::optional<QUrl> next = sameOriginRedirect(verb, target, answer);
        if (next && redirects < maxRedirectsFollowed) {
            target = *next;
            continue;
        }
        response = { answer.status(), {}, answer.header("Content-Type"), url, answer.header("Content-Encoding") };
        co_return;
    }
}
} // namespace

QCoro::Task<HttpResponse> httpTransfer(
    QByteArray verb, QUrl url, HttpHeaders headers, std::optional<QByteArray> body, std::chrono::milliseconds limit)
{
    const RequestActivity::Scope underWay;
    ReceivedBody received;
    HttpResponse response;
    co_await exchangeFollowing(verb, url, headers, body, limit, received, response);
    response.body = co_await wholeBody(received.takeBlocks());
    co_return response;
}

QCoro::Task<HttpResponse> httpStream(QByteArray verb,
    QUrl url,
    HttpHeaders headers,
    std::optional<QByteArray> body,
    std::chrono::milliseconds limit,
    HttpStreamSink sink)
{
    const RequestActivity::Scope underWay;
    StreamedBody streamed(std::move(sink));
    HttpResponse response;
    co_await exchangeFollowing(verb, url, headers, body, limit, streamed, response);
    response.body = streamed.takeKept();
    co_return response;
}
