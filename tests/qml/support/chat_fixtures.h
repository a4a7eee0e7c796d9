#pragma once

#include "app/core/json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

struct ChatFixture;

// The AI chat for view tests: a fresh environment with user "Ann" ("u1") signed in, and the AI chat
// service on a local server: an empty history and "Hello from Orvantis AI" to every conversation until told
// otherwise.
class ChatFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ChatFixtures(QObject *parent = nullptr);
    ~ChatFixtures() override;

    Q_INVOKABLE void start();
    // The history holds this message too (role "user" or "assistant"), after those added before.
    Q_INVOKABLE void addHistory(const QString &role, const QString &content);
    // Every later conversation is answered with this status and text body.
    Q_INVOKABLE void answerWith(int status, const QString &body);
    Q_INVOKABLE int chatRequestCount() const;

private:
    std::unique_ptr<ChatFixture> m_context;
    Json m_history;
};
