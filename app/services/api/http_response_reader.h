#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <functional>
#include <optional>
#include <stdexcept>

// Reads one HTTP/1.1 response from the bytes of its connection as they come: the status line and
// headers, then the body by its framing. A body ends only where its framing says: after the announced
// length, with the zero-length last chunk, or, when it has neither, with the connection. A connection
// that ends before that leaves the response incomplete, however much of the body came; Qt's HTTP layer
// finished such a chunked body as if it were whole in a third to three quarters of the cuts of small ones.
class HttpResponseReader
{
public:
    // Bytes that are no HTTP/1.1 response, or a framing this reader does not take.
    class Malformed : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };
    // Takes the body's bytes as they are read.
    using BodySink = std::function<void(QByteArrayView bytes)>;

    // bodyless: the answer to a HEAD request, whose headers describe a body that is never sent.
    explicit HttpResponseReader(bool bodyless = false);

    // Reads all of `bytes`, handing the body's bytes to `body`; what follows the end of the response is
    // ignored. Throws Malformed.
    void read(QByteArrayView bytes, const BodySink &body);
    // The connection ended: a body framed by the connection's end is whole now. True when the response
    // is whole.
    bool endOfConnection();

    // The final status line and headers have been read (interim 1xx responses are passed over).
    bool headRead() const { return m_stage > Stage::Head; }
    bool complete() const { return m_stage == Stage::Done; }
    int status() const { return m_status; }
    // The first value of the named header (case-insensitive), empty when absent.
    QByteArray header(QByteArrayView name) const;
    // The body's announced length; none for a chunked body or one that ends with the connection.
    std::optional<qint64> announcedLength() const { return m_length; }

private:
    enum class Stage { Head, LengthBody, ChunkSize, ChunkData, ChunkEnd, Trailer, CloseBody, Done };

    // Takes one line of `bytes` from `at` into m_line; false when the line goes on in later bytes.
    bool takeLine(QByteArrayView bytes, qsizetype &at, qsizetype limit);
    void readHeadLine();
    void startBody();
    void readChunkSize();

    bool m_bodyless;
    Stage m_stage = Stage::Head;
    QByteArray m_line;
    qsizetype m_headBytes = 0;
    bool m_statusRead = false;
    int m_status = 0;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    std::optional<qint64> m_length;
    qint64 m_remaining = 0; // of the length body or of the current chunk
};
