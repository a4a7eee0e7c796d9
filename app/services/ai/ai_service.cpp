#include "app/services/ai/ai_service.h"

#include "app/core/app_settings.h"
#include "app/core/errors.h"
#include "app/core/log_excerpt.h"
#include "app/core/utf8_stream_decoder.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/api_response.h"
#include "app/services/api/api_url.h"
#include "app/services/api/http_transfer.h"
#include "app/services/api/reply_reading.h"
#include "app/utils/environment.h"

#include <QByteArrayList>
#include <QNetworkAccessManager>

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

// The reply's pieces decoded as strict UTF-8, a character split across pieces whole. The pieces go to the
// debug log as they were decoded until it has shown as much as one log excerpt; the rest is counted.
QString decodeChatReply(const QByteArrayList &pieces)
{
    Utf8StreamDecoder decoder;
    QString reply;
    qsizetype shown = 0;
    for (const QByteArray &piece : pieces) {
        const QString text = decoder.decode(piece);
        if (shown < LogExcerpt::maxChars && !text.isEmpty()) {
            const QString part = text.left(LogExcerpt::maxChars - shown);
            appLog().d(part);
            shown += part.size();
        }
        reply += text;
    }
    decoder.finish();
    if (reply.size() > shown)
        appLog().d(QStringLiteral("… (%1 more characters of the reply)").arg(reply.size() - shown));
    return reply;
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
    // Content-Length is the body's size in bytes (httpStream sets it). The pieces are only kept as they
    // come; a reply of any size is decoded off the calling thread once it is complete.
    auto pieces = std::make_shared<QByteArrayList>();
    const auto sink = [pieces](const QByteArray &piece) {
        pieces->append(piece);
        return true;
    };
    const HttpResponse response = co_await httpStream(
        *network, "POST", url, std::move(headers), QByteArray::fromStdString(request.dump()), limit, sink);
    // An error status's body is the server's complaint, never the assistant's answer.
    if (response.statusCode < 200 || response.statusCode >= 300)
        throw std::runtime_error("The AI chat service answered with status " + std::to_string(response.statusCode));
    // Made apart from the co_await: GCC 12 mishandles a capturing lambda inside an awaited expression.
    auto decode = [pieces = std::move(*pieces)] { return decodeChatReply(pieces); };
    co_return co_await ReplyReading::run(std::move(decode));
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

QCoro::Task<std::vector<Json>> readHistory(std::shared_ptr<QNetworkAccessManager> network,
    std::chrono::milliseconds limit,
    QString accessToken,
    QString userId)
{
    const QUrl url = ApiUrl::build(AppSettings::aiChatBaseUrl(),
        QStringLiteral("/ai/chat/history/") + ApiUrl::segment(userId),
        Json { { "limit", "50" } });
    HttpHeaders headers { { "Accept", "application/json" }, { "Authorization", bearer(accessToken) } };
    HttpResponse response = co_await httpTransfer(*network, "GET", url, std::move(headers), std::nullopt, limit);
    if (response.statusCode != 200)
        throw std::runtime_error(std::to_string(response.statusCode));
    auto read = [response = std::move(response)] { return chatHistoryEntries(response); };
    co_return co_await ReplyReading::run(std::move(read));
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
