/*
 * Renders a push message as text for the log. toString joins the id, the data (through dataText)
 * and, when present, the notification's title and body, writing null for each value that is
 * absent.
 */
#include "app/platform/notifications/push_message.h"

QString PushMessage::toString() const
{
    QString text = QStringLiteral("PushMessage(messageId: ") + messageId.value_or(QStringLiteral("null"))
        + QStringLiteral(", data: ") + dataText();
    if (notification)
        text += QStringLiteral(", notification: {title: ") + notification->title.value_or(QStringLiteral("null"))
            + QStringLiteral(", body: ") + notification->body.value_or(QStringLiteral("null")) + '}';
    return text + ')';
}

QString PushMessage::dataText() const
{
    return QString::fromStdString(data.dump());
}

QString PushMessage::payloadText() const
{
    const auto it = data.find("payload");
    if (it == data.end() || it->is_null())
        return QStringLiteral("null");
    // A string entry gives its bare text without JSON quoting; any other value gives its JSON
    // text, so 42 gives 42.
    return QString::fromStdString(it->is_string() ? it->get<std::string>() : it->dump());
}
