/*
 * Sets up the AI chat for QML view tests. start makes a fresh ChatFixture signed in as "Ann" and
 * serves an empty history and a default answer. addHistory and answerWith then replace those
 * replies on the AI server. m_history holds every message served so far, so each new message
 * registers the whole list again.
 */
#include "chat_fixtures.h"

#include "features/chat/chat_fixture.h"

using Reply = TestServer::Reply;

ChatFixtures::ChatFixtures(QObject *parent)
    : QObject(parent)
{
}

ChatFixtures::~ChatFixtures() = default;

void ChatFixtures::start()
{
    m_context.reset(); // the previous test's context puts back what it replaced first
    m_context = std::make_unique<ChatFixture>();
    m_context->api.setToken(QStringLiteral("t-1"));
    ChatFixture::keepUser({ { "displayName", "Ann" } });
    // Clearing the list keeps messages from an earlier test out of this one.
    m_history = Json::array();
    m_context->aiServer.on("GET", QStringLiteral("/ai/chat/history/u1"), Reply::json({ { "messages", m_history } }));
    answerWith(200, QStringLiteral("Hello from Orvantis AI"));
}

void ChatFixtures::addHistory(const QString &role, const QString &content)
{
    // The seconds digit comes from the message's position: the first message gets ":00Z" and the
    // second ":01Z".
    m_history.push_back({ { "role", role.toStdString() },
        { "content", content.toStdString() },
        { "createdAt", "2024-04-01T10:00:0" + std::to_string(m_history.size()) + "Z" } });
    // The reply is built from the list as it is now, so it has to be registered again after each
    // new message.
    m_context->aiServer.on("GET", QStringLiteral("/ai/chat/history/u1"), Reply::json({ { "messages", m_history } }));
}

void ChatFixtures::answerWith(int status, const QString &body)
{
    m_context->aiServer.on("POST", QStringLiteral("/ai/chat"), Reply::text(status, body.toUtf8()));
}

int ChatFixtures::chatRequestCount() const
{
    return int(m_context->chatRequests().size());
}
