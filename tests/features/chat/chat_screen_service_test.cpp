/*
 * Tests how ChatScreenService builds the current user, reads and orders chat history, turns
 * messages into the AI request body and sends a conversation. Each test makes a ChatFixture that
 * supplies a fake AI server and an API client, and the client's token decides whether any request
 * goes out. awaitTask runs the service's asynchronous calls to completion. ConsoleCapture counts
 * logged error lines, so failures that all end in the same empty result can still be told apart.
 * PinnedClock fixes "now" for entries that carry no time.
 */
#include "app/features/chat/services/chat_screen_service.h"
#include "chat_fixture.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/pinned_clock.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// Builds one history entry in the shape the AI server returns; createdAt is left out of the object
// entirely when absent, so the undated path is exercised rather than a null value.
Json entry(const char *role, const char *content, std::optional<const char *> createdAt, const char *id)
{
    Json value { { "role", role }, { "content", content }, { "id", id } };
    if (createdAt)
        value["createdAt"] = *createdAt;
    return value;
}

// Collects message ids in list order, so an ordering check compares one list instead of each
// element.
QStringList ids(const ChatMessages &messages)
{
    QStringList result;
    for (const ChatMessage &message : messages)
        result.append(message.id);
    return result;
}
} // namespace

TEST(ChatScreenService, TheCurrentUserIsTheKeptUser)
{
    struct Case {
        const char *name;
        Json fields;
        std::optional<QString> firstName;
        std::optional<QString> imageUrl;
    };
    const Case cases[] = {
        { "display name",
            { { "displayName", "Ann Lee" }, { "email", "ann@example.com" }, { "photoUrl", "https://p/a.png" } },
            QStringLiteral("Ann Lee"),
            QStringLiteral("https://p/a.png") },
        { "e-mail only", { { "email", "bob.ray@example.com" } }, QStringLiteral("bob.ray"), std::nullopt },
        { "neither", { { "phoneNumber", "+15550100" } }, std::nullopt, std::nullopt },
    };
    for (const Case &c : cases) {
        // A fresh fixture per case, so one case's kept user cannot carry over into the next.
        ChatFixture chat;
        ChatFixture::keepUser(c.fields);
        const ChatUser user = ChatScreenService().createCurrentUser();
        EXPECT_EQ(user.id, "u1") << c.name;
        EXPECT_EQ(user.firstName, c.firstName) << c.name;
        EXPECT_EQ(user.imageUrl, c.imageUrl) << c.name;
    }
}

// With no kept user each call makes a new random (version 4) UUID under a fixed first name, so two
// chats never share an id.
TEST(ChatScreenService, WithoutAKeptUserEachChatHasANewUser)
{
    ChatFixture chat;
    const ChatUser first = ChatScreenService().createCurrentUser();
    const ChatUser second = ChatScreenService().createCurrentUser();
    EXPECT_EQ(first.firstName, "User");
    EXPECT_EQ(QUuid::fromString(first.id).version(), QUuid::Random);
    EXPECT_NE(first.id, second.id);
}

TEST(ChatScreenService, HistoryIsNewestFirstByItsTimesWhateverTheServiceOrder)
{
    ChatFixture chat;
    chat.api.setToken(QStringLiteral("t-1"));
    // Noon on 1 May is later than every dated entry, so entries without a time, which take this
    // instant, sort before all dated ones.
    const PinnedClock clock(DateTime::utc(2024, 5, 1, 12, 0, 0));
    chat.aiServer.on("GET",
        "/ai/chat/history/u1",
        Reply::json({ { "messages",
            Json::array({ entry("user", "first", "2024-04-01T10:00:00.000Z", "a"),
                entry("assistant", "undated one", std::nullopt, "b"),
                entry("assistant", "third", "2024-04-01T10:00:02.500Z", "c"),
                entry("foo", "second", "2024-04-01T10:00:01Z", "d"),
                entry("user", "undated two", std::nullopt, "e") }) } }));

    const ChatMessages history = awaitTask(ChatScreenService().getChatHistory(QStringLiteral("u1")));

    // Without a time an entry counts as written now; entries of one time keep the service's order.
    EXPECT_EQ(ids(history), (QStringList { "b", "e", "c", "d", "a" }));
    // The undated "b" and "e" both take the pinned now and keep their service order; then come c
    // at 10:00:02.5, d at 10:00:01 and a at 10:00:00.
    EXPECT_EQ(history[0].createdAt, clock.now().millisecondsSinceEpoch());
    // Fractional seconds survive parsing: "10:00:02.500Z" becomes 500 ms past the second.
    EXPECT_EQ(history[2].createdAt, DateTime::utc(2024, 4, 1, 10, 0, 2, 500).millisecondsSinceEpoch());
    // "assistant" is the AI; any other role is the user, known by id alone.
    EXPECT_EQ(history[2].author, ChatScreenService::aiUser());
    EXPECT_EQ(history[2].author.firstName, "Orvantis AI");
    EXPECT_EQ(history[2].author.imageUrl, "https://example.test/orvantis-ai.png");
    // "d" has role "foo", which is not "assistant", so its author is the requested user with only
    // the id set.
    EXPECT_EQ(history[3].author, (ChatUser { QStringLiteral("u1"), std::nullopt, std::nullopt }));
    EXPECT_EQ(history[3].text, "second");
}

// An empty JSON object still yields one message: a non-null id is generated, the text defaults to
// empty and the author falls back to the requested user.
TEST(ChatScreenService, AnEntryWithoutIdOrContentGetsANewIdAndNoText)
{
    ChatFixture chat;
    chat.api.setToken(QStringLiteral("t-1"));
    chat.aiServer.on("GET", "/ai/chat/history/u1", Reply::json({ { "messages", Json::array({ Json::object() }) } }));

    const ChatMessages history = awaitTask(ChatScreenService().getChatHistory(QStringLiteral("u1")));
    ASSERT_EQ(history.size(), 1);
    EXPECT_FALSE(QUuid::fromString(history[0].id).isNull());
    EXPECT_EQ(history[0].text, "");
    EXPECT_EQ(history[0].author.id, "u1");
}

// Every case ends in an empty history. A 404 logs two lines, one from the failed request and one
// from the chat service, while an entry that is fetched but cannot be parsed logs only the chat
// service's line.
TEST(ChatScreenService, HistoryThatCannotBeReadIsEmpty)
{
    struct Case {
        const char *name;
        Reply reply;
        int errorLines; // the AI service's line for a failed request, and the chat service's
    };
    const Case cases[] = {
        { "not found", Reply::json({ { "detail", "Not Found" } }, 404), 2 },
        { "content not a text", Reply::json({ { "messages", Json::array({ { { "content", 12 } } }) } }), 1 },
        { "date that does not parse",
            Reply::json({ { "messages", Json::array({ entry("user", "hi", "yesterday", "a") }) } }),
            1 },
    };
    for (const Case &c : cases) {
        ChatFixture chat;
        chat.api.setToken(QStringLiteral("t-1"));
        chat.aiServer.on("GET", "/ai/chat/history/u1", c.reply);
        ConsoleCapture console;

        // The history is empty, not partial, even though the reply arrived with status 200.
        EXPECT_TRUE(awaitTask(ChatScreenService().getChatHistory(QStringLiteral("u1"))).isEmpty()) << c.name;
        EXPECT_EQ(console.lines().filter(QStringLiteral("[E] Failed to get chat history: ")).size(), c.errorLines)
            << c.name;
    }
}

// With no token set, neither call reaches the server: history comes back empty, and sending
// returns nullopt and logs why.
TEST(ChatScreenService, WithoutATokenNothingIsAsked)
{
    ChatFixture chat;
    ConsoleCapture console;
    ChatScreenService service;

    EXPECT_TRUE(awaitTask(service.getChatHistory(QStringLiteral("u1"))).isEmpty());
    EXPECT_EQ(awaitTask(service.sendMessageToAi(Json::array())), std::nullopt);
    EXPECT_TRUE(chat.aiServer.requests().isEmpty());
    EXPECT_TRUE(
        console.lines().contains(QStringLiteral("[E] Failed to send message to AI: No access token available")));
}

// prepareMessagesForApi takes messages newest first and emits them oldest first. The role is
// "user" only when the author's id equals the given user's; any other author, even another person
// ("u2"), becomes "assistant". Content is passed through unchanged, whitespace included.
TEST(ChatScreenService, TheConversationIsOldestFirstWithTheWritersRoles)
{
    const ChatUser me { QStringLiteral("u1"), QStringLiteral("Ann"), std::nullopt };
    const ChatUser stranger { QStringLiteral("u2"), std::nullopt, std::nullopt };
    ChatScreenService service;
    const ChatMessages newestFirst { service.createAiMessage(QStringLiteral("Sure.")),
        service.createUserMessage(QStringLiteral("  and MSFT?\n"), me),
        service.createUserMessage(QStringLiteral("Other"), stranger),
        service.createUserMessage(QStringLiteral("AAPL?"), me) };

    EXPECT_EQ(ChatScreenService::prepareMessagesForApi(newestFirst, me),
        Json::array({ { { "role", "user" }, { "content", "AAPL?" } },
            { { "role", "assistant" }, { "content", "Other" } },
            { { "role", "user" }, { "content", "  and MSFT?\n" } },
            { { "role", "assistant" }, { "content", "Sure." } } }));
    // Empty input gives an empty JSON array rather than null.
    EXPECT_EQ(ChatScreenService::prepareMessagesForApi({}, me), Json::array());
}

TEST(ChatScreenService, AReplyComesBackAndAFailedOneIsNothing)
{
    ChatFixture chat;
    chat.api.setToken(QStringLiteral("t-1"));
    // The two replies are served in turn: the 200 text body becomes the answer, and the 401 turns
    // the second send into nullopt with one error line.
    chat.aiServer.on("POST", "/ai/chat", { Reply::text(200, "Hello there"), Reply::text(401, "Unauthorized") });
    ConsoleCapture console;
    ChatScreenService service;
    const Json conversation = Json::array({ { { "role", "user" }, { "content", "Hi" } } });

    EXPECT_EQ(awaitTask(service.sendMessageToAi(conversation)), QStringLiteral("Hello there"));
    EXPECT_EQ(awaitTask(service.sendMessageToAi(conversation)), std::nullopt);
    // The token is sent as a bearer Authorization header.
    EXPECT_EQ(chat.chatRequests().value(0).header("Authorization"), "Bearer t-1");
    EXPECT_EQ(console.lines().filter(QStringLiteral("[E] Failed to send message to AI: ")).size(), 1);
}
