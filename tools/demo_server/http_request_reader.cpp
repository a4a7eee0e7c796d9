/*
 * Parses requests out of one connection's accumulated bytes. next finds the end of the head, hands
 * the head to readHead for validation, then waits until the Content-Length body has arrived and
 * cuts the whole request off the buffer. Between calls the reader keeps the parsed head in
 * m_pending and the searched length in m_scanned, so next can run after every append without
 * rescanning or reparsing. Each rejection is a Failure carrying the status, code and message to
 * answer with.
 */
#include "http_request_reader.h"

#include <algorithm>

namespace
{
using Failure = HttpRequestReader::Failure;

// Every syntax fault is a 400 with the same code, differing only in its message.
Failure malformed(const std::string &what)
{
    return { 400, "BAD_REQUEST", "Malformed request: " + what };
}

bool isTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(const QByteArray &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar);
}

// Visible ASCII only: no blank, control character or byte above 0x7E.
bool isTargetText(const QByteArray &text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

// Decimal digits only, at most 18 of them, so that the value always fits.
std::optional<qint64> contentLength(const QByteArray &text)
{
    // More than 18 digits is refused rather than parsed, since 18 nines still fit in qint64; an
    // empty value, a sign or a blank is refused too.
    if (text.isEmpty() || text.size() > 18
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return text.toLongLong();
}

bool hasToken(const QByteArray &list, const QByteArray &token)
{
    // Matches whole comma-separated items, ignoring case and surrounding blanks, so "Keep-Alive,
    // Upgrade" holds "keep-alive" but "closed" does not hold "close".
    for (const QByteArray &item : list.split(','))
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

HttpRequestReader::Result HttpRequestReader::next()
{
    // A head already read is not parsed again; later calls only check whether its body has
    // arrived.
    if (!m_pending) {
        // Empty lines ahead of a request are skipped, as HTTP asks of a server.
        qsizetype start = 0;
        while (start < m_buffer.size() && (m_buffer[start] == '\r' || m_buffer[start] == '\n'))
            ++start;
        // The search restarts at 0 because removing bytes shifted the buffer under m_scanned.
        if (start > 0) {
            m_buffer.remove(0, start);
            m_scanned = 0;
        }
        // The head ends with an empty line (CRLF CRLF, or LF LF from lax clients).
        qsizetype headEnd = -1, bodyStart = 0;
        // Resumes two bytes before the last search's end, so a terminator split across appends
        // ("\r\n\r" then "\n") is still found at its first '\n'.
        for (qsizetype i = std::max<qsizetype>(0, m_scanned - 2); i < m_buffer.size() && headEnd < 0; ++i) {
            if (m_buffer[i] != '\n')
                continue;
            if (i + 1 < m_buffer.size() && m_buffer[i + 1] == '\n')
                headEnd = i, bodyStart = i + 2;
            else if (i + 2 < m_buffer.size() && m_buffer[i + 1] == '\r' && m_buffer[i + 2] == '\n')
                headEnd = i, bodyStart = i + 3;
        }
        // Without the empty line the head may still grow; once the buffer exceeds the header limit
        // it is refused rather than buffered further.
        if (headEnd < 0) {
            m_scanned = m_buffer.size();
            if (m_buffer.size() > m_limits.maxHeaderBytes)
                return Failure { 431, "HEADERS_TOO_LARGE", "Request headers are too large" };
            return Incomplete {};
        }
        // headEnd counts the head without its terminator, so a head of exactly maxHeaderBytes
        // still passes.
        if (headEnd > m_limits.maxHeaderBytes)
            return Failure { 431, "HEADERS_TOO_LARGE", "Request headers are too large" };
        auto head = readHead(m_buffer.left(headEnd));
        if (const auto *failure = std::get_if<Failure>(&head))
            return *failure;
        auto &[request, length] = std::get<1>(head);
        m_pending = std::move(request);
        m_bodyStart = bodyStart;
        m_bodyLength = length;
    }
    // With the body starting at offset 80 and a length of 10, this stays Incomplete until the
    // buffer holds 90 bytes.
    if (m_buffer.size() - m_bodyStart < m_bodyLength)
        return Incomplete {};
    Request request = std::move(*m_pending);
    request.body = m_buffer.mid(m_bodyStart, m_bodyLength);
    // Only this request's bytes go; anything after them is the start of a pipelined request and
    // stays for the next call.
    m_buffer.remove(0, m_bodyStart + m_bodyLength);
    m_pending.reset();
    m_scanned = 0;
    return request;
}

std::variant<Failure, std::pair<HttpRequestReader::Request, qsizetype>> HttpRequestReader::readHead(
    const QByteArray &head) const
{
    // Splitting on LF and dropping a trailing CR makes CRLF and bare-LF heads read alike.
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // Exactly one blank must separate the parts: "GET  / HTTP/1.1" with two blanks splits into
    // four and is refused.
    const QList<QByteArray> requestLine = lines.takeFirst().split(' ');
    if (requestLine.size() != 3)
        return malformed("the request line must be a method, a target and a version");
    Request request;
    request.method = requestLine[0];
    request.target = requestLine[1];
    const QByteArray &version = requestLine[2];
    if (!isToken(request.method)
        || !std::all_of(request.method.begin(), request.method.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return malformed("unknown method");
    if (!request.target.startsWith('/') || !isTargetText(request.target))
        return malformed("the target must be a path");
    // Another HTTP version is answered 505, while a protocol that is not HTTP at all gets a 400.
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        if (version.startsWith("HTTP/"))
            return Failure { 505, "HTTP_VERSION_NOT_SUPPORTED", "Only HTTP/1.0 and HTTP/1.1 are served" };
        return malformed("unknown protocol");
    }

    std::optional<qint64> length;
    bool host = false;
    QByteArray connection;
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        // colon <= 0 refuses both a line with no colon and one starting with it; a blank before
        // the colon makes the name fail isToken.
        if (colon <= 0 || !isToken(line.left(colon)))
            return malformed("a header line must be a name, a colon and a value");
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (value.contains('\0') || value.contains('\r'))
            return malformed("control characters in a header value");
        request.headers.append({ name, value });
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            const auto parsed = contentLength(value);
            // Repeated Content-Length headers pass only when they agree: "5" and "6" together are
            // a 400.
            if (!parsed || (length && *length != *parsed))
                return malformed("Content-Length must be one decimal number");
            length = parsed;
        } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            // Any Transfer-Encoding is refused outright, so a body is only ever framed by
            // Content-Length.
            return Failure { 501, "NOT_IMPLEMENTED", "Request bodies must be sent with a Content-Length" };
        } else if (name.compare("Host", Qt::CaseInsensitive) == 0) {
            host = true;
        } else if (name.compare("Connection", Qt::CaseInsensitive) == 0) {
            // Repeated Connection headers are joined with commas so that hasToken sees all their
            // values.
            connection += ',' + value;
        }
    }
    if (version == "HTTP/1.1" && !host)
        return malformed("HTTP/1.1 requires a Host header");
    // Checked on the announced length, before any of the body is buffered; without Content-Length
    // the body is empty.
    if (length.value_or(0) > m_limits.maxBodyBytes) {
        return Failure { 413,
            "PAYLOAD_TOO_LARGE",
            "Request bodies are limited to " + std::to_string(m_limits.maxBodyBytes) + " bytes" };
    }
    // HTTP/1.1 keeps the connection unless "close" is sent, while HTTP/1.0 closes it unless
    // "keep-alive" is sent.
    request.keepAlive = version == "HTTP/1.1" ? !hasToken(connection, "close") : hasToken(connection, "keep-alive");
    return std::pair { std::move(request), qsizetype(length.value_or(0)) };
}
