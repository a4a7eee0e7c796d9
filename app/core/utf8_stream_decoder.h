#pragma once

#include <QByteArrayView>
#include <QString>
#include <stdexcept>

// Strict UTF-8 for text that arrives in pieces: a character split across two pieces is decoded whole
// once its last byte arrives. A malformed sequence (a stray continuation byte, an overlong form, a
// surrogate, a value beyond U+10FFFF) throws Utf8Error at once; so does a stream that ends inside a
// character (finish()). After an error the decoder stays failed.
class Utf8Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Utf8StreamDecoder
{
public:
    // The text of the characters that this piece completes.
    QString decode(QByteArrayView piece);
    // Ends the stream; throws when it ended inside a character.
    void finish();

private:
    [[noreturn]] void fail(const char *what);

    char32_t m_codePoint = 0;
    int m_needed = 0; // continuation bytes still to come
    int m_length = 0; // bytes of the character under way
    bool m_failed = false;
};
