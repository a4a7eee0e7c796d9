#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

struct HttpResponse {
    int statusCode = 0;
    QByteArray body;
    QByteArray contentType;
    QUrl requestUrl;
    // The coding the server applied to the body ("gzip"): nothing is asked for or inflated but by the caller.
    QByteArray contentEncoding = {};
};

// An exchange that produced no complete response: the connection failed, the server's certificate was
// refused, the time limit struck, the response grew beyond the size limit, its body was cut off or it
// could not be read.
class TransferFailure : public std::runtime_error
{
public:
    // Socket: the connection could not be made or broke before an answer came.
    // Handshake: the TLS handshake failed, most often because the server's certificate was refused; the
    // text names why.
    // Incomplete: the server answered, but the connection ended before the whole body had come (the
    // announced length, or a chunked body's last chunk).
    // Unreadable: what came is no HTTP/1.1 answer this exchange can read; the text names what.
    // Stopped: the receiver of a stream refused a piece.
    enum class Kind { Socket, Handshake, Timeout, TooLarge, Incomplete, Unreadable, Stopped };
    TransferFailure(Kind kind, bool reachedServer, const std::string &detail);

    Kind kind() const { return m_kind; }
    // False only when the request certainly never reached the server (refused, host unknown, TLS
    // handshake failed), so that sending it again cannot repeat its effect.
    bool reachedServer() const { return m_reachedServer; }

private:
    Kind m_kind;
    bool m_reachedServer;
};

// One HTTP/1.1 exchange on a connection of its own ("http" or "https"), on the calling thread; a GET
// follows redirects within its origin. The limit covers the whole response, body included; when it
// strikes the connection is dropped. A body larger than AppSettings::maxResponseBytes() is not read: the
// exchange stops as soon as its announced or received size exceeds it. A response counts only when its
// body ended as its framing says; any status counts as a response; the rest throws TransferFailure.
// The request is sent once: nothing sends it again by itself.
QCoro::Task<HttpResponse> httpTransfer(
    QByteArray verb, QUrl url, HttpHeaders headers, std::optional<QByteArray> body, std::chrono::milliseconds limit);

// Receives a streamed body piece by piece; false stops the transfer.
using HttpStreamSink = std::function<bool(QByteArrayView piece)>;

// An exchange like httpTransfer whose body, under a 2xx status, goes to `sink` piece by piece as it
// arrives (the response's body stays empty); under any other status the body is kept whole in the
// response. The limit covers the whole stream, and a stream beyond AppSettings::maxResponseBytes() is
// stopped. A sink that refuses a piece ends the exchange in TransferFailure Stopped. A stream that ends
// before its framing's end is Incomplete, never a whole answer.
QCoro::Task<HttpResponse> httpStream(QByteArray verb,
    QUrl url,
    HttpHeaders headers,
    std::optional<QByteArray> body,
    std::chrono::milliseconds limit,
    HttpStreamSink sink);
