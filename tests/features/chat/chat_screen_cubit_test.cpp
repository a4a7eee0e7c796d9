/*
 * Tests ChatScreenCubit on virtual timers against a local AI chat server. Opening loads the
 * history, sent messages are gathered and sent as one conversation two seconds after the last one,
 * a typing state shows after one second, and a failed reply shows an error for two seconds.
 * ChatHolder builds the fixture, the timers, the cubit and a recorder of every published state, in
 * that order. Tests move time only through the timers' advance, so each delay is checked to the
 * millisecond.
 */
#include "app/features/chat/blocs/chat_screen_cubit.h"
#include "chat_fixture.h"
#include "features/auth/blocs/state_recorder.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/poisoned_box.h"
#include "support/virtual_timers.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;
using Kind = ChatScreenState::Kind;

namespace
{
// The one stored history message that most tests open with, so a loaded state counts it as the
// first message.
const Json welcome {
    { "role", "assistant" }, { "content", "Welcome back" }, { "createdAt", "2024-04-01T10:00:00Z" }, { "id", "h1" }
};

// A chat holder on virtual timers over the fixture's AI service, signed in as user "u1".
struct ChatHolder {
    // Before the cubit is used, a token, a kept user u1 named Ann and the history reply are set
    // up, ready for opening.
    explicit ChatHolder(std::chrono::milliseconds responseLimit = waitLimit, Json history = Json::array({ welcome }))
        : chat(responseLimit)
    {
        chat.api.setToken(QStringLiteral("t-1"));
        ChatFixture::keepUser({ { "displayName", "Ann" } });
        chat.aiServer.on("GET", "/ai/chat/history/u1", Reply::json({ { "messages", std::move(history) } }));
    }

    void open(const QString &firstQuestion = {})
    {
        cubit.initializeChat(firstQuestion);
        awaitCondition([this] { return cubit.state().isLoaded(); });
    }

    // The conversation of each request so far.
    std::vector<Json> conversations() const
    {
        // The messages field of each chat request, in the order the server got them.
        std::vector<Json> sent;
        for (const auto &request : chat.chatRequests())
            sent.push_back(request.json()["messages"]);
        return sent;
    }

    QStringList texts() const
    {
        QStringList result;
        // The list is newest first, so the welcome message ends up last as messages are added.
        for (const ChatMessage &message : cubit.messageList())
            result.append(message.text);
        return result;
    }

    // Needs at least one recorded state.
    const ChatScreenState &last() const { return recorder.states().back(); }

    ChatFixture chat;
    // Declared before the cubit, whose initializer takes the timers' sleeper; the recorder comes
    // after the cubit it connects to.
    VirtualTimers timers;
    ChatScreenCubit cubit { timers.sleeper() };
    StateRecorder<ChatScreenCubit> recorder { cubit };
};

Json said(const char *role, const char *content)
{
    return { { "role", role }, { "content", content } };
}
} // namespace

TEST(ChatScreenCubit, OpeningShowsTheHistory)
{
    ChatHolder holder;
    ConsoleCapture console;
    holder.open();

    // Opening publishes exactly two states: loading with its own text, then loaded with one
    // message, leaving no pending wait.
    ASSERT_EQ(holder.recorder.states().size(), 2u);
    EXPECT_EQ(holder.recorder.states()[0], ChatScreenState::loading());
    EXPECT_EQ(holder.recorder.states()[0].message, "Initializing chat...");
    EXPECT_EQ(holder.last(), ChatScreenState::loaded(1, {}, QStringLiteral("u1")));
    EXPECT_EQ(holder.texts(), QStringList { "Welcome back" });
    EXPECT_EQ(holder.cubit.messages()->rowCount(), 1);
    EXPECT_TRUE(console.lines().contains(QStringLiteral("Mixpanel track: Screen Open")));
    EXPECT_FALSE(holder.timers.hasOpenWait());
}

TEST(ChatScreenCubit, MessagesWithinTwoSecondsMakeOneRequestWithAllOfThem)
{
    ChatHolder holder;
    holder.chat.aiServer.on("POST", "/ai/chat", Reply::chunked(200, { "Apple ", "is up." }, 10ms));
    holder.open();
    ConsoleCapture console;

    // Sends at 0 ms, 800 ms and 1600 ms, and the blank one adds nothing; timing runs from the last
    // message at 1600 ms, so typing starts at 2600 ms and the request goes at 3600 ms.
    holder.cubit.sendMessage(QStringLiteral("AAPL?"));
    holder.timers.advance(800ms);
    holder.cubit.sendMessage(QStringLiteral("  and MSFT?  "));
    holder.timers.advance(800ms);
    holder.cubit.sendMessage(QStringLiteral(" \n\t ")); // blank: ignored
    holder.cubit.sendMessage(QStringLiteral("thanks"));
    // Four messages: the welcome plus three typed ones, with spaces kept as typed.
    EXPECT_EQ(holder.last(), ChatScreenState::loaded(4, {}, QStringLiteral("u1")));
    EXPECT_EQ(holder.texts(), (QStringList { "thanks", "  and MSFT?  ", "AAPL?", "Welcome back" }));

    // The assistant shows as typing one second after the last message.
    holder.timers.advance(999ms);
    EXPECT_FALSE(holder.cubit.state().isAiTyping());
    holder.timers.advance(1ms);
    EXPECT_EQ(holder.last(), ChatScreenState::aiTyping(4, QStringLiteral("Orvantis AI"), QStringLiteral("u1")));
    // The request goes two seconds after the last message.
    holder.timers.advance(999ms);
    processEvents(50ms); // time for a request sent too early to reach the server
    EXPECT_TRUE(holder.conversations().empty());
    holder.timers.advance(1ms);
    awaitCondition([&] { return holder.cubit.messageList().size() == 5; });

    // One request carries the whole history, untrimmed texts included, oldest first.
    EXPECT_EQ(holder.conversations(),
        std::vector<Json> { Json::array({ said("assistant", "Welcome back"),
            said("user", "AAPL?"),
            said("user", "  and MSFT?  "),
            said("user", "thanks") }) });
    const auto &states = holder.recorder.states();
    // Typing gives way to loaded with four, then loaded with five once the reply is in; the two
    // chunks make one message.
    EXPECT_EQ(states[states.size() - 2], ChatScreenState::loaded(4, {}, QStringLiteral("u1")));
    EXPECT_EQ(holder.last(), ChatScreenState::loaded(5, {}, QStringLiteral("u1")));
    EXPECT_EQ(holder.cubit.messageList().front().text, "Apple is up.");
    EXPECT_TRUE(ChatScreenService::isAssistant(holder.cubit.messageList().front().author));
    // One sent event per non-blank message.
    EXPECT_EQ(console.lines().filter(QStringLiteral("Mixpanel track: AI Chat Message Sent V2")).size(), 3);
    EXPECT_TRUE(console.lines().contains(QStringLiteral("Mixpanel track: AI Chat Response Received V2")));
}

TEST(ChatScreenCubit, TheFirstQuestionFollowsTheHistoryAndItsRequestTwoSecondsLater)
{
    ChatHolder holder;
    holder.chat.aiServer.on("POST", "/ai/chat", Reply::text(200, "SPY closed higher."));
    // The first question is shown 500 ms after loading, and its request goes 2000 ms after that,
    // at 2500 ms.
    holder.open(QStringLiteral("How is SPY?"));
    EXPECT_EQ(holder.texts(), QStringList { "Welcome back" });

    holder.timers.advance(499ms);
    EXPECT_EQ(holder.texts().size(), 1);
    holder.timers.advance(1ms);
    EXPECT_EQ(holder.texts(), (QStringList { "How is SPY?", "Welcome back" }));
    holder.timers.advance(1999ms);
    processEvents(50ms); // time for a request sent too early to reach the server
    EXPECT_TRUE(holder.conversations().empty());
    holder.timers.advance(1ms);
    awaitCondition([&] { return holder.texts().size() == 3; });
    EXPECT_EQ(holder.texts().front(), "SPY closed higher.");
}

TEST(ChatScreenCubit, ClosingBeforeATimerFiresSendsAndPublishesNothing)
{
    struct Case {
        const char *name;
        QString firstQuestion;
        QString typed;
        std::chrono::milliseconds beforeClose;
    };
    // Each case closes before the wait it names ends: 400 ms against 500, 900 against the 1000 ms
    // typing delay, 1500 against the 2000 ms request delay.
    const Case cases[] = {
        { "within the first question's wait", QStringLiteral("Hi?"), {}, 400ms },
        { "within the typing delay", {}, QStringLiteral("Hi"), 900ms },
        { "within the request delay", {}, QStringLiteral("Hi"), 1500ms },
    };
    for (const Case &c : cases) {
        ChatHolder holder;
        holder.chat.aiServer.on("POST", "/ai/chat", Reply::text(200, "Hello"));
        holder.open(c.firstQuestion);
        if (!c.typed.isEmpty())
            holder.cubit.sendMessage(c.typed);
        holder.timers.advance(c.beforeClose);
        const size_t published = holder.recorder.states().size();

        // After close, a new message and ten seconds of timer time must bring no request and no
        // further state.
        holder.cubit.close();
        holder.cubit.sendMessage(QStringLiteral("after close"));
        holder.timers.advance(10s);
        processEvents(100ms); // time for a request sent after all to reach the server

        EXPECT_TRUE(holder.chat.aiServer.requests("POST", "/ai/chat").isEmpty()) << c.name;
        EXPECT_EQ(holder.recorder.states().size(), published) << c.name;
    }
}

TEST(ChatScreenCubit, NoReplyShowsTheErrorForTwoSecondsThenTheList)
{
    struct Case {
        const char *name;
        Reply reply;
        std::chrono::milliseconds limit;
    };
    // Every case ends without a usable answer, which gives the same NO_RESPONSE error.
    const Case cases[] = {
        { "empty reply", Reply::text(200, ""), waitLimit },
        // The server's complaint is not shown as the assistant's answer.
        { "refused token", Reply::text(401, "Unauthorized"), waitLimit },
        // A stream that never ends stops the typing indicator at the time limit.
        { "endless stream", Reply::chunked(200, { "Let me think" }, 10ms).withoutEnd(), 300ms },
        // A malformed byte ends the stream and the typing indicator at once: the limit lies beyond the test's
        // waits, so that nothing else can end it.
        { "malformed byte mid-stream",
            Reply::chunked(200, { "Let me ", "\xC3(" }, 10ms).withoutEnd(),
            waitLimit + std::chrono::minutes(1) },
    };
    for (const Case &c : cases) {
        // Each case sets its own response limit for the fixture's requests.
        ChatHolder holder(c.limit);
        holder.chat.aiServer.on("POST", "/ai/chat", c.reply);
        holder.open();
        QSignalSpy notices(&holder.cubit, &ChatScreenCubit::errorShown);
        holder.cubit.sendMessage(QStringLiteral("Hi"));
        // Two seconds brings the request; the error then follows the reply's end or the limit.
        holder.timers.advance(2s);
        awaitCondition([&] { return holder.cubit.state().isError(); });

        const auto &states = holder.recorder.states();
        // Typing ends back in loaded with two messages just before the error is published.
        EXPECT_EQ(states[states.size() - 2], ChatScreenState::loaded(2, {}, QStringLiteral("u1"))) << c.name;
        EXPECT_EQ(holder.last(),
            ChatScreenState::error(QStringLiteral("Failed to get AI response"), QStringLiteral("NO_RESPONSE"), {}))
            << c.name;
        // The notice is sent once, with the same text the error state holds.
        ASSERT_EQ(notices.size(), 1) << c.name;
        EXPECT_EQ(notices[0][0].toString(), "Failed to get AI response") << c.name;

        // While the error shows a message is dropped.
        holder.cubit.sendMessage(QStringLiteral("Hello?"));
        // The error lasts two seconds: still showing at 1999 ms and loaded again at 2000 ms, with
        // the dropped message neither listed nor requested.
        holder.timers.advance(1999ms);
        EXPECT_TRUE(holder.cubit.state().isError()) << c.name;
        holder.timers.advance(1ms);
        EXPECT_EQ(holder.last(), ChatScreenState::loaded(2, {}, QStringLiteral("u1"))) << c.name;
        EXPECT_EQ(holder.texts(), (QStringList { "Hi", "Welcome back" })) << c.name;
        EXPECT_EQ(holder.chat.chatRequests().size(), 1) << c.name;
    }
}

TEST(ChatScreenCubit, ASendWhileARequestIsUnderWayGetsItsOwnReply)
{
    ChatHolder holder;
    // The first reply comes only once the second one is shown.
    holder.chat.aiServer.on("POST",
        "/ai/chat",
        { Reply::text(200, "First answer").once([&holder] { return holder.texts().contains("Second answer"); }),
            Reply::text(200, "Second answer") });
    holder.open();

    holder.cubit.sendMessage(QStringLiteral("One"));
    holder.timers.advance(2s);
    // Waits for the first request to reach the server before the second send.
    awaitCondition([&] { return holder.chat.chatRequests().size() == 1; });
    holder.cubit.sendMessage(QStringLiteral("Two"));
    holder.timers.advance(2s);
    awaitCondition([&] { return holder.texts().size() == 5; });

    // The second conversation went without the pending reply; neither reply is lost.
    EXPECT_EQ(holder.conversations().back(),
        Json::array({ said("assistant", "Welcome back"), said("user", "One"), said("user", "Two") }));
    // Each reply is added as it arrives, the second first, above both user messages.
    EXPECT_EQ(holder.texts(), (QStringList { "First answer", "Second answer", "Two", "One", "Welcome back" }));
}

TEST(ChatScreenCubit, ClosedWhileTheReplyStreamsTheReplyIsDropped)
{
    ChatHolder holder;
    // 200 ms between chunks leaves the reply still streaming when the cubit closes.
    holder.chat.aiServer.on("POST", "/ai/chat", Reply::chunked(200, { "slow ", "reply" }, 200ms));
    holder.open();
    holder.cubit.sendMessage(QStringLiteral("Hi"));
    holder.timers.advance(2s);
    awaitCondition([&] { return !holder.chat.chatRequests().isEmpty(); });
    const size_t published = holder.recorder.states().size();

    holder.cubit.close();
    awaitRequestsEnded(); // the reply streams in, or is cut off, with nobody to show it
    // The cubit is given time to settle before the states are counted.
    awaitIdle(holder.cubit);

    // No state after close and no reply in the list.
    EXPECT_EQ(holder.recorder.states().size(), published);
    EXPECT_EQ(holder.texts(), (QStringList { "Hi", "Welcome back" }));
}

// Destroys the cubit while its reply is under way, then lets the timers and requests run out; the
// test passes by reaching its end.
TEST(ChatScreenCubit, DestroyedWhileTheReplyStreamsNothingIsRead)
{
    ChatFixture chat;
    chat.api.setToken(QStringLiteral("t-1"));
    ChatFixture::keepUser(Json::object());
    chat.aiServer.on("GET", "/ai/chat/history/u1", Reply::json({ { "messages", Json::array() } }));
    chat.aiServer.on("POST", "/ai/chat", Reply::chunked(200, { "slow ", "reply" }, 200ms).after(100ms));
    VirtualTimers timers;
    PoisonedBox<ChatScreenCubit> box;
    ChatScreenCubit *cubit = box.make(timers.sleeper());
    cubit->initializeChat({});
    awaitCondition([&] { return cubit->state().isLoaded(); });
    cubit->sendMessage(QStringLiteral("Hi"));
    timers.advance(2s);
    awaitCondition([&] { return !chat.chatRequests().isEmpty(); });

    box.destroy();
    timers.advance(5s);
    awaitRequestsEnded(); // the reply streams in, or is cut off, with nobody to read it
    SUCCEED();
}

// Only a map whose firstQuestion entry is text gives a question; any other value, key or shape
// gives an empty text.
TEST(ChatScreenCubit, TheFirstQuestionIsATextEntryOfAMap)
{
    struct Case {
        const char *name;
        QVariant extra;
        QString question;
    };
    const Case cases[] = {
        { "no extra", QVariant(), {} },
        { "a question", QVariantMap { { "firstQuestion", "Why?" } }, QStringLiteral("Why?") },
        { "not a text", QVariantMap { { "firstQuestion", 12 } }, {} },
        { "missing", QVariantMap { { "question", "Why?" } }, {} },
        { "not a map", QStringLiteral("Why?"), {} },
        { "a list", QVariantList { QStringLiteral("Why?") }, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChatScreenCubit::firstQuestionOf(c.extra), c.question) << c.name;
}
