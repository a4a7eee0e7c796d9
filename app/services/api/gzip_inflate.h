#pragma once

#include <QByteArray>
#include <stdexcept>

// Inflating a gzip body that the client asked for itself, so that the work happens on the thread that reads
// the answer rather than on the calling thread.
namespace GzipInflate
{

// The inflated body grew beyond the size limit.
class TooLarge : public std::runtime_error
{
public:
    TooLarge();
};

// The bytes that `gzip` (one or more gzip members) holds. Throws TooLarge as soon as they would exceed
// maxBytes, and std::runtime_error when `gzip` is not a whole gzip stream.
QByteArray inflate(const QByteArray &gzip, qint64 maxBytes);

// Whether a Content-Encoding value names gzip.
bool isGzip(const QByteArray &contentEncoding);

} // namespace GzipInflate
