/*
 * Builds an ApiException from a code, a message and an optional HTTP status, handing the message
 * to AppError, and formats the three into one line of text.
 */
#include "app/services/api/api_exception.h"

ApiException::ApiException(QString code, QString message, std::optional<int> statusCode)
    : AppError(message.toStdString())
    , m_code(std::move(code))
    , m_message(std::move(message))
    , m_statusCode(statusCode)
{
}

std::string ApiException::toString() const
{
    QString text = QStringLiteral("ApiException: [") + m_code + QStringLiteral("] ") + m_message;
    if (m_statusCode)
        text += QStringLiteral(" (HTTP ") + QString::number(*m_statusCode) + QLatin1Char(')');
    return text.toStdString();
}
