#pragma once

#include <string>
#include <string_view>

// A null-terminated UTF-16 text (or none) as UTF-8. Invalid UTF-16 (an unpaired surrogate) gives an
// empty text, never a part of the text.
std::string Utf16ToUtf8(const char16_t *text);
std::string Utf16ToUtf8(std::u16string_view text);
#ifdef _WIN32
// Windows' wide texts are UTF-16.
std::string Utf16ToUtf8(const wchar_t *text);
#endif
