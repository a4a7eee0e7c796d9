#pragma once

#include "app/core/json.h"
#include "app/models/chat/chat_message.h"
#include "app/services/ai/ai_service.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// What the chat's holder needs of the AI chat: the chat's users and messages, the conversation that
// goes to the service, the calls with the stored access token, and the chat's analytics. Its calls
// never fail: a failure is logged and becomes an empty history or no reply.
class ChatScreenService
{
public:
    ChatScreenService();

    // The AI assistant: id "ai_assistant", "Orvantis AI", the picture at AppSettings::aiUserImageUrl().
    static ChatUser aiUser();
    static bool isAssistant(const ChatUser &user) { return user.id == aiUser().id; }

    // The signed-in user as kept on this machine: its id, its display name (else the part of its e-mail
    // before "@") and photo; without a kept user "User" with a new random id.
    ChatUser createCurrentUser() const;

    // The stored history, newest first by "createdAt" (an entry without one counts as written now;
    // entries of one time keep the service's order). Empty without a token (nothing is asked) and on
    // any failure, an entry that does not read included.
    QCoro::Task<ChatMessages> getChatHistory(QString userId) const;

    ChatMessage createUserMessage(const QString &text, const ChatUser &author) const;
    ChatMessage createAiMessage(const QString &text) const;

    // The conversation for the service, oldest first: {"role": "user" for currentUser's messages, else
    // "assistant", "content": the text}.
    static Json prepareMessagesForApi(const ChatMessages &messages, const ChatUser &currentUser);

    // The assistant's reply to the conversation; nothing without a token or when the request fails.
    QCoro::Task<std::optional<QString>> sendMessageToAi(Json conversation) const;

    void trackScreenOpen() const;
    void trackMessageSent(const QString &text, const QString &userId) const;

private:
    AIService m_ai;
};
