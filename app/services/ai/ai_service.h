#pragma once

#include "app/core/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <vector>

// The AI chat service: not the REST server but a service of its own at AppSettings::aiChatBaseUrl(),
// which takes the access token as a bearer token and answers without the envelope. Each call reports
// its failure (error line, crash report) and throws it on as PlainException with the call's prefix.
// The calls copy what they need before they wait, so the service may go while they run.
class AIService
{
public:
    // limit: the time that one exchange may take in all, the streamed reply included.
    explicit AIService(std::chrono::milliseconds limit);

    // POSTs {"messages": conversation} (entries {"role", "content"}, oldest first) to "/ai/chat" and
    // returns the reply as it streamed in, decoded as strict UTF-8. The stream is received and decoded on
    // the stream thread (StreamThread); the calling thread only waits for the finished text. A status
    // outside 2xx fails, and so does a malformed byte sequence (at once), a broken stream and a reply that
    // outlasts the limit.
    // Prefix "Failed to send AI chat message: ".
    QCoro::Task<QString> sendChatMessage(QString accessToken, Json conversation) const;

    // GETs "/ai/chat/history/<userId>?limit=50" and returns its "messages" (none when absent or null).
    // A status other than 200 fails. Prefix "Failed to get chat history: ".
    QCoro::Task<std::vector<Json>> getChatHistory(QString accessToken, QString userId) const;

private:
    std::chrono::milliseconds m_limit;
};
