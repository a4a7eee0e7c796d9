#pragma once

#include <QList>
#include <QString>
#include <optional>

// Someone who writes in the chat: the signed-in user or the AI assistant.
struct ChatUser {
    QString id;
    std::optional<QString> firstName;
    std::optional<QString> imageUrl;

    bool operator==(const ChatUser &) const = default;
};

// One text message of the chat.
struct ChatMessage {
    QString id;
    ChatUser author;
    qint64 createdAt = 0; // milliseconds since the Unix epoch
    QString text;

    bool operator==(const ChatMessage &) const = default;
};

using ChatMessages = QList<ChatMessage>;
