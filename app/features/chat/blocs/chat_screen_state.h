#pragma once

#include "app/widgets/feedback/screen_status.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Where the chat stands. The messages themselves are the holder's list model; a loaded state carries
// their count, who is typing and the signed-in user's id. States compare by all their fields.
struct ChatScreenState {
    Q_GADGET
    QML_VALUE_TYPE(chatScreenState)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isAiTyping READ isAiTyping)
    Q_PROPERTY(bool isError READ isError)
    // The body to show (ScreenStatus): the chat while loaded, the error view, else the loading view.
    Q_PROPERTY(int screenStatus READ screenStatus)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString errorText MEMBER errorText)
    Q_PROPERTY(int messageCount MEMBER messageCount)
    Q_PROPERTY(QStringList typingUsers MEMBER typingUsers)
    Q_PROPERTY(QString currentUserId MEMBER currentUserId)

public:
    // AiTyping is a loaded state whose typing user is the assistant alone.
    enum class Kind { Initial, Loading, Loaded, AiTyping, Error };

    Kind kind = Kind::Initial;
    QString message; // Loading: "Initializing chat..."; Error: what failed
    QString code; // Error: "NO_RESPONSE" when no reply came, else empty
    QString errorText; // Error: the caught error's text, when there was one
    int messageCount = 0; // loaded
    QStringList typingUsers; // loaded: the names of those shown typing
    QString currentUserId; // loaded

    static ChatScreenState loading()
    {
        return { Kind::Loading, QStringLiteral("Initializing chat..."), {}, {}, 0, {}, {} };
    }
    static ChatScreenState loaded(int messageCount, QStringList typingUsers, QString currentUserId)
    {
        return { Kind::Loaded, {}, {}, {}, messageCount, std::move(typingUsers), std::move(currentUserId) };
    }
    static ChatScreenState aiTyping(int messageCount, QString aiName, QString currentUserId)
    {
        return { Kind::AiTyping, {}, {}, {}, messageCount, { std::move(aiName) }, std::move(currentUserId) };
    }
    static ChatScreenState error(QString message, QString code, QString errorText)
    {
        return { Kind::Error, std::move(message), std::move(code), std::move(errorText), 0, {}, {} };
    }

    bool isInitial() const { return kind == Kind::Initial; }
    bool isLoading() const { return kind == Kind::Loading; }
    // Loaded or AiTyping.
    bool isLoaded() const { return kind == Kind::Loaded || kind == Kind::AiTyping; }
    bool isAiTyping() const { return kind == Kind::AiTyping; }
    bool isError() const { return kind == Kind::Error; }
    int screenStatus() const
    {
        return int(isLoaded() ? ScreenStatus::Content : isError() ? ScreenStatus::Error : ScreenStatus::Loading);
    }

    friend bool operator==(const ChatScreenState &, const ChatScreenState &) = default;
};
