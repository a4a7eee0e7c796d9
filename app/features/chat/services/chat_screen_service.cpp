/*
 * Backs the chat holder with the AI service. The file-local helpers build messages, read the
 * history and ask for a reply, and each helper gets the access token from AuthService first. The
 * public coroutines wrap those helpers so that any exception is logged and becomes an empty
 * history or no reply. m_ai is built once, with the API client's response limit, and is passed by
 * value, so each coroutine frame holds its own copy. Message ids are random UUIDs; times are
 * milliseconds since the epoch from Clock.
 */
#include "app/features/chat/services/chat_screen_service.h"

#include "app/core/app_settings.h"
#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/api_client.h"
#include "app/services/auth/auth_service.h"
#include "app/services/user/user_storage_helper.h"
#include "app/utils/environment.h"

#include <QUuid>
#include <algorithm>
#include <stdexcept>

namespace
{
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

qint64 nowMilliseconds()
{
    return Clock::now().millisecondsSinceEpoch();
}

// Entries are handled as follows. A missing role, or any role other than "assistant", makes the
// current user the author. A missing id gets a random one, and missing content becomes empty. A
// missing createdAt counts as now. An unreadable date throws FormatError, which fails the whole
// history (getChatHistory then returns it empty).
ChatMessage historyMessage(const Json &entry, const QString &userId, qint64 now)
{
    const std::optional<QString> role = JsonField::optionalText(entry, "role");
    const std::optional<QString> createdAt = JsonField::optionalText(entry, "createdAt");
    qint64 time = now;
    if (createdAt) {
        const std::optional<DateTime> parsed = DateTime::tryParse(*createdAt);
        if (!parsed)
            throw FormatError("Invalid date format: " + createdAt->toStdString());
        time = parsed->millisecondsSinceEpoch();
    }
    return { JsonField::optionalText(entry, "id").value_or(newId()),
        role == QStringLiteral("assistant") ? ChatScreenService::aiUser() : ChatUser { userId, {}, {} },
        time,
        JsonField::optionalText(entry, "content").value_or(QString()) };
}

QCoro::Task<ChatMessages> readHistory(AIService ai, QString userId)
{
    // Without a token, the history is empty and the service is not asked.
    const std::optional<QString> token = co_await AuthService::instance().getAccessToken();
    if (!token)
        co_return {};
    const std::vector<Json> entries = co_await ai.getChatHistory(*token, userId);
    // One "now" for the whole batch, so entries without a date tie with one another and keep the
    // service's order.
    const qint64 now = nowMilliseconds();
    ChatMessages messages;
    messages.reserve(qsizetype(entries.size()));
    for (const Json &entry : entries)
        messages.append(historyMessage(entry, userId, now));
    // The service's order is not promised: newest first, ties in the order given.
    std::stable_sort(messages.begin(), messages.end(), [](const ChatMessage &a, const ChatMessage &b) {
        // For example, entries timed 10, 30 (a) and 30 (b) come out as 30 (a), 30 (b), 10.
        return a.createdAt > b.createdAt;
    });
    co_return messages;
}

QCoro::Task<QString> askForReply(AIService ai, Json conversation)
{
    const std::optional<QString> token = co_await AuthService::instance().getAccessToken();
    // This throw is caught by sendMessageToAi and becomes no reply.
    if (!token)
        throw std::runtime_error("No access token available");
    co_return co_await ai.sendChatMessage(*token, std::move(conversation));
}
} // namespace

ChatScreenService::ChatScreenService()
    : m_ai(ApiClient::instance().timing().responseLimit)
{
}

ChatUser ChatScreenService::aiUser()
{
    return { QStringLiteral("ai_assistant"), QStringLiteral("Orvantis AI"), AppSettings::aiUserImageUrl() };
}

// Without a locally kept user, each call makes a new random id, so the history is looked up under
// an id that matches nothing stored.
ChatUser ChatScreenService::createCurrentUser() const
{
    const std::optional<User> user = UserStorageHelper::getLocalUserData();
    if (!user)
        return { newId(), QStringLiteral("User"), {} };
    std::optional<QString> firstName = user->displayName;
    if (!firstName && user->email)
        firstName = user->email->section(QLatin1Char('@'), 0, 0);
    return { user->id, firstName, user->photoUrl };
}

QCoro::Task<ChatMessages> ChatScreenService::getChatHistory(QString userId) const
{
    try {
        co_return co_await readHistory(m_ai, std::move(userId));
    } catch (...) {
        appLog().e("Failed to get chat history: " + QString::fromStdString(errorText(std::current_exception())));
    }
    co_return {};
}

ChatMessage ChatScreenService::createUserMessage(const QString &text, const ChatUser &author) const
{
    return { newId(), author, nowMilliseconds(), text };
}

ChatMessage ChatScreenService::createAiMessage(const QString &text) const
{
    return createUserMessage(text, aiUser());
}

Json ChatScreenService::prepareMessagesForApi(const ChatMessages &messages, const ChatUser &currentUser)
{
    Json conversation = Json::array();
    // The holder keeps messages newest first, so they are walked backwards. For example, [reply,
    // question] becomes [{user, question}, {assistant, reply}]. Any author other than currentUser
    // counts as the assistant.
    for (auto message = messages.crbegin(); message != messages.crend(); ++message) {
        conversation.push_back({ { "role", message->author.id == currentUser.id ? "user" : "assistant" },
            { "content", message->text.toStdString() } });
    }
    return conversation;
}

QCoro::Task<std::optional<QString>> ChatScreenService::sendMessageToAi(Json conversation) const
{
    try {
        co_return co_await askForReply(m_ai, std::move(conversation));
    } catch (...) {
        appLog().e("Failed to send message to AI: " + QString::fromStdString(errorText(std::current_exception())));
    }
    co_return std::nullopt;
}

void ChatScreenService::trackScreenOpen() const
{
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Chat AI") },
        { QStringLiteral("matomoName"), QStringLiteral("Chat AI") },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}

void ChatScreenService::trackMessageSent(const QString &text, const QString &userId) const
{
    QVariantMap properties { { QStringLiteral("userId"), userId },
        { QStringLiteral("messageLength"), text.size() },
        { QStringLiteral("messagePreview"), text.left(50) } };
    Environment::instance().mixpanelTrack(QStringLiteral("AI Chat Message Sent V2"), properties);
}
