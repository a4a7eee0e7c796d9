#pragma once

#include "app/core/errors.h"

#include <QString>
#include <exception>
#include <optional>

// What the user service throws: a plain exception whose message a screen shows unchanged. When the
// server's answer caused it, the client's error code and HTTP status travel along, so that callers can
// recognise a refused sign-in without reading the message.
class UserServiceException : public PlainException
{
public:
    explicit UserServiceException(const std::string &message,
        std::optional<QString> code = std::nullopt,
        std::optional<int> statusCode = std::nullopt)
        : PlainException(message)
        , m_code(std::move(code))
        , m_statusCode(statusCode)
    {
    }

    const std::optional<QString> &code() const { return m_code; }
    const std::optional<int> &statusCode() const { return m_statusCode; }

private:
    std::optional<QString> m_code;
    std::optional<int> m_statusCode;
};

// Whether a failure means that the server refused the stored access token: a 401 status or the
// "UNAUTHORIZED" code carried by the error, else (for errors without them) a text that mentions "401" or
// "Unauthorized".
bool isUnauthorizedFailure(const std::exception &error);
