#pragma once

#include "app/core/json.h"

#include <QByteArray>
#include <string_view>

// Reading JSON that comes from outside the app (server replies, stored preferences, request bodies).
// Nesting is bounded while parsing, so that no later recursive walk of the value (copy, comparison,
// dump) can exhaust a thread's stack; objects are built in time linear in their members, whatever their
// size (a repeated key keeps its first place and its last value).
namespace JsonReader
{

// Deepest nesting of arrays and objects accepted; a top-level array alone is one level.
inline constexpr int maxDepth = 512;

// Throws FormatError when the text is not exactly one JSON value or nests deeper than maxDepth.
Json parse(std::string_view text);
inline Json parse(const QByteArray &text)
{
    return parse(std::string_view(text.constData(), size_t(text.size())));
}

} // namespace JsonReader
