/*
 * Inflates gzip bodies with zlib into a growing QByteArray capped at the caller's limit, and tells
 * whether a Content-Encoding value names gzip. Concatenated members are handled by resetting the
 * stream after each one ends.
 */
#include "app/services/api/gzip_inflate.h"

#include <algorithm>
#include <memory>
#include <zlib.h>

namespace GzipInflate
{

TooLarge::TooLarge()
    : std::runtime_error("inflated body beyond the size limit")
{
}

bool isGzip(const QByteArray &contentEncoding)
{
    const QByteArray coding = contentEncoding.trimmed().toLower();
    return coding == "gzip" || coding == "x-gzip";
}

QByteArray inflate(const QByteArray &gzip, qint64 maxBytes)
{
    z_stream stream {};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) // 16: the gzip wrapper
        throw std::runtime_error("zlib could not start");
    // inflateEnd runs on every exit, thrown ones included.
    const std::unique_ptr<z_stream, int (*)(z_stream *)> end(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(gzip.constData()));
    stream.avail_in = uInt(gzip.size());

    QByteArray out;
    constexpr qint64 step = 256 * 1024;
    for (;;) {
        // Room for one byte beyond the limit tells a body that exceeds it.
        const qint64 used = out.size();
        // Grows by 256 KiB or by doubling, whichever is more, but never beyond maxBytes + 1. With
        // maxBytes 1000, the first step sizes out to 1001.
        out.resize(qsizetype(std::min(used + std::max(step, used), maxBytes + 1)));
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + used);
        stream.avail_out = uInt(out.size() - used);
        const int status = ::inflate(&stream, Z_NO_FLUSH);
        out.resize(qsizetype(out.size() - stream.avail_out));
        if (out.size() > maxBytes)
            throw TooLarge();
        if (status == Z_STREAM_END) {
            if (stream.avail_in == 0)
                return out;
            // Another gzip member follows.
            if (inflateReset(&stream) != Z_OK)
                throw std::runtime_error("corrupt gzip body");
            continue;
        }
        if (status != Z_OK && status != Z_BUF_ERROR)
            throw std::runtime_error("corrupt gzip body");
        // Z_BUF_ERROR with input left only means the output room ran out, so the loop grows the
        // buffer; with no input left, the stream ended early.
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            throw std::runtime_error("truncated gzip body");
    }
}

} // namespace GzipInflate
