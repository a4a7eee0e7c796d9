#include "app/core/errors.h"
#include "app/services/ai/ai_service.h"
#include "app/utils/crash_reporter.h"
#include "support/api_test_context.h"
#include "support/await_api_exception.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/scoped_environment_variable.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// The AI chat service on a server of its own, which the setting points at.
struct AiContext {
    explicit AiContext(std::chrono::milliseconds limit = waitLimit)
        : service(limit)
    {
        CrashReporter::instance().clearReports();
    }

    QString send(const Json &conversation = Json::array({ { { "role", "user" }, { "content", "Hi" } } }))
    {
        return awaitTask(service.sendChatMessage(QStringLiteral("secret-token"), conversation));
    }

    // The message of the send's failure; the test fails when the send succeeds.
    std::string sendFailure()
    {
        return awaitFailure(service.sendChatMessage(QStringLiteral("secret-token"), Json::array()), PlainException(""))
            .what();
    }

    std::string historyFailure(const QString &userId = QStringLiteral("u1"))
    {
        return awaitFailure(service.getChatHistory(QStringLiteral("secret-token"), userId), PlainException("")).what();
    }

    TestEnvironment environment;
    TestServer server { QStringLiteral("/assistant") };
    ScopedEnvironmentVariable baseUrl { "ORVANTIS_AI_CHAT_BASE_URL", server.baseUrl().toUtf8() };
    AIService service;
};

const QByteArray euro = "\xE2\x82\xAC";
} // namespace

TEST(AIService, SendsTheConversationWithItsByteLengthAndTheToken)
{
    AiContext ai;
    ai.server.on("POST", "/ai/chat", Reply::text(200, "Fine, thanks."));
    ConsoleCapture console;
    const Json conversation = Json::array({ { { "role", "user" }, { "content", "Café crème? 😀" } },
        { { "role", "assistant" }, { "content", "Oui." } },
        { { "role", "user" }, { "content", "Merci" } } });

    EXPECT_EQ(ai.send(conversation), "Fine, thanks.");

    const auto request = ai.server.requests("POST", "/ai/chat").value(0);
    EXPECT_EQ(request.json(), Json({ { "messages", conversation } }));
    // "é", "è" and the emoji take more bytes than UTF-16 units: the length counts bytes.
    EXPECT_EQ(request.header("Content-Length"), QByteArray::number(request.body.size()));
    EXPECT_GT(request.body.size(), QString::fromUtf8(request.body).size());
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("Authorization"), "Bearer secret-token");
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[D] Fine, thanks.")));
    for (const QString &line : console.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("secret-token"))) << line.toStdString();
}

TEST(AIService, AReplyStreamedInChunksDecodesWholeWhereACharacterIsSplit)
{
    AiContext ai;
    // The euro sign's three bytes lie in two chunks; so do the emoji's four.
    const QByteArray emoji = "\xF0\x9F\x93\x88";
    ai.server.on("POST",
        "/ai/chat",
        Reply::chunked(
            200, { "Costs 12" + euro.first(1), euro.mid(1) + " now ", emoji.first(3), emoji.mid(3) + "." }, 20ms));
    ConsoleCapture console;

    EXPECT_EQ(ai.send(), QStringLiteral("Costs 12\u20AC now \U0001F4C8."));
    EXPECT_TRUE(console.lines().filter(QStringLiteral("[E]")).isEmpty());
}

// However long the reply, the log shows its beginning and how much more there was; the reply is whole.
TEST(AIService, ALongReplyIsLoggedInBrief)
{
    AiContext ai;
    QList<QByteArray> chunks;
    for (int i = 0; i < 400; ++i)
        chunks.append(QByteArray(1000, 'a') + euro);
    ai.server.on("POST", "/ai/chat", Reply::chunked(200, chunks, 0ms));
    ConsoleCapture console;

    EXPECT_EQ(ai.send().size(), 400 * 1001);
    EXPECT_LE(console.lines().size(), 4);
    for (const QString &line : console.lines())
        EXPECT_LE(line.size(), 400);
    EXPECT_TRUE(
        console.lines().contains(QStringLiteral("[D] … (%1 more characters of the reply)").arg(400 * 1001 - 300)));
}

// The pieces are decoded away from the caller as they come, whichever job takes them: the reply keeps
// their order, characters split at every boundary included.
TEST(AIService, AReplyOfManySmallPiecesKeepsTheirOrder)
{
    AiContext ai;
    QByteArray text;
    for (int i = 0; i < 3000; ++i)
        text += QByteArray::number(i) + euro + ' ';
    // Seven bytes a chunk: most euro signs are split, at every place a split can fall.
    QList<QByteArray> chunks;
    for (qsizetype at = 0; at < text.size(); at += 7)
        chunks.append(text.mid(at, 7));
    ai.server.on("POST", "/ai/chat", Reply::chunked(200, chunks, 0ms));

    EXPECT_EQ(ai.send(), QString::fromUtf8(text));
}

TEST(AIService, AnEmptyBodyIsAnEmptyReply)
{
    AiContext ai;
    ai.server.on("POST", "/ai/chat", Reply::text(200, ""));
    EXPECT_EQ(ai.send(), QString());
}

TEST(AIService, FailedSendsAreLoggedReportedAndThrownWithThePrefix)
{
    struct Case {
        const char *name;
        Reply reply;
        std::string cause;
    };
    const Case cases[] = {
        // An error status's body is no reply, however it reads.
        { "refused token", Reply::text(401, "Unauthorized"), "The AI chat service answered with status 401" },
        { "server error", Reply::json({ { "detail", "boom" } }, 500), "The AI chat service answered with status 500" },
        { "malformed byte", Reply::chunked(200, { "ok ", "\xC3(" }, 10ms), "Invalid UTF-8: truncated sequence" },
        // A malformed byte ends a stream at once, not at its end or the time limit.
        { "malformed byte in an endless stream",
            Reply::chunked(200, { "ok ", "\xC3(" }, 10ms).withoutEnd(),
            "Invalid UTF-8: truncated sequence" },
        { "ends inside a character",
            Reply::chunked(200, { "ok " + euro.first(2) }, 10ms),
            "Invalid UTF-8: the stream ended inside a character" },
        { "broken connection", Reply::dropped(), "" },
        // The connection closed before the stream's last chunk: the text so far is no whole answer, also when
        // it came at once with the close.
        { "cut at a chunk's end",
            Reply::chunked(200, { "The answer is ", "forty-two." }, 0ms).cutOff(14).inOneWrite(),
            "The connection closed before the end of the answer" },
        { "cut inside a chunk",
            Reply::chunked(200, { "The answer is ", "forty-two." }, 10ms).cutOff(19),
            "The connection closed before the end of the answer" },
        { "cut before the last chunk",
            Reply::chunked(200, { "The answer is ", "forty-two." }, 0ms).cutOff(24).inOneWrite(),
            "The connection closed before the end of the answer" },
    };
    for (const Case &c : cases) {
        AiContext ai;
        ai.server.on("POST", "/ai/chat", c.reply);
        ConsoleCapture console;

        const std::string message = ai.sendFailure();
        EXPECT_EQ(message.rfind("Failed to send AI chat message: " + c.cause, 0), 0u) << c.name << ": " << message;
        EXPECT_EQ(console.lines().filter(QStringLiteral("[E] Failed to send AI chat message: ")).size(), 1) << c.name;
        EXPECT_EQ(CrashReporter::instance().reports().size(), 1u) << c.name;
    }
}

TEST(AIService, AStreamThatNeverEndsFailsAtTheTimeLimit)
{
    AiContext ai(300ms);
    ai.server.on("POST", "/ai/chat", Reply::chunked(200, { "Thinking" }, 10ms).withoutEnd());

    EXPECT_EQ(ai.sendFailure(), "Failed to send AI chat message: Request timed out");
}

TEST(AIService, HistoryIsAskedForTheEncodedUserWithALimit)
{
    AiContext ai;
    const Json entries = Json::array({ { { "role", "user" }, { "content", "Hi" }, { "id", "m1" } },
        { { "role", "assistant" }, { "content", "Hello" } } });
    ai.server.on("GET", "/ai/chat/history/user%2F1%20%3F", Reply::json({ { "messages", entries } }));

    const auto history
        = awaitTask(ai.service.getChatHistory(QStringLiteral("secret-token"), QStringLiteral("user/1 ?")));
    EXPECT_EQ(Json(history), entries);
    const auto request = ai.server.requests().value(0);
    EXPECT_EQ(request.path, "/ai/chat/history/user%2F1%20%3F");
    EXPECT_EQ(request.query, "limit=50");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("Authorization"), "Bearer secret-token");
}

TEST(AIService, HistoryWithoutMessagesIsEmpty)
{
    AiContext ai;
    ai.server.on("GET",
        "/ai/chat/history/u1",
        { Reply::json({ { "userId", "u1" } }), Reply::json({ { "messages", nullptr } }) });
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(awaitTask(ai.service.getChatHistory(QStringLiteral("t"), QStringLiteral("u1"))).empty());
}

TEST(AIService, HistoryFailuresCarryThePrefix)
{
    struct Case {
        const char *name;
        Reply reply;
        std::string message;
    };
    const Case cases[] = {
        { "not found", Reply::json({ { "detail", "Not Found" } }, 404), "Failed to get chat history: 404" },
        { "created is not ok", Reply::json({ { "messages", Json::array() } }, 201), "Failed to get chat history: 201" },
        { "not JSON", Reply::text(200, "<html>"), "Failed to get chat history: FormatException: " },
        { "messages not a list", Reply::json({ { "messages", "many" } }), "Failed to get chat history: " },
        { "entry not an object", Reply::json({ { "messages", Json::array({ 1 }) } }), "Failed to get chat history: " },
    };
    for (const Case &c : cases) {
        AiContext ai;
        ai.server.on("GET", "/ai/chat/history/u1", c.reply);
        ConsoleCapture console;

        const std::string message = ai.historyFailure();
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.name << ": " << message;
        EXPECT_EQ(console.lines().filter(QStringLiteral("[E] Failed to get chat history: ")).size(), 1) << c.name;
        EXPECT_EQ(CrashReporter::instance().reports().size(), 1u) << c.name;
    }
    // An id that cannot name a path segment is refused before anything is sent.
    AiContext ai;
    EXPECT_EQ(ai.historyFailure(QStringLiteral("..")).rfind("Failed to get chat history: ", 0), 0u);
    EXPECT_TRUE(ai.server.requests().isEmpty());
}
