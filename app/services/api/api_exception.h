#pragma once

#include "app/core/errors.h"

#include <QString>
#include <optional>

// The one error type of server access: the server's own code and text, or one of the client's codes
// ("NETWORK_ERROR", "TIMEOUT", "PARSE_ERROR", "API_ERROR", "HTTP_ERROR", "UNAUTHORIZED", ...), with the
// HTTP status when a response was received. what() is the message that screens show.
class ApiException : public AppError
{
public:
    ApiException(QString code, QString message, std::optional<int> statusCode = std::nullopt);

    const QString &code() const { return m_code; }
    const QString &message() const { return m_message; }
    std::optional<int> statusCode() const { return m_statusCode; }

    // "ApiException: [CODE] message", plus " (HTTP 404)" when a status is known.
    std::string toString() const override;

private:
    QString m_code;
    QString m_message;
    std::optional<int> m_statusCode;
};
