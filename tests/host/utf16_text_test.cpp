/*
 * Checks Utf16ToUtf8 on a table of UTF-16 inputs and on a null pointer. Any unpaired surrogate
 * gives an empty string, whether it is trailing, followed by other text, or a low surrogate before
 * a high one.
 */
#include "host/windows/utf16_text.h"

#include <gtest/gtest.h>

namespace
{
struct Utf16Case {
    std::u16string input;
    std::string expected;
};

TEST(Utf16ToUtf8, ConvertsValidTextAndGivesEmptyForInvalid)
{
    const Utf16Case cases[] = {
        { u"", "" },
        { u"a b", "a b" },
        { u"Z\u00FCrich \u20AC", "Z\xC3\xBCrich \xE2\x82\xAC" },
        // A surrogate pair is one character of four bytes.
        { u"\U0001F600!", "\xF0\x9F\x98\x80!" },
        { u"\uFFFF\u07FF\u0800", "\xEF\xBF\xBF\xDF\xBF\xE0\xA0\x80" },
        // Unpaired surrogates: nothing, not the part before them.
        { std::u16string(u"ab") + char16_t(0xD800), "" },
        { std::u16string(u"ab") + char16_t(0xD83D) + u"x", "" },
        { std::u16string(u"ab") + char16_t(0xDE00) + u"x", "" },
        { std::u16string { char16_t(0xDE00), char16_t(0xD83D) }, "" },
    };
    // The failure message gives the input length in code units, because a std::u16string cannot be
    // streamed into the message as it is.
    for (const auto &c : cases)
        EXPECT_EQ(Utf16ToUtf8(std::u16string_view(c.input)), c.expected) << c.input.size() << " units";
}

TEST(Utf16ToUtf8, NoTextIsEmpty)
{
    // A null char16_t pointer is taken as no text and gives an empty string.
    EXPECT_EQ(Utf16ToUtf8(static_cast<const char16_t *>(nullptr)), "");
    EXPECT_EQ(Utf16ToUtf8(u"x"), "x");
}
} // namespace
