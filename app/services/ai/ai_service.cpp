#include "app/services/ai/ai_service.h"

#include "app/core/app_settings.h"
#include "app/core/errors.h"
#include "app/core/utf8_stream_decoder.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/api_response.h"
#include "app/services/api/api_url.h"
#include "app/services/api/http_transfer.h"
#include "app/utils/environment.h"

#include <QNetworkAccessManager>
#include <optional>

namespace
{
QByteArray bearer(const QString &token)
{
    return "Bearer " + token.toUtf8();
}

// Logs and reports the failure that is being handled and throws it on with the call's prefix.
[[noreturn]] void rethrowWithPrefix(const QString &prefix)
{
    const std::exception_ptr failure = std::current_exception();
    const QString text = QString::fromStdString(errorText(failure));
    appLog().e(prefix + text);
    Environment::instance().captureException(failure);
    throw PlainException(QString(prefix + text).toStdString());
}

QCoro::Task<QString> streamReply(std::shared_ptr<QNetworkAccessManager> network,
    std::chrono::milliseconds limit,
    QString accessToken,
    Json conversation)
{
    const QUrl url(AppSettings::aiChatBaseUrl() + QStringLiteral("/ai/chat"));
    const Json request { { "messages", std::move(conversation) } };
    HttpHeaders headers {
        { "Accept", "application/json" },
        { "Content-Type", "application/json" },
        { "Authorization", bearer(accessToken) },
    };
    // Content-Length is the body's size in bytes (httpStream sets it).
    auto decoder = std::make_shared<Utf8StreamDecoder>();
    auto reply = std::make_shared<QString>();
    auto malformed = std::make_shared<std::optional<Utf8Error>>();
    const auto sink = [decoder, reply, malformed](const QByteArray &piece) {
        try {
            const QString text = decoder->decode(piece);
            appLog().d(text);
            reply->append(text);
            return true;
        } catch (const Utf8Error &error) {
            malformed->emplace(error);
            return false;
        }
    };

    HttpResponse response;
    try {
        response = co_await httpStream(
            *network, "POST", url, std::move(headers), QByteArray::fromStdString(request.dump()), limit, sink);
    } catch (const TransferFailure &failure) {
        if (failure.kind() == TransferFailure::Kind::Stopped && *malformed)
            throw **malformed;
        throw;
    }
    // An error status's body is the server's complaint, never the assistant's answer.
    if (response.statusCode < 200 || response.statusCode >= 300)
        throw std::runtime_error("The AI chat service answered with status " + std::to_string(response.statusCode));
    decoder->finish();
    co_return *reply;
}

QCoro::Task<std::vector<Json>> readHistory(std::shared_ptr<QNetworkAccessManager> network,
    std::chrono::milliseconds limit,
    QString accessToken,
    QString userId)
{
    const QUrl url = ApiUrl::build(AppSettings::aiChatBaseUrl(),
        QStringLiteral("/ai/chat/history/") + ApiUrl::segment(userId),
        Json { { "limit", "50" } });
    HttpHeaders headers { { "Accept", "application/json" }, { "Authorization", bearer(accessToken) } };
    const HttpResponse response = co_await httpTransfer(*network, "GET", url, std::move(headers), std::nullopt, limit);
    if (response.statusCode != 200)
        throw std::runtime_error(std::to_string(response.statusCode));
    const Json answer = decodeJson(response);
    JsonField::requireObject(answer, "chat history");
    const Json &messages = JsonField::get(answer, "messages");
    if (messages.is_null())
        co_return {};
    JsonField::listValue(messages, "messages");
    std::vector<Json> entries;
    for (const Json &entry : messages)
        entries.push_back(JsonField::requireObject(entry, "chat history entry"));
    co_return entries;
}
} // namespace

AIService::AIService(std::chrono::milliseconds limit)
    : m_network(std::make_shared<QNetworkAccessManager>())
    , m_limit(limit)
{
}

QCoro::Task<QString> AIService::sendChatMessage(QString accessToken, Json conversation) const
{
    auto network = m_network;
    const auto limit = m_limit;
    try {
        co_return co_await streamReply(std::move(network), limit, std::move(accessToken), std::move(conversation));
    } catch (...) {
        rethrowWithPrefix(QStringLiteral("Failed to send AI chat message: "));
    }
}

QCoro::Task<std::vector<Json>> AIService::getChatHistory(QString accessToken, QString userId) const
{
    auto network = m_network;
    const auto limit = m_limit;
    try {
        co_return co_await readHistory(std::move(network), limit, std::move(accessToken), std::move(userId));
    } catch (...) {
        rethrowWithPrefix(QStringLiteral("Failed to get chat history: "));
    }
}
