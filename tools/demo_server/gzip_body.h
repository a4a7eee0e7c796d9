#pragma once

#include <QByteArray>

// Compressed replies: the app's network layer asks for gzip and inflates it by itself, and an option
// chain shrinks from megabytes of JSON to a seventh of that.
namespace GzipBody
{

// Whether an Accept-Encoding value allows gzip: a "gzip" or "*" coding that its q-value does not refuse.
bool accepted(const QByteArray &acceptEncoding);

// The bytes in the gzip format.
QByteArray compress(const QByteArray &data);

} // namespace GzipBody
