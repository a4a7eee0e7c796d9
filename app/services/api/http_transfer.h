#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class QNetworkAccessManager;

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

struct HttpResponse {
    int statusCode = 0;
    QByteArray body;
    QByteArray contentType;
    QUrl requestUrl;
    // Set only where the caller asked for a coding itself; Qt inflates the gzip it asks for on its own.
    QByteArray contentEncoding = {};
};

// An exchange that produced no complete response: the connection failed, the time limit struck, the
// response grew beyond the size limit or its body was cut off.
class TransferFailure : public std::runtime_error
{
public:
    // Incomplete: the server answered, but the connection ended before the whole body had come.
    // Stopped: the receiver of a stream refused a piece.
    enum class Kind { Socket, Timeout, TooLarge, Incomplete, Stopped };
    TransferFailure(Kind kind, bool reachedServer, const std::string &detail);

    Kind kind() const { return m_kind; }
    // False only when the request certainly never reached the server (refused, host unknown, TLS
    // handshake failed), so that sending it again cannot repeat its effect.
    bool reachedServer() const { return m_reachedServer; }

private:
    Kind m_kind;
    bool m_reachedServer;
};

// One HTTP exchange on its own connection. The limit covers the whole response, body included; when it
// strikes the request is aborted. A body larger than AppSettings::maxResponseBytes() is not read: the
// request is aborted as soon as its announced or received size (a gzipped body as it inflates) exceeds
// it. Any status counts as a response; the rest throws TransferFailure.
// A request with a body (every verb but GET) reaches the server at most once.
QCoro::Task<HttpResponse> httpTransfer(QNetworkAccessManager &network,
    QByteArray verb,
    QUrl url,
    HttpHeaders headers,
    std::optional<QByteArray> body,
    std::chrono::milliseconds limit);

// Receives a streamed body piece by piece; false stops the transfer.
using HttpStreamSink = std::function<bool(const QByteArray &piece)>;

// An exchange like httpTransfer whose body, under a 2xx status, goes to `sink` piece by piece as it
// arrives (the response's body stays empty); under any other status the body is kept whole in the
// response. The limit covers the whole stream, and a stream beyond AppSettings::maxResponseBytes() is
// stopped. A sink that refuses a piece ends the exchange in TransferFailure Stopped.
QCoro::Task<HttpResponse> httpStream(QNetworkAccessManager &network,
    QByteArray verb,
    QUrl url,
    HttpHeaders headers,
    std::optional<QByteArray> body,
    std::chrono::milliseconds limit,
    HttpStreamSink sink);
