/*
 * Decides from an Accept-Encoding header whether a reply may be gzip-compressed, and compresses a
 * whole reply in one zlib pass into the gzip format. The two functions are independent: accepted
 * only parses the header, while compress throws std::runtime_error whenever zlib fails.
 */
#include "gzip_body.h"

#include <QList>
#include <stdexcept>
#include <zlib.h>

namespace GzipBody
{

bool accepted(const QByteArray &acceptEncoding)
{
    // Set by a "*" item but only returned when no gzip or x-gzip item appears; a later "*"
    // overrides an earlier one.
    bool any = false;
    for (const QByteArray &item : acceptEncoding.split(',')) {
        const QList<QByteArray> parts = item.split(';');
        const QByteArray coding = parts.front().trimmed().toLower();
        // "gzip;q=0" refuses the coding; any other weight accepts it.
        bool refused = false;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QByteArray parameter = parts[i].trimmed().toLower();
            // The last q parameter of an item decides, and a weight that does not parse, as in
            // "gzip;q=abc", leaves the coding accepted.
            if (parameter.startsWith("q=")) {
                bool ok = false;
                const double weight = parameter.mid(2).toDouble(&ok);
                refused = ok && weight <= 0.0;
            }
        }
        // The first gzip item decides at once, whatever follows: "gzip;q=0, *" gives false and
        // "deflate, gzip;q=0.5" gives true.
        if (coding == "gzip" || coding == "x-gzip")
            return !refused;
        if (coding == "*")
            any = !refused;
    }
    return any;
}

QByteArray compress(const QByteArray &data)
{
    z_stream stream {};
    // 15 window bits, plus 16 for the gzip wrapper.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: cannot start the compressor");
    // deflateBound is the largest output this input can produce, so a single deflate call with
    // Z_FINISH can complete the stream; the buffer is cut to total_out afterwards.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // The compressor is released before the result is checked, so the throwing path does not keep
    // it.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("gzip: the reply did not compress");
    out.truncate(qsizetype(stream.total_out));
    return out;
}

} // namespace GzipBody
