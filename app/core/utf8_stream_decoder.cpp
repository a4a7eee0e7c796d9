/*
 * Decodes UTF-8 byte by byte, keeping a partly read character's bits, its missing continuation
 * bytes and its full length across calls. fail marks the decoder failed before throwing, so every
 * later call throws too.
 */
#include "app/core/utf8_stream_decoder.h"

void Utf8StreamDecoder::fail(const char *what)
{
    m_failed = true;
    throw Utf8Error(std::string("Invalid UTF-8: ") + what);
}

QString Utf8StreamDecoder::decode(QByteArrayView piece)
{
    if (m_failed)
        throw Utf8Error("Invalid UTF-8: the stream already failed");
    QString text;
    // Each byte yields at most one UTF-16 unit, and a four-byte character gives two units, so the
    // byte count bounds the text.
    text.reserve(piece.size());
    for (const char byte : piece) {
        const auto value = static_cast<unsigned char>(byte);
        if (m_needed == 0) {
            if (value < 0x80) {
                text.append(QChar(value));
                continue;
            }
            // 0xC0 and 0xC1 are left out because they could only start an overlong two-byte form.
            if (value >= 0xC2 && value <= 0xDF) {
                m_needed = 1;
                m_codePoint = value & 0x1F;
            } else if (value >= 0xE0 && value <= 0xEF) {
                m_needed = 2;
                m_codePoint = value & 0x0F;
            } else if (value >= 0xF0 && value <= 0xF4) {
                m_needed = 3;
                m_codePoint = value & 0x07;
            } else {
                fail(value < 0xC0 ? "unexpected continuation byte" : "invalid lead byte");
            }
            // Kept so that, once the character is complete, the shortest form for its length can
            // be checked.
            m_length = m_needed + 1;
            continue;
        }
        if ((value & 0xC0) != 0x80)
            fail("truncated sequence");
        m_codePoint = (m_codePoint << 6) | (value & 0x3F);
        // Example: E2 82 at the end of one piece yields nothing, then AC in the next piece
        // completes the euro sign there.
        if (--m_needed > 0)
            continue;
        // The shortest form only, no surrogates, nothing beyond the last plane.
        if ((m_length == 3 && m_codePoint < 0x800) || (m_length == 4 && m_codePoint < 0x10000))
            fail("overlong sequence");
        if (m_codePoint >= 0xD800 && m_codePoint <= 0xDFFF)
            fail("surrogate code point");
        if (m_codePoint > 0x10FFFF)
            fail("code point beyond U+10FFFF");
        const char32_t codePoint = m_codePoint;
        text.append(QString::fromUcs4(&codePoint, 1));
    }
    return text;
}

void Utf8StreamDecoder::finish()
{
    if (m_failed)
        throw Utf8Error("Invalid UTF-8: the stream already failed");
    if (m_needed > 0)
        fail("the stream ended inside a character");
}
