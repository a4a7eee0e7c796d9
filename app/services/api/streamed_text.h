#pragma once

#include "app/core/utf8_stream_decoder.h"

#include <QByteArrayView>
#include <QString>
#include <exception>

// A text reply that arrives in pieces, decoded as strict UTF-8 piece by piece (a character split across
// pieces whole) on the thread that receives the stream. The decoded text goes to the debug log until it
// has shown as much as one log excerpt; the rest is counted when the text ends.
class StreamedText
{
public:
    // Decodes the next piece. False once a sequence was malformed, so that the stream can stop there rather
    // than run to its end; finish() then throws why.
    bool feed(QByteArrayView piece);

    // Ends the text and returns it; throws Utf8Error when a sequence was malformed or the text ended inside
    // a character.
    QString finish();

private:
    Utf8StreamDecoder m_decoder;
    QString m_text;
    qsizetype m_logged = 0;
    std::exception_ptr m_failure;
};
