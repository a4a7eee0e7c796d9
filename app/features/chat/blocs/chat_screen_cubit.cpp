/*
 * Drives the AI chat screen. initializeChat publishes loading, builds the current user and loads
 * the history through ChatScreenService into m_messages and the row model. sendMessage puts the
 * user's message in front and starts two waits through m_sleep: one shows the assistant typing,
 * the other sends the whole conversation. Replies and failures come back through _replyArrived and
 * _sendFailed, which take the typing state away. Errors from those paths show for errorDisplay,
 * then the list returns. m_messages and m_rows are kept in step, newest first, by _addMessage, and
 * every loaded state takes its count from m_messages.
 */
#include "app/features/chat/blocs/chat_screen_cubit.h"

#include "app/core/errors.h"
#include "app/platform/notifications/push_messaging.h"
#include "app/utils/environment.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QJSValue>

using namespace std::chrono_literals;

namespace
{
// All waits go through m_sleep, so tests can end them. typingDelay is shorter than requestDelay,
// so the assistant shows as typing about a second before the request goes out.
constexpr auto firstQuestionDelay = 500ms;
constexpr auto typingDelay = 1s;
constexpr auto requestDelay = 2s;
constexpr auto errorDisplay = 2s;

// An author without a first name shows with an empty name. The assistant's name for the typing
// list is read here too.
QString authorName(const ChatUser &user)
{
    return user.firstName.value_or(QString());
}

// Roles of the row model, read row by row. isMine is fixed when a row is made, against the current
// user's id at that moment.
constexpr RowRole<ChatMessageRow> messageRoles[] = {
    { "id", [](const ChatMessageRow &row) -> QVariant { return row.message.id; } },
    { "text", [](const ChatMessageRow &row) -> QVariant { return row.message.text; } },
    { "authorName", [](const ChatMessageRow &row) -> QVariant { return authorName(row.message.author); } },
    { "authorImage",
        [](const ChatMessageRow &row) -> QVariant { return row.message.author.imageUrl.value_or(QString()); } },
    { "isMine", [](const ChatMessageRow &row) -> QVariant { return row.isMine; } },
    { "isAssistant",
        [](const ChatMessageRow &row) -> QVariant { return ChatScreenService::isAssistant(row.message.author); } },
    { "timeText",
        [](const ChatMessageRow &row) -> QVariant {
            // createdAt is milliseconds since the epoch, shown as hours and minutes in local time.
            // The date is dropped, so a message from an earlier day shows only its time.
            return QDateTime::fromMSecsSinceEpoch(row.message.createdAt).toString(QStringLiteral("HH:mm"));
        } },
};
} // namespace

// The real waits are QCoro timers.
ChatScreenCubit::ChatScreenCubit(QObject *parent)
    : ChatScreenCubit([](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); }, parent)
{
}

// Rows are keyed by message id.
ChatScreenCubit::ChatScreenCubit(Sleeper sleep, QObject *parent)
    : StateHolder(parent)
    , m_rows(messageRoles, [](const ChatMessageRow &row) { return row.message.id; })
    , m_sleep(std::move(sleep))
{
}

ChatScreenCubit::~ChatScreenCubit()
{
    close();
}

void ChatScreenCubit::onClose()
{
    // Drops the logging connection made by initializeChat. Disconnecting a connection that was
    // never made does nothing.
    QObject::disconnect(m_pushes);
}

// Page arguments coming from QML may arrive wrapped in a QJSValue, so they are unwrapped first.
// Anything other than a map gives an empty question, which initializeChat treats as none. So does
// a firstQuestion that is not a string: {firstQuestion: 42} gives none.
QString ChatScreenCubit::firstQuestionOf(const QVariant &pageArguments)
{
    const QVariant arguments = pageArguments.metaType() == QMetaType::fromType<QJSValue>()
        ? pageArguments.value<QJSValue>().toVariant()
        : pageArguments;
    if (arguments.metaType() != QMetaType::fromType<QVariantMap>())
        return {};
    const QVariant question = arguments.toMap().value(QStringLiteral("firstQuestion"));
    return question.metaType() == QMetaType::fromType<QString>() ? question.toString() : QString();
}

void ChatScreenCubit::open(const QVariant &pageArguments)
{
    initializeChat(firstQuestionOf(pageArguments));
}

void ChatScreenCubit::initializeChat(const QString &firstQuestion)
{
    m_state.publish(ChatScreenState::loading());
    // Pushes that arrive while the chat shows are only noted.
    QObject::disconnect(m_pushes);
    // Because of the disconnect just before, one handler stays however often the chat is
    // initialized.
    m_pushes
        = connect(&PushMessaging::instance(), &PushMessaging::messageReceived, this, [](const PushMessage &message) {
              appLog().d("Got a message: " + message.dataText());
          });
    // If analytics or user creation throws, the error state is shown and no history is asked for.
    try {
        m_service.trackScreenOpen();
        m_currentUser = m_service.createCurrentUser();
    } catch (...) {
        _initializationFailed(std::current_exception());
        return;
    }
    launch(
        m_history,
        m_service.getChatHistory(m_currentUser.id),
        [this, firstQuestion](ChatMessages history) {
            // A new history resets the session's count of sent messages. Rows are rebuilt with
            // isMine decided by author id. The first question waits 500 ms after the list shows,
            // and sendMessage ignores it if the chat is no longer loaded by then.
            m_sentCount = 0;
            m_messages = std::move(history);
            QList<ChatMessageRow> rows;
            for (const ChatMessage &message : std::as_const(m_messages))
                rows.append({ message, message.author.id == m_currentUser.id });
            m_rows.replace(std::move(rows));
            _publishLoaded(false);
            if (!firstQuestion.isEmpty())
                launch(m_firstQuestion, m_sleep(firstQuestionDelay), [this, firstQuestion] {
                    sendMessage(firstQuestion);
                });
        },
        [this](std::exception_ptr error) { _initializationFailed(error); });
}

// Unlike _showError, no timer of its own brings the list back: the error stays until the chat is
// initialized again.
void ChatScreenCubit::_initializationFailed(std::exception_ptr error)
{
    const QString text = QString::fromStdString(errorText(error));
    appLog().e("Failed to initialize chat: " + text);
    Environment::instance().captureException(error);
    m_state.publish(ChatScreenState::error(QStringLiteral("Failed to initialize chat"), {}, text));
    Q_EMIT errorShown(QStringLiteral("Failed to initialize chat"));
}

void ChatScreenCubit::sendMessage(const QString &text)
{
    if (isClosed() || !m_state.get().isLoaded() || text.trimmed().isEmpty())
        return;
    // Counts the sends since the last history load; the count goes out with each reply's
    // analytics.
    ++m_sentCount;
    _addMessage(m_service.createUserMessage(text, m_currentUser));
    // Publishes the new count and carries over the typing names of the current state.
    m_state.publish(ChatScreenState::loaded(int(m_messages.size()), m_state.get().typingUsers, m_currentUser.id));
    m_service.trackMessageSent(text, m_currentUser.id);
    // Each message restarts both timers: only the last of a quick series leads to a request.
    launch(m_typingTimer, m_sleep(typingDelay), [this] { _showAiTyping(); });
    launch(m_requestTimer, m_sleep(requestDelay), [this] { _sendMessageToAi(); });
}

void ChatScreenCubit::_addMessage(ChatMessage message)
{
    // Inserting at the front keeps m_messages and m_rows newest first and aligned index for index.
    const bool mine = message.author.id == m_currentUser.id;
    m_messages.prepend(message);
    m_rows.insert(0, { std::move(message), mine });
}

void ChatScreenCubit::_publishLoaded(bool aiTyping)
{
    const int count = int(m_messages.size());
    m_state.publish(aiTyping
            ? ChatScreenState::aiTyping(count, authorName(ChatScreenService::aiUser()), m_currentUser.id)
            : ChatScreenState::loaded(count, {}, m_currentUser.id));
}

void ChatScreenCubit::_showAiTyping()
{
    // Only over a list: a wait that ends during loading or an error leaves that screen alone.
    if (m_state.get().isLoaded())
        _publishLoaded(true);
}

void ChatScreenCubit::_hideAiTyping()
{
    if (m_state.get().isLoaded())
        _publishLoaded(false);
}

void ChatScreenCubit::_sendMessageToAi()
{
    // A request whose time comes while an error or loading shows is dropped, not retried. The
    // conversation is whatever m_messages holds at this moment.
    if (!m_state.get().isLoaded())
        return;
    // Each send is answered on its own: a later send does not make an earlier reply stale.
    launchEach(
        m_service.sendMessageToAi(ChatScreenService::prepareMessagesForApi(m_messages, m_currentUser)),
        [this](std::optional<QString> reply) { _replyArrived(reply); },
        [this](std::exception_ptr error) { _sendFailed(error); });
}

void ChatScreenCubit::_replyArrived(const std::optional<QString> &reply)
{
    _hideAiTyping();
    // sendMessageToAi turns its own failures into no reply, so a failed request usually lands here
    // as NO_RESPONSE rather than in _sendFailed.
    if (!reply || reply->isEmpty()) {
        _showError(QStringLiteral("Failed to get AI response"), QStringLiteral("NO_RESPONSE"), {});
        return;
    }
    _addMessage(m_service.createAiMessage(*reply));
    _publishLoaded(false);
    // responseLength counts UTF-16 units of the reply. sessionMessages is the number of sends
    // since the history loaded.
    QVariantMap properties { { QStringLiteral("responseLength"), reply->size() },
        { QStringLiteral("sessionMessages"), m_sentCount } };
    Environment::instance().mixpanelTrack(QStringLiteral("AI Chat Response Received V2"), properties);
}

// Reached only when the reply task itself throws.
void ChatScreenCubit::_sendFailed(std::exception_ptr error)
{
    _hideAiTyping();
    const QString text = QString::fromStdString(errorText(error));
    appLog().e("Failed to send message to AI: " + text);
    Environment::instance().captureException(error);
    _showError(QStringLiteral("Failed to send message"), {}, text);
}

void ChatScreenCubit::_showError(const QString &message, const QString &code, const QString &errorText)
{
    m_state.publish(ChatScreenState::error(message, code, errorText));
    Q_EMIT errorShown(message);
    // The same Request is reused, so a new error restarts the two seconds. When the wait ends, the
    // latest list shows with no one typing.
    launch(m_errorTimer, m_sleep(errorDisplay), [this] { _publishLoaded(false); });
}
