/*
 * Parses one HTTP/1.1 response incrementally: read() runs a stage machine over each incoming
 * slice, and takeLine keeps a partial line in m_line between calls. Complete head lines go to
 * readHeadLine, whose blank line calls startBody to choose length, chunked or connection-end
 * framing. readChunkSize moves the machine between the chunk stages. Body bytes go straight to the
 * caller's sink, and endOfConnection completes a body framed by the connection's end.
 */
#include "app/services/api/http_response_reader.h"

#include <QByteArrayList>
#include <algorithm>

namespace
{
// The status line, headers and trailers together; a server sends a few hundred bytes.
constexpr qsizetype maxResponseHeadBytes = 64 * 1024;
// A chunk's size line with its extensions.
constexpr qsizetype maxChunkSizeLineBytes = 4096;
// Fifteen hex digits stay far below the largest qint64.
constexpr qsizetype maxChunkSizeDigits = 15;

[[noreturn]] void malformedResponse(const char *what)
{
    throw HttpResponseReader::Malformed(what);
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isAsciiDigits(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "HTTP/1.x 200 reason" (the reason may be absent): the status.
int statusOfLine(const QByteArray &line)
{
    const QByteArrayView text(line);
    // E.g. "HTTP/1.1 200 OK" and "HTTP/1.1 200" both give 200; a 12-byte line has no reason, and a
    // longer one needs a space at index 12.
    const bool shaped = text.size() >= 12 && text.startsWith("HTTP/1.") && isAsciiDigits(text.sliced(7, 1))
        && text[8] == ' ' && isAsciiDigits(text.sliced(9, 3)) && (text.size() == 12 || text[12] == ' ');
    if (!shaped)
        malformedResponse("no status line");
    return text.sliced(9, 3).toInt();
}
} // namespace

HttpResponseReader::HttpResponseReader(bool bodyless)
    : m_bodyless(bodyless)
{
}

QByteArray HttpResponseReader::header(QByteArrayView name) const
{
    for (const auto &[key, value] : m_headers) {
        // The first header whose name matches wins, so for a repeated name only its first value is
        // returned.
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool HttpResponseReader::takeLine(QByteArrayView bytes, qsizetype &at, qsizetype limit)
{
    const qsizetype end = bytes.indexOf('\n', at);
    // A line with no newline yet takes the rest of the slice and stays in m_line; the check counts
    // what was carried over, so a line split across reads is limited as a whole.
    const qsizetype taken = (end < 0 ? bytes.size() : end) - at;
    if (m_line.size() + taken > limit + 1) // + 1: the carriage return
        malformedResponse("line too long");
    m_line.append(bytes.sliced(at, taken));
    at += taken;
    if (end < 0)
        return false;
    ++at;
    if (m_line.endsWith('\r'))
        m_line.chop(1);
    return true;
}

void HttpResponseReader::read(QByteArrayView bytes, const BodySink &body)
{
    qsizetype at = 0;
    while (at < bytes.size() && m_stage != Stage::Done) {
        switch (m_stage) {
        case Stage::Head:
        case Stage::Trailer: {
            const qsizetype from = at;
            const bool line = takeLine(bytes, at, maxResponseHeadBytes);
            // Counts consumed bytes, newlines included, over every head and trailer line; it is
            // not reset for interim 1xx heads, so they all share the 64 KiB.
            m_headBytes += at - from;
            if (m_headBytes > maxResponseHeadBytes)
                malformedResponse("head too long");
            if (!line)
                break;
            if (m_stage == Stage::Head)
                readHeadLine();
            else if (m_line.isEmpty()) // trailer fields are read and dropped
                m_stage = Stage::Done;
            m_line.clear();
            break;
        }
        case Stage::LengthBody:
        case Stage::ChunkData: {
            // Takes no more than the body or chunk still owes; what follows in the slice is left
            // for the next stage, e.g. the CRLF after a chunk's data.
            const qsizetype count = qsizetype(std::min<qint64>(m_remaining, bytes.size() - at));
            body(bytes.sliced(at, count));
            at += count;
            m_remaining -= count;
            if (m_remaining == 0)
                m_stage = m_stage == Stage::LengthBody ? Stage::Done : Stage::ChunkEnd;
            break;
        }
        case Stage::ChunkSize:
            if (takeLine(bytes, at, maxChunkSizeLineBytes)) {
                readChunkSize();
                m_line.clear();
            }
            break;
        case Stage::ChunkEnd:
            // A limit of 0 lets only a lone carriage return through before the newline, so the
            // line after a chunk's data must be empty.
            if (takeLine(bytes, at, 0)) {
                if (!m_line.isEmpty())
                    malformedResponse("chunk longer than its size");
                m_stage = Stage::ChunkSize;
            }
            break;
        case Stage::CloseBody:
            body(bytes.sliced(at));
            at = bytes.size();
            break;
        case Stage::Done:
            break;
        }
    }
}

bool HttpResponseReader::endOfConnection()
{
    // Only a body framed by the connection's end becomes whole here; any other unfinished stage
    // stays incomplete.
    if (m_stage == Stage::CloseBody)
        m_stage = Stage::Done;
    return complete();
}

void HttpResponseReader::readHeadLine()
{
    if (!m_statusRead) {
        m_status = statusOfLine(m_line);
        m_statusRead = true;
        return;
    }
    if (m_line.isEmpty()) {
        if (m_status == 101)
            malformedResponse("a protocol switch that was not asked for");
        // The caller clears m_line, and with m_statusRead reset the next line is read as a fresh
        // status line.
        if (m_status >= 100 && m_status < 200) { // interim: the final response follows
            m_statusRead = false;
            m_headers.clear();
            return;
        }
        startBody();
        return;
    }
    if (m_line.front() == ' ' || m_line.front() == '\t') { // a folded value goes on
        if (m_headers.isEmpty())
            malformedResponse("a folded line without a header");
        // A continuation line joins the last header's value after one space.
        m_headers.last().second += ' ' + m_line.trimmed();
        return;
    }
    const qsizetype colon = m_line.indexOf(':');
    const QByteArray name = m_line.left(colon);
    if (colon <= 0 || name.contains(' ') || name.contains('\t'))
        malformedResponse("a header line without a name");
    m_headers.append({ name, m_line.mid(colon + 1).trimmed() });
}

void HttpResponseReader::startBody()
{
    // A HEAD answer, 204 and 304 carry no body whatever their headers announce.
    if (m_bodyless || m_status == 204 || m_status == 304) {
        m_stage = Stage::Done;
        return;
    }
    // Transfer-Encoding is checked first and wins over any Content-Length, leaving m_length empty.
    for (const auto &[name, value] : m_headers) {
        if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            // The only coding that servers apply to an answer; any other would hand over bytes nobody decodes.
            if (value.toLower() != "chunked")
                malformedResponse("a transfer coding other than chunked");
            m_stage = Stage::ChunkSize;
            return;
        }
    }
    for (const auto &[name, value] : m_headers) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        // A list of equal lengths ("42, 42") is one length.
        for (const QByteArray &part : value.split(',')) {
            const QByteArray digits = part.trimmed();
            if (!isAsciiDigits(digits) || digits.size() > 18 || (m_length && *m_length != digits.toLongLong()))
                malformedResponse("an unreadable Content-Length");
            m_length = digits.toLongLong();
        }
    }
    if (m_length) {
        m_remaining = *m_length;
        // A length of 0 completes the response at once.
        m_stage = m_remaining > 0 ? Stage::LengthBody : Stage::Done;
    } else {
        // With neither framing, the body runs until endOfConnection.
        m_stage = Stage::CloseBody;
    }
}

void HttpResponseReader::readChunkSize()
{
    qint64 size = 0;
    qsizetype digits = 0;
    // The sixteenth hex digit throws before it is added, so size stays below 16^15. E.g. "1a;x"
    // gives 26 with rest ";x".
    for (; digits < m_line.size() && hexDigitValue(m_line[digits]) >= 0; ++digits) {
        if (digits == maxChunkSizeDigits)
            malformedResponse("a chunk size too large");
        size = size * 16 + hexDigitValue(m_line[digits]);
    }
    const QByteArray rest = m_line.mid(digits).trimmed(); // chunk extensions are dropped
    if (digits == 0 || (!rest.isEmpty() && !rest.startsWith(';')))
        malformedResponse("an unreadable chunk size");
    // The zero-size chunk is followed by trailer lines, ended by a blank one.
    if (size == 0) {
        m_stage = Stage::Trailer;
        return;
    }
    m_remaining = size;
    m_stage = Stage::ChunkData;
}
