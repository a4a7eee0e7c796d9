/*
 * Checks Utf8StreamDecoder, which turns UTF-8 arriving in pieces into text. decode returns the
 * characters completed so far and holds back an incomplete tail for the next piece. finish throws
 * if a character is still open. Any malformed sequence throws Utf8Error, and the decoder then
 * refuses all later input.
 */
#include "app/core/utf8_stream_decoder.h"

#include <gtest/gtest.h>

namespace
{
// "Zoë ≈ 12€ 📈": characters of one, two, three and four bytes.
const QByteArray mixed = QStringLiteral("Zo\u00EB \u2248 12\u20AC \U0001F4C8").toUtf8();
} // namespace

TEST(Utf8StreamDecoder, EveryWayOfCuttingTheBytesGivesTheWholeText)
{
    // mixed is 19 bytes long, so every pair of cut points (210 pairs, including empty pieces)
    // splits each multi-byte character at every position.
    for (qsizetype first = 0; first <= mixed.size(); ++first) {
        for (qsizetype second = first; second <= mixed.size(); ++second) {
            Utf8StreamDecoder decoder;
            QString text = decoder.decode(mixed.first(first));
            text += decoder.decode(mixed.mid(first, second - first));
            text += decoder.decode(mixed.mid(second));
            decoder.finish();
            EXPECT_EQ(text, QString::fromUtf8(mixed)) << "cut at " << first << " and " << second;
        }
    }
}

TEST(Utf8StreamDecoder, APieceGivesOnlyTheCharactersItCompletes)
{
    Utf8StreamDecoder decoder;
    const QByteArray euro = "\xE2\x82\xAC";
    // Two of the euro sign's three bytes are held back, so only "a" comes out.
    EXPECT_EQ(decoder.decode(QByteArray("a" + euro.first(2))), QStringLiteral("a"));
    // The held bytes join the last byte to complete the euro sign.
    EXPECT_EQ(decoder.decode(QByteArray(euro.mid(2) + "b")), QStringLiteral("\u20ACb"));
    EXPECT_EQ(decoder.decode(QByteArray()), QString());
}

TEST(Utf8StreamDecoder, MalformedSequencesFail)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    // These cover overlong forms, surrogates, code points above U+10FFFF, invalid lead bytes, and
    // a sequence cut off by ASCII.
    const Case cases[] = {
        { "stray continuation byte", "ok\x80" },
        { "lead byte that never starts a character", "\xC1\xBF" },
        { "overlong three-byte form", "\xE0\x80\xAF" },
        { "overlong four-byte form", "\xF0\x8F\xBF\xBF" },
        { "surrogate", "\xED\xA0\x80" },
        { "beyond U+10FFFF", "\xF4\x90\x80\x80" },
        { "lead byte beyond F4", "\xF5\x80\x80\x80" },
        { "sequence cut by ASCII", "\xC3(" },
    };
    for (const Case &c : cases) {
        Utf8StreamDecoder decoder;
        EXPECT_THROW(decoder.decode(c.bytes), Utf8Error) << c.name;
        // A failed stream stays failed.
        EXPECT_THROW(decoder.decode("fine"), Utf8Error) << c.name;
    }
}

TEST(Utf8StreamDecoder, AStreamThatEndsInsideACharacterFails)
{
    Utf8StreamDecoder decoder;
    // The first three of the emoji's four bytes are held back, so finish finds an open character
    // and throws.
    EXPECT_EQ(decoder.decode("ab\xF0\x9F\x93"), QStringLiteral("ab"));
    EXPECT_THROW(decoder.finish(), Utf8Error);

    Utf8StreamDecoder complete;
    complete.decode(mixed);
    EXPECT_NO_THROW(complete.finish());
}
