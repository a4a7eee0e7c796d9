/*
 * Turns one server response into either the envelope's data, handed to a callback, or an
 * ApiException. readApiResponse first looks at the status. Outside 2xx, throwFailure takes the
 * code and message from the envelope's error object, falling back to a message per status when the
 * body does not read. Inside 2xx, readSuccess decodes the body and hands over the data when
 * success is true, else throws the error's code and message. Anything else thrown while reading a
 * 2xx answer, including from fromJson, becomes PARSE_ERROR. decodeJson re-encodes a body in
 * another charset to UTF-8 before parsing.
 */
#include "app/services/api/api_response.h"

#include "app/core/json_reader.h"
#include "app/services/api/api_exception.h"

#include <QStringDecoder>
#include <stdexcept>

namespace
{
// The member as text, the fallback when it is absent or null; any other type is unreadable.
QString textOr(const Json &object, const char *key, const char *fallback)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return QString::fromLatin1(fallback);
    // A present member of another type throws std::invalid_argument, which readApiResponse turns
    // into PARSE_ERROR and throwFailure into the per-status message.
    if (!it->is_string())
        throw std::invalid_argument(std::string("error ") + key + " is not text");
    return QString::fromStdString(it->get<std::string>());
}

const Json &errorObject(const Json &envelope)
{
    // An empty object stands in for a missing or null error, so textOr yields both fallbacks,
    // "API_ERROR" and "Request failed".
    static const Json none = Json::object();
    const auto it = envelope.find("error");
    if (it == envelope.end() || it->is_null())
        return none;
    if (!it->is_object())
        throw std::invalid_argument("error is not an object");
    return *it;
}

void readSuccess(const HttpResponse &response, const std::function<void(const Json &)> &fromJson)
{
    const Json envelope = decodeJson(response);
    if (!envelope.is_object())
        throw std::invalid_argument("response is not an object");
    const auto success = envelope.find("success");
    // Only a boolean true counts: "success": 1 or "success": "true" goes on to the error branch.
    if (success != envelope.end() && success->is_boolean() && success->get<bool>()) {
        // The data is handed on in place: a copy would cost as much again as the parse.
        static const Json absent;
        const auto data = envelope.find("data");
        fromJson(data == envelope.end() ? absent : *data);
        return;
    }
    const Json &error = errorObject(envelope);
    const QString code = textOr(error, "code", "API_ERROR");
    const QString message = textOr(error, "message", "Request failed");
    throw ApiException(code, message, response.statusCode);
}

// code is an out parameter set only for the listed statuses. For example, a 502 whose body is not
// JSON keeps "HTTP_ERROR" and gets "HTTP 502 error".
QString statusMessage(int status, QString &code)
{
    switch (status) {
    case 401:
        code = QStringLiteral("UNAUTHORIZED");
        return QStringLiteral("Authentication required");
    case 403:
        code = QStringLiteral("FORBIDDEN");
        return QStringLiteral("Access denied");
    case 404:
        code = QStringLiteral("NOT_FOUND");
        return QStringLiteral("Resource not found");
    case 429:
        code = QStringLiteral("RATE_LIMIT");
        return QStringLiteral("Too many requests");
    case 500:
        code = QStringLiteral("SERVER_ERROR");
        return QStringLiteral("Internal server error");
    default: // the code read so far stays
        return QStringLiteral("HTTP ") + QString::number(status) + QStringLiteral(" error");
    }
}

[[noreturn]] void throwFailure(const HttpResponse &response)
{
    QString code = QStringLiteral("HTTP_ERROR");
    QString message = QStringLiteral("Request failed");
    try {
        const Json envelope = decodeJson(response);
        if (!envelope.is_object())
            throw std::invalid_argument("response is not an object");
        const auto error = envelope.find("error");
        if (error != envelope.end() && !error->is_null()) {
            if (!error->is_object())
                throw std::invalid_argument("error is not an object");
            code = textOr(*error, "code", "HTTP_ERROR");
            message = textOr(*error, "message", "Request failed");
        }
    } catch (const std::exception &) {
        // Replaces any message read before the failure, while code may keep a value already read
        // from the body.
        message = statusMessage(response.statusCode, code);
    }
    throw ApiException(code, message, response.statusCode);
}
} // namespace

Json decodeJson(const HttpResponse &response)
{
    for (const QByteArray &parameter : response.contentType.split(';')) {
        const QByteArray trimmed = parameter.trimmed();
        if (!trimmed.toLower().startsWith("charset="))
            continue;
        // mid(8) skips "charset=", and the quotes are dropped, so charset="iso-8859-1" still names
        // a decoder.
        QStringDecoder decoder(trimmed.mid(8).replace('"', QByteArray()).constData());
        // UTF-8 and unknown charsets go on to the next parameter and finally to the raw bytes.
        if (decoder.isValid() && decoder.name() != QLatin1String("UTF-8")) {
            const QString text = decoder.decode(response.body);
            return JsonReader::parse(text.toUtf8());
        }
    }
    return JsonReader::parse(response.body);
}

void readApiResponse(const HttpResponse &response, const std::function<void(const Json &data)> &fromJson)
{
    // The status is checked before the body, so a 5xx answer carrying a success envelope still
    // fails.
    if (response.statusCode < 200 || response.statusCode > 299)
        throwFailure(response);
    try {
        readSuccess(response, fromJson);
    } catch (const ApiException &) {
        throw;
    } catch (...) {
        throw ApiException(
            QStringLiteral("PARSE_ERROR"), QStringLiteral("Failed to parse response"), response.statusCode);
    }
}
