#include "app/services/ai/ai_service.h"

#include "app/core/app_settings.h"
#include "app/core/errors.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/api_response.h"
#include "app/services/api/api_url.h"
#include "app/services/api/http_transfer.h"
#include "app/services/api/reply_reading.h"
#include "app/services/api/stream_thread.h"
#include "app/services/api/streamed_text.h"
#include "app/utils/environment.h"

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

// The exchange itself, on the stream thread: the pieces are decoded there as they come, and a malformed one
// stops the stream at once.
QCoro::Task<QString> receiveChatReply(QUrl url, HttpHeaders headers, QByteArray body, std::chrono::milliseconds limit)
{
    // Shared with the sink, so that a piece delivered late never reaches a text that has gone.
    auto text = std::make_shared<StreamedText>();
    const auto sink = [text](QByteArrayView piece) { return text->feed(piece); };
    bool textFailed = false;
    HttpResponse response;
    try {
        response = co_await httpStream("POST", url, std::move(headers), std::move(body), limit, sink);
    } catch (const TransferFailure &failure) {
        // Stopped only by the sink: the text's own failure, thrown by finish(), says why.
        if (failure.kind() != TransferFailure::Kind::Stopped)
            throw;
        textFailed = true;
    }
    // An error status's body is the server's complaint, never the assistant's answer.
    if (!textFailed && (response.statusCode < 200 || response.statusCode >= 300))
        throw std::runtime_error("The AI chat service answered with status " + std::to_string(response.statusCode));
    co_return text->finish();
}

QCoro::Task<QString> streamReply(std::chrono::milliseconds limit, QString accessToken, Json conversation)
{
    QUrl url(AppSettings::aiChatBaseUrl() + QStringLiteral("/ai/chat"));
    const Json request { { "messages", std::move(conversation) } };
    // Content-Length is the body's size in bytes (httpStream sets it).
    HttpHeaders headers {
        { "Accept", "application/json" },
        { "Content-Type", "application/json" },
        { "Authorization", bearer(accessToken) },
    };
    auto exchange =
        [url = std::move(url), headers = std::move(headers), body = QByteArray::fromStdString(request.dump()), limit] {
            return receiveChatReply(url, headers, body, limit);
        };
    co_return co_await StreamThread::run(std::move(exchange));
}

std::vector<Json> chatHistoryEntries(const HttpResponse &response)
{
    const Json answer = decodeJson(response);
    JsonField::requireObject(answer, "chat history");
    const Json &messages = JsonField::get(answer, "messages");
    if (messages.is_null())
        return {};
    JsonField::listValue(messages, "messages");
    std::vector<Json> entries;
    entries.reserve(messages.size());
    for (const Json &entry : messages)
        entries.push_back(JsonField::requireObject(entry, "chat history entry"));
    return entries;
}

QCoro::Task<std::vector<Json>> readHistory(std::chrono::milliseconds limit, QString accessToken, QString userId)
{
    const QUrl url = ApiUrl::build(AppSettings::aiChatBaseUrl(),
        QStringLiteral("/ai/chat/history/") + ApiUrl::segment(userId),
        Json { { "limit", "50" } });
    HttpHeaders headers { { "Accept", "application/json" }, { "Authorization", bearer(accessToken) } };
    HttpResponse response = co_await httpTransfer("GET", url, std::move(headers), std::nullopt, limit);
    if (response.statusCode != 200)
        throw std::runtime_error(std::to_string(response.statusCode));
    auto read = [response = std::move(response)] { return chatHistoryEntries(response); };
    co_return co_await ReplyReading::run(std::move(read));
}
} // namespace

AIService::AIService(std::chrono::milliseconds limit)
    : m_limit(limit)
{
}

QCoro::Task<QString> AIService::sendChatMessage(QString accessToken, Json conversation) const
{
    const auto limit = m_limit;
    try {
        co_return co_await streamReply(limit, std::move(accessToken), std::move(conversation));
    } catch (...) {
        rethrowWithPrefix(QStringLiteral("Failed to send AI chat message: "));
    }
}

QCoro::Task<std::vector<Json>> AIService::getChatHistory(QString accessToken, QString userId) const
{
    const auto limit = m_limit;
    try {
        co_return co_await readHistory(limit, std::move(accessToken), std::move(userId));
    } catch (...) {
        rethrowWithPrefix(QStringLiteral("Failed to get chat history: "));
    }
}
