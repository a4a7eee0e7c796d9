/*
 * Converts UTF-16 to UTF-8 by hand: each unit or surrogate pair becomes one code point, which
 * appendUtf8 writes as one to four bytes. Any unpaired surrogate makes the whole result empty. The
 * pointer overloads map null to an empty text and pass the rest to the view version.
 */
#include "host/windows/utf16_text.h"

namespace
{
bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void appendUtf8(std::string &out, char32_t code)
{
    // The thresholds pick the byte count: U+00FC is below 0x800 and becomes C3 BC.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
} // namespace

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    // Each unit yields at least one byte, so this is a lower bound.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (isHighSurrogate(code)) {
            // A high surrogate at the end or not followed by a low one ends the conversion with an
            // empty text.
            if (i + 1 == text.size() || !isLowSurrogate(text[i + 1]))
                return {};
            // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and i skips the low unit.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (isLowSurrogate(code)) {
            return {};
        }
        appendUtf8(out, code);
    }
    return out;
}

std::string Utf16ToUtf8(const char16_t *text)
{
    return text ? Utf16ToUtf8(std::u16string_view(text)) : std::string();
}

#ifdef _WIN32
std::string Utf16ToUtf8(const wchar_t *text)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    if (!text)
        return {};
    const std::wstring_view wide(text);
    // wchar_t and char16_t are distinct types, so the units are copied into a char16_t string.
    return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}
#endif
