#pragma once

#include "app/core/json.h"

#include <QByteArray>
#include <QString>

// Bounded text of outside data for log lines: a reply may be any size, a log line may not. What is cut
// off is said with the whole size.
namespace LogExcerpt
{

// The characters a log line shows of a text or a value.
inline constexpr qsizetype maxChars = 300;

// The text itself when short, else its first maxChars characters and " … (N characters)".
QString of(const QString &text);
// The bytes as UTF-8 text, bounded as above (" … (N bytes)").
QString ofBytes(const QByteArray &bytes);
// The value's compact JSON text, bounded as above without writing the whole value out.
QString ofJson(const Json &value);

} // namespace LogExcerpt
