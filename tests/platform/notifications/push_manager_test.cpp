/*
 * Checks that a push message received in the foreground becomes one pending local notification,
 * due one second after the pinned clock's time, and how a message's payload and text form are
 * written. The first test drives the PushManager singleton through awaitTask, then reads its
 * pending requests and the captured console lines. Its second message checks that a notification
 * still waiting is replaced, not added to. The second test builds a PushMessage by hand and reads
 * its text.
 */
#include "app/platform/notifications/push_manager.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/pinned_clock.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

namespace
{
TEST(PushManager, AMessageBecomesNotificationOneASecondLater)
{
    TestEnvironment environment;
    ConsoleCapture console;
    // Pinning the clock makes the due time exact: 09:30:00 plus 1,000,000 microseconds is
    // 09:30:01.000, the time the log line below names.
    const PinnedClock clock(DateTime::local(2024, 3, 1, 9, 30, 0));
    PushMessage message;
    message.data = { { "payload", "open:/trade/7" }, { "kind", "alert" } };
    message.notification = PushMessage::Notification { QStringLiteral("AAPL"), QStringLiteral("Target reached") };
    awaitTask(PushManager::instance().onPushReceived(message));

    const QList<LocalNotifications::Request> pending
        = PushManager::instance().notifications().pendingNotificationRequests();
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.at(0).id, 1);
    EXPECT_EQ(pending.at(0).title, "AAPL");
    EXPECT_EQ(pending.at(0).body, "Target reached");
    EXPECT_EQ(pending.at(0).payload, "open:/trade/7");
    EXPECT_EQ(pending.at(0).scheduledAt, clock.now().addMicroseconds(1'000'000));
    // The foreground line must be the first line logged; the scheduling line only has to appear
    // somewhere among the lines.
    EXPECT_EQ(console.lines().at(0), "[I] Got a message whilst in the foreground! (Orvantis App)");
    EXPECT_TRUE(console.lines().contains("[I] Scheduling push for 2024-03-01T09:30:01.000, ID: 1"));

    // A later message replaces the one still waiting; without a "payload" entry it carries "null".
    PushMessage plain;
    plain.data = { { "kind", "news" } };
    // The same singleton is used again, so this message meets the notification scheduled above.
    awaitTask(PushManager::instance().onPushReceived(plain));
    const QList<LocalNotifications::Request> replaced
        = PushManager::instance().notifications().pendingNotificationRequests();
    ASSERT_EQ(replaced.size(), 1);
    EXPECT_EQ(replaced.at(0).payload, "null");
    EXPECT_FALSE(replaced.at(0).title.has_value());
}

TEST(PushMessage, PayloadTextAndTextForm)
{
    PushMessage message;
    // A message with no "payload" entry in its data gives "null", as the second message in the
    // test above does.
    EXPECT_EQ(message.payloadText(), "null");
    message.data = { { "payload", { { "a", 1 } } } };
    // A JSON object payload is written as compact JSON, with no spaces.
    EXPECT_EQ(message.payloadText(), R"({"a":1})");
    message.messageId = QStringLiteral("m-1");
    message.notification = PushMessage::Notification { QStringLiteral("T"), std::nullopt };
    // A missing notification body is written as null in the text form.
    EXPECT_EQ(message.toString(),
        R"(PushMessage(messageId: m-1, data: {"payload":{"a":1}}, notification: {title: T, body: null}))");
}
} // namespace
