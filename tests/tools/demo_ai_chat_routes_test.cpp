/*
 * Tests the demo server's AI chat routes. Answers are built from the demo market data, each user's
 * history is kept, replies stream in chunks that split a UTF-8 character, and bad tokens and other
 * users' histories are refused. AiChatDemo signs in as the demo user and points the AI chat base
 * URL at the fixture server's chat prefix. The tests then drive it either through AIService or
 * over a raw socket.
 */
#include "app/core/utf8_stream_decoder.h"
#include "app/features/chat/services/chat_screen_service.h"
#include "app/services/ai/ai_service.h"
#include "demo_fixture.h"
#include "support/await_api_exception.h"
#include "tools/demo_server/routes/demo_accounts.h"
#include "tools/market_data/listings.h"

#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{
// The demo server's AI chat service, signed in as the demo user.
struct AiChatDemo {
    AiChatDemo()
    {
        session
            = signInToDemo(QString::fromLatin1(DemoAccounts::demoPhone), QString::fromLatin1(DemoAccounts::demoCode));
        // The base URL is the fixture server's own port plus its AI chat prefix, so AIService
        // requests reach that same server.
        aiBaseUrl = std::make_unique<ScopedEnvironmentVariable>("ORVANTIS_AI_CHAT_BASE_URL",
            "http://127.0.0.1:" + QByteArray::number(demo.server.serverPort()) + DemoServer::aiChatPrefix);
    }

    QString token() const { return QString::fromStdString(session->at("token").get<std::string>()); }
    QString userId() const { return QString::fromStdString(session->at("user").at("id").get<std::string>()); }

    // The raw bytes of the answer to a chat request, read off the socket.
    QByteArray rawAnswer(const QByteArray &body)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, demo.server.serverPort());
        EXPECT_TRUE(socket.waitForConnected(5000));
        // The request is written by hand with Connection: close, so the server closes the socket
        // after the reply and the loop below can stop on disconnect.
        socket.write("POST /assistant/ai/chat HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                     "Content-Type: application/json\r\nAuthorization: Bearer "
            + token().toUtf8() + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QByteArray answer;
        // Reads whatever has arrived on each poll until the socket is unconnected; the final
        // readAll picks up bytes still buffered when the close was seen.
        awaitCondition([&] {
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        });
        return answer + socket.readAll();
    }

    DemoFixture demo;
    std::optional<Json> session;
    std::unique_ptr<ScopedEnvironmentVariable> aiBaseUrl;
    AIService service { waitLimit };
};

// Builds a one-message conversation, [{"role":"user","content":text}], the shape sendChatMessage
// sends.
Json question(const char *text)
{
    return Json::array({ { { "role", "user" }, { "content", text } } });
}

// The chunks of a chunked body.
QList<QByteArray> chunksOf(const QByteArray &answer)
{
    // Skips the headers, then reads a hex size line, takes that many bytes and skips the CRLF
    // after them. For example "5\r\nhello\r\n0\r\n\r\n" yields "hello" and then stops at size 0. A
    // size line that does not parse also reads as 0 and ends the loop.
    QList<QByteArray> chunks;
    qsizetype at = answer.indexOf("\r\n\r\n") + 4;
    for (;;) {
        const qsizetype lineEnd = answer.indexOf("\r\n", at);
        const qsizetype size = answer.mid(at, lineEnd - at).toLongLong(nullptr, 16);
        if (size == 0)
            return chunks;
        chunks.append(answer.mid(lineEnd + 2, size));
        // Moves past the size line's CRLF, the chunk data and the CRLF that ends the chunk.
        at = lineEnd + 2 + size + 2;
    }
}
} // namespace

TEST(DemoAiChatRoutes, AnswersFromTheDemoMarketAndKeepsTheHistory)
{
    AiChatDemo ai;
    ASSERT_TRUE(ai.session);

    // The answer names the listing and its last price; the name is looked up from MarketData, so
    // the check follows the listings data.
    const QString reply = awaitTask(ai.service.sendChatMessage(ai.token(), question("How is AAPL doing?")));
    EXPECT_TRUE(
        reply.contains(QString::fromStdString(MarketData::findListing("AAPL")->name) + " (AAPL) last traded at $"))
        << reply.toStdString();
    // The same question gets the same answer.
    EXPECT_EQ(awaitTask(ai.service.sendChatMessage(ai.token(), question("How is AAPL doing?"))), reply);
    // A question that names no ticker is echoed back in the answer.
    const QString unknown = awaitTask(ai.service.sendChatMessage(ai.token(), question("what should I buy")));
    EXPECT_TRUE(unknown.contains(QStringLiteral("what should I buy"))) << unknown.toStdString();

    // Three questions give three user and three assistant entries, oldest first, which makes six.
    const std::vector<Json> history = awaitTask(ai.service.getChatHistory(ai.token(), ai.userId()));
    ASSERT_EQ(history.size(), 6u);
    EXPECT_EQ(history[0]["role"], "user");
    EXPECT_EQ(history[0]["content"], "How is AAPL doing?");
    EXPECT_EQ(history[1]["role"], "assistant");
    EXPECT_EQ(history[1]["content"], reply.toStdString());
    // The service answers oldest first; the chat shows newest first by time.
    const ChatMessages messages = awaitTask(ChatScreenService().getChatHistory(ai.userId()));
    ASSERT_EQ(messages.size(), 6);
    // Newest first: the front is the assistant's reply to the last question, and the back is the
    // first question asked.
    EXPECT_EQ(messages.front().text, unknown);
    EXPECT_TRUE(ChatScreenService::isAssistant(messages.front().author));
    EXPECT_EQ(messages.back().text, "How is AAPL doing?");
    EXPECT_GT(messages.front().createdAt, messages.back().createdAt);
}

TEST(DemoAiChatRoutes, TheReplyStreamsInChunksThatSplitACharacter)
{
    AiChatDemo ai;
    // A raw socket is used because the service would hide where the chunk boundaries fall.
    const QByteArray answer = ai.rawAnswer(R"({"messages":[{"role":"user","content":"And MSFT?"}]})");

    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK\r\n")) << answer.left(200).toStdString();
    EXPECT_TRUE(answer.contains("\r\nTransfer-Encoding: chunked\r\n"));
    const QList<QByteArray> chunks = chunksOf(answer);
    ASSERT_GT(chunks.size(), 2);
    // split turns true when some chunk on its own is not whole UTF-8; decode or finish throws on a
    // multibyte sequence cut at either end.
    bool split = false;
    for (const QByteArray &chunk : chunks) {
        Utf8StreamDecoder alone;
        try {
            alone.decode(chunk);
            alone.finish();
        } catch (const Utf8Error &) {
            split = true;
        }
    }
    EXPECT_TRUE(split);
    // Joined together the chunks are valid UTF-8, so one decoder reads the whole answer and finish
    // does not throw.
    Utf8StreamDecoder whole;
    EXPECT_TRUE(whole.decode(chunks.join()).contains(QStringLiteral("(MSFT) last traded at $")));
    EXPECT_NO_THROW(whole.finish());
}

TEST(DemoAiChatRoutes, StrangersAndOthersHistoriesAreRefused)
{
    AiChatDemo ai;
    // A made-up token gets status 401 from the chat route, reported inside the service's own
    // message.
    EXPECT_EQ(
        awaitFailure(ai.service.sendChatMessage(QStringLiteral("not-a-token"), question("Hi")), PlainException(""))
            .what(),
        std::string("Failed to send AI chat message: The AI chat service answered with status 401"));
    // Asking for another user id's history gets 404, not that user's messages.
    EXPECT_EQ(
        awaitFailure(ai.service.getChatHistory(ai.token(), QStringLiteral("someone-else")), PlainException("")).what(),
        std::string("Failed to get chat history: 404"));
}
