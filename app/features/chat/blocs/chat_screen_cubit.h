#pragma once

#include "app/blocs/list_model.h"
#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/chat/blocs/chat_screen_state.h"
#include "app/features/chat/services/chat_screen_service.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>

// One row of the chat's list: a message and whether the signed-in user wrote it.
struct ChatMessageRow {
    ChatMessage message;
    bool isMine = false;

    bool operator==(const ChatMessageRow &) const = default;
};

// The chat with the AI assistant. Opening loads the stored history; each message the user sends goes
// into the list at once, the assistant shows as typing a second later, and two seconds after the last
// message the whole conversation goes to the service (so a quick series makes one request). The reply
// goes in front of the list when it is complete; a failure shows for two seconds and the chat returns
// to its list. Nothing is sent or published once the holder is closed.
class ChatScreenCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChatScreenState state READ state NOTIFY stateChanged)
    // The messages, newest first: id, text, authorName, authorImage, isMine, isAssistant, timeText.
    Q_PROPERTY(ListModelBase *messages READ messages CONSTANT)

public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    explicit ChatScreenCubit(QObject *parent = nullptr);
    // sleep: how the chat's timers wait; tests give waits that they end themselves.
    explicit ChatScreenCubit(Sleeper sleep, QObject *parent = nullptr);
    ~ChatScreenCubit() override;

    const ChatScreenState &state() const { return m_state.get(); }
    ListModelBase *messages() { return &m_rows; }
    // The messages of the latest loaded state, newest first.
    const ChatMessages &messageList() const { return m_messages; }

    // Loads the history; a non-empty firstQuestion is sent as the user's message 500 ms later.
    Q_INVOKABLE void initializeChat(const QString &firstQuestion);
    // initializeChat with the first question of the chat route's extra: its "firstQuestion" when the
    // extra is a map and that entry is a text, else none.
    Q_INVOKABLE void open(const QVariant &pageArguments);
    static QString firstQuestionOf(const QVariant &pageArguments);
    // Sends the text as entered, unless it is blank or the chat is not showing its list.
    Q_INVOKABLE void sendMessage(const QString &text);

Q_SIGNALS:
    // A failure to show as a notice: "Failed to initialize chat", "Failed to get AI response" or
    // "Failed to send message".
    void errorShown(const QString &message);

protected:
    void onClose() override;

private:
    void _initializationFailed(std::exception_ptr error);
    void _showAiTyping();
    void _hideAiTyping();
    void _sendMessageToAi();
    void _replyArrived(const std::optional<QString> &reply);
    void _sendFailed(std::exception_ptr error);
    // Shows the error for two seconds, then the latest list without anyone typing.
    void _showError(const QString &message, const QString &code, const QString &errorText);
    void _addMessage(ChatMessage message);
    // The latest list, with the assistant typing or no one.
    void _publishLoaded(bool aiTyping);

    StateCell<ChatScreenState> m_state { *this };
    RowListModel<ChatMessageRow> m_rows;
    ChatScreenService m_service;
    Sleeper m_sleep;
    ChatMessages m_messages;
    ChatUser m_currentUser;
    int m_sentCount = 0;
    QMetaObject::Connection m_pushes;
    Request m_history;
    Request m_firstQuestion;
    Request m_typingTimer;
    Request m_requestTimer;
    Request m_errorTimer;
};
