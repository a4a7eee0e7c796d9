#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <optional>
#include <string>
#include <utility>
#include <variant>

// Reads HTTP/1.0 and HTTP/1.1 requests from the bytes one connection receives, one request at a time.
// It accepts only what it can read safely: a request line of method, origin-form target and version,
// header lines of name and value, and a body announced by Content-Length. Anything else is a failure
// with the status to answer before the connection is closed.
class HttpRequestReader
{
public:
    struct Limits {
        qsizetype maxHeaderBytes = 64 * 1024; // request line and headers
        qsizetype maxBodyBytes = 1024 * 1024;
    };

    struct Request {
        QByteArray method;
        QByteArray target; // "/api/v2/market/AAPL/quote?x=1", as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool keepAlive = true; // the client will send further requests on the connection
    };

    struct Failure {
        int status;
        std::string code;
        std::string message;
    };

    struct Incomplete {
    };
    using Result = std::variant<Incomplete, Request, Failure>;

    explicit HttpRequestReader(Limits limits)
        : m_limits(limits)
    {
    }

    void append(const QByteArray &bytes) { m_buffer += bytes; }
    // True while part of a request has arrived.
    bool hasPartialRequest() const { return !m_buffer.isEmpty(); }
    // The next complete request (taken off the received bytes), Incomplete until it has all arrived, or
    // the failure that ends the connection.
    Result next();

private:
    // The request line and headers; a failure, or the request without its body and the body's length.
    std::variant<Failure, std::pair<Request, qsizetype>> readHead(const QByteArray &head) const;

    Limits m_limits;
    QByteArray m_buffer;
    qsizetype m_scanned = 0; // bytes already searched for the end of the head
    // The head read so far, while its body is still arriving.
    std::optional<Request> m_pending;
    qsizetype m_bodyStart = 0;
    qsizetype m_bodyLength = 0;
};
