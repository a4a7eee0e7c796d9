/*
 * Decodes each piece into m_text as it arrives, logs the decoded text until one excerpt's worth
 * has been shown, and keeps the first decoding failure so that finish() can rethrow it.
 */
#include "app/services/api/streamed_text.h"

#include "app/core/log_excerpt.h"
#include "app/utils/environment.h"

bool StreamedText::feed(QByteArrayView piece)
{
    // Once a piece has failed, every later piece is refused without being decoded.
    if (m_failure)
        return false;
    QString decoded;
    try {
        decoded = m_decoder.decode(piece);
    } catch (const Utf8Error &) {
        m_failure = std::current_exception();
        return false;
    }
    if (m_logged < LogExcerpt::maxChars && !decoded.isEmpty()) {
        // Logs only what is left of the budget: with 90 of 100 characters logged, a 30-character
        // piece logs its first 10.
        const QString part = decoded.left(LogExcerpt::maxChars - m_logged);
        appLog().d(part);
        m_logged += part.size();
    }
    m_text += decoded;
    return true;
}

QString StreamedText::finish()
{
    if (m_failure)
        std::rethrow_exception(m_failure);
    m_decoder.finish();
    if (m_text.size() > m_logged)
        appLog().d(QStringLiteral("… (%1 more characters of the reply)").arg(m_text.size() - m_logged));
    return std::move(m_text);
}
