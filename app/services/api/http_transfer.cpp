#include "app/services/api/http_transfer.h"

#include "app/core/app_settings.h"
#include "app/services/api/one_shot_body.h"
#include "app/services/api/reply_reading.h"
#include "app/services/api/request_activity.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

namespace
{
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

// Failures after which the request cannot have reached the server.
bool neverSent(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

// Qt reports HTTP error statuses as errors too; these are responses. Connection, proxy and protocol
// failures, a refused re-send and a cut-off body are not.
bool isCompleteResponse(const QNetworkReply &reply)
{
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const auto error = reply.error();
    if (error == QNetworkReply::TooManyRedirectsError || error == QNetworkReply::InsecureRedirectError)
        return true;
    const bool transport = (error > QNetworkReply::NoError && error <= QNetworkReply::UnknownProxyError)
        || error == QNetworkReply::ContentReSendError || error == QNetworkReply::ProtocolUnknownError
        || error == QNetworkReply::ProtocolFailure;
    return !transport;
}

QNetworkRequest makeRequest(const QUrl &url, const HttpHeaders &headers, bool get)
{
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // One connection per request, no cookies kept, and the token never follows a redirect elsewhere.
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
        get ? QNetworkRequest::SameOriginRedirectPolicy : QNetworkRequest::ManualRedirectPolicy);
    return request;
}
} // namespace

TransferFailure::TransferFailure(Kind kind, bool reachedServer, const std::string &detail)
    : std::runtime_error(detail)
    , m_kind(kind)
    , m_reachedServer(reachedServer)
{
}

namespace
{
using ReplyPointer = std::unique_ptr<QNetworkReply, DeleteLater>;

// What Qt holds of a body before the reader takes it: Qt stops reading the network when it holds as
// much, so each piece that the calling thread takes is small (an unlimited buffer handed over
// megabytes at once, a quarter of a second of copying for 20 MB).
constexpr qint64 bodyPieceBytes = 256 * 1024;

ReplyPointer send(QNetworkAccessManager &network,
    const QByteArray &verb,
    const QUrl &url,
    const HttpHeaders &headers,
    const std::optional<QByteArray> &body)
{
    QNetworkRequest request = makeRequest(url, headers, !body);
    ReplyPointer reply;
    if (!body) {
        reply.reset(network.sendCustomRequest(request, verb));
    } else {
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        auto *device = new OneShotBody(*body, nullptr);
        reply.reset(network.sendCustomRequest(request, verb, device));
        device->setParent(reply.get());
    }
    reply->setReadBufferSize(bodyPieceBytes);
    return reply;
}

// Qt's own transfer timeout only measures inactivity; this limit covers the whole exchange. The timer
// belongs to the reply, so it never outlives it. The flag tells whether it struck.
std::shared_ptr<bool> limitTime(QNetworkReply *reply, std::chrono::milliseconds limit)
{
    auto timedOut = std::make_shared<bool>(false);
    QTimer::singleShot(limit, reply, [timedOut, reply] {
        if (reply->isFinished())
            return;
        *timedOut = true;
        reply->abort();
    });
    return timedOut;
}

// Stops the reply once `size` exceeds the largest body the app reads; the flag tells whether it did.
class SizeLimit
{
public:
    explicit SizeLimit(QNetworkReply *reply)
        : m_reply(reply)
    {
    }
    void check(qint64 size)
    {
        if (size <= m_maxBytes || *m_exceeded)
            return;
        *m_exceeded = true;
        if (!m_reply->isFinished())
            m_reply->abort();
    }
    bool exceeded() const { return *m_exceeded; }
    qint64 maxBytes() const { return m_maxBytes; }

private:
    QNetworkReply *m_reply;
    qint64 m_maxBytes = AppSettings::maxResponseBytes();
    std::shared_ptr<bool> m_exceeded = std::make_shared<bool>(false);
};

void throwIfIncomplete(const QNetworkReply &reply, const SizeLimit &size, bool timedOut)
{
    if (size.exceeded()) {
        throw TransferFailure(TransferFailure::Kind::TooLarge,
            true,
            "Response larger than " + std::to_string(size.maxBytes()) + " bytes");
    }
    if (timedOut)
        throw TransferFailure(TransferFailure::Kind::Timeout, true, "Request timed out");
    if (!isCompleteResponse(reply)) {
        // The status line arrived, so the server answered: the body broke off on the way.
        if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            throw TransferFailure(TransferFailure::Kind::Incomplete, true, "The answer was incomplete");
        throw TransferFailure(
            TransferFailure::Kind::Socket, !neverSent(reply.error()), reply.errorString().toStdString());
    }
}

HttpResponse responseOf(QNetworkReply &reply, QByteArray body)
{
    return { reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        std::move(body),
        reply.rawHeader("Content-Type"),
        reply.request().url(),
        reply.rawHeader("Content-Encoding") };
}

// A block of a body without a length that is full to its capacity and holds this much is not grown again.
constexpr qsizetype bodyBlockBytes = 1024 * 1024;

// A body as it is taken from Qt. An announced body is kept in one block reserved for it, so that it never
// moves as it grows. A body without a length (chunked) is kept in blocks of one to two MiB, joined on the
// reading pool once it is whole: grown as one block, it was copied whole on the calling thread at each
// growth (13 to 37 ms for the 16 and 32 MiB of a large chunked body).
class ReceivedBody
{
public:
    void expect(qint64 bytes)
    {
        if (m_blocks.isEmpty() && bytes > 0)
            m_blocks.emplace_back().reserve(bytes);
    }
    void add(const QByteArray &piece)
    {
        if (m_blocks.isEmpty() || (m_blocks.last().size() >= bodyBlockBytes && !fits(m_blocks.last(), piece)))
            m_blocks.emplace_back();
        m_blocks.last().append(piece);
        m_size += piece.size();
    }
    qint64 size() const { return m_size; }
    QByteArrayList takeBlocks() { return std::exchange(m_blocks, {}); }

private:
    static bool fits(const QByteArray &block, const QByteArray &piece)
    {
        return block.capacity() - block.size() >= piece.size();
    }

    QByteArrayList m_blocks;
    qint64 m_size = 0;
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

// Reads the body Qt holds with `take` (one piece at most; false once no more is wanted), a piece per turn
// of the event loop while more is held, so that no turn copies a large body. Called on readyRead;
// `scheduled` tells whether a next turn is already asked for.
void takeInTurns(QNetworkReply *reply, const std::shared_ptr<bool> &scheduled, const std::function<bool()> &take)
{
    if (*scheduled || !take() || reply->bytesAvailable() == 0)
        return;
    *scheduled = true;
    QMetaObject::invokeMethod(
        reply,
        [reply, scheduled, take] {
            *scheduled = false;
            takeInTurns(reply, scheduled, take);
        },
        Qt::QueuedConnection);
}

// Reads what is left of a finished reply's body the same way.
QCoro::Task<void> takeRest(QNetworkReply *reply, std::function<bool()> take)
{
    while (take() && reply->bytesAvailable() > 0)
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

bool isSuccess(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}
} // namespace

QCoro::Task<HttpResponse> httpTransfer(QNetworkAccessManager &network,
    QByteArray verb,
    QUrl url,
    HttpHeaders headers,
    std::optional<QByteArray> body,
    std::chrono::milliseconds limit)
{
    const RequestActivity::Scope underWay;
    const ReplyPointer reply = send(network, verb, url, headers, body);
    QNetworkReply *const pending = reply.get();
    const auto timedOut = limitTime(pending, limit);
    // The whole body is kept in memory: stop as soon as it is announced or grows beyond the limit. What
    // Qt hands over is counted, so a gzipped body counts as it inflates.
    SizeLimit size(pending);
    // The body is taken as it comes, a piece (see bodyPieceBytes) per turn of the event loop: reading a large
    // body whole copied it in one stretch of the calling thread (20 MB: 30 to 300 ms). See ReceivedBody for
    // how it is held.
    auto received = std::make_shared<ReceivedBody>();
    QObject::connect(pending, &QNetworkReply::metaDataChanged, pending, [size, pending, received]() mutable {
        const QVariant announced = pending->header(QNetworkRequest::ContentLengthHeader);
        if (!announced.isValid())
            return;
        size.check(announced.toLongLong());
        if (!size.exceeded())
            received->expect(announced.toLongLong());
    });
    std::function<bool()> take = [size, pending, received]() mutable {
        size.check(received->size() + pending->bytesAvailable());
        if (size.exceeded())
            return false;
        received->add(pending->read(bodyPieceBytes));
        return true;
    };
    auto scheduled = std::make_shared<bool>(false);
    QObject::connect(pending, &QNetworkReply::readyRead, pending, [pending, scheduled, take] {
        takeInTurns(pending, scheduled, take);
    });
    if (!pending->isFinished())
        co_await qCoro(pending, &QNetworkReply::finished);
    co_await takeRest(pending, take);
    throwIfIncomplete(*reply, size, *timedOut);
    QByteArray whole = co_await wholeBody(received->takeBlocks());
    co_return responseOf(*reply, std::move(whole));
}

QCoro::Task<HttpResponse> httpStream(QNetworkAccessManager &network,
    QByteArray verb,
    QUrl url,
    HttpHeaders headers,
    std::optional<QByteArray> body,
    std::chrono::milliseconds limit,
    HttpStreamSink sink)
{
    const RequestActivity::Scope underWay;
    const ReplyPointer reply = send(network, verb, url, headers, body);
    QNetworkReply *const pending = reply.get();
    const auto timedOut = limitTime(pending, limit);
    SizeLimit size(pending);
    auto received = std::make_shared<qint64>(0);
    auto stopped = std::make_shared<bool>(false);
    // A success's body goes to the sink as it comes; any other body is counted and kept for the caller.
    std::function<bool()> take = [size, pending, received, stopped, sink]() mutable {
        if (*stopped || size.exceeded())
            return false;
        if (!isSuccess(*pending)) {
            size.check(pending->bytesAvailable());
            return false;
        }
        const QByteArray piece = pending->read(bodyPieceBytes);
        *received += piece.size();
        size.check(*received);
        if (!size.exceeded() && !piece.isEmpty() && !sink(piece)) {
            *stopped = true;
            pending->abort();
        }
        return !*stopped && !size.exceeded();
    };
    auto scheduled = std::make_shared<bool>(false);
    QObject::connect(pending, &QNetworkReply::readyRead, pending, [pending, scheduled, take] {
        takeInTurns(pending, scheduled, take);
    });
    if (!pending->isFinished())
        co_await qCoro(pending, &QNetworkReply::finished);
    co_await takeRest(pending, take);
    if (*stopped)
        throw TransferFailure(TransferFailure::Kind::Stopped, true, "The receiver stopped the stream");
    throwIfIncomplete(*reply, size, *timedOut);
    co_return responseOf(*reply, isSuccess(*reply) ? QByteArray() : reply->readAll());
}
