#pragma once

#include "app/core/json.h"

#include <QMetaType>
#include <QString>
#include <optional>

// A message from the push service: its data (text keys) and, when it has one, the notification to show.
struct PushMessage {
    struct Notification {
        std::optional<QString> title;
        std::optional<QString> body;
    };

    std::optional<QString> messageId;
    Json data = Json::object();
    std::optional<Notification> notification;

    // The text form used in the log.
    QString toString() const;
    // The data as compact JSON text.
    QString dataText() const;
    // The data entry "payload" as text: a text as it is, any other value as JSON, "null" when absent.
    QString payloadText() const;
};

Q_DECLARE_METATYPE(PushMessage)
