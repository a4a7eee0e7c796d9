/*
 * Tests StateHolder and StateCell with a small holder that has one request slot and records what
 * reaches its callbacks. The tasks finish after real timer waits, and awaitIdle or awaitCondition
 * keep the event loop running until they do. The tests cover publishing only differing states,
 * closing only once, delivering only the newest request of a kind, routing failures, and dropping
 * callbacks after close or destruction.
 */
#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/core/errors.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QCoro/QCoroTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

namespace
{
struct Status {
    int value = 0;
    QString note; // ignored by comparison, as states list the fields that count
    // Equality looks only at value, so two states that differ only in note count as the same.
    friend bool operator==(const Status &a, const Status &b) { return a.value == b.value; }
};

// `ended`, when given, is set as the task ends.
QCoro::Task<int> valueAfter(std::chrono::milliseconds wait, int value, std::shared_ptr<bool> ended = nullptr)
{
    co_await QCoro::sleepFor(wait);
    if (ended)
        *ended = true;
    co_return value;
}

QCoro::Task<int> failureAfter(std::chrono::milliseconds wait)
{
    co_await QCoro::sleepFor(wait);
    throw PlainException("lookup failed");
}

// A holder with one kind of request whose results it records.
class Holder : public StateHolder
{
public:
    StateCell<Status> cell { *this };
    std::vector<int> delivered;
    std::vector<QString> failures;
    int closeHooks = 0;

    void lookUp(std::chrono::milliseconds wait, int value, std::shared_ptr<bool> ended = nullptr)
    {
        // Each launch reuses m_lookUp, so a new lookUp takes the place of one still running.
        launch(
            m_lookUp, valueAfter(wait, value, std::move(ended)), [this](int result) { delivered.push_back(result); });
    }
    void lookUpFailing(std::chrono::milliseconds wait)
    {
        launch(
            m_lookUp,
            failureAfter(wait),
            [this](int result) { delivered.push_back(result); },
            [this](std::exception_ptr error) { failures.push_back(QString::fromStdString(errorText(error))); });
    }
    std::function<void(int)> progressReporter()
    {
        // whileOpen wraps the callback so calls made after close or destruction do nothing.
        return whileOpen([this](int value) { delivered.push_back(value); });
    }

protected:
    void onClose() override { ++closeHooks; }

private:
    Request m_lookUp;
};
} // namespace

TEST(StateCell, PublishesOnlyStatesThatDifferAndNothingAfterClose)
{
    Holder holder;
    QSignalSpy spy(&holder, &StateHolder::stateChanged);
    // The first publish reports a change even though it equals the default state.
    EXPECT_TRUE(holder.cell.publish({ 0, "equal to the initial state, but the first" }));
    EXPECT_FALSE(holder.cell.publish({ 0, "same value, other note" }));
    EXPECT_TRUE(holder.cell.publish({ 2, {} }));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(holder.cell.get().value, 2);

    QSignalSpy closedSpy(&holder, &StateHolder::closedChanged);
    holder.close();
    // The second close must emit no signal and must not run onClose again.
    holder.close();
    EXPECT_FALSE(holder.cell.publish({ 3, {} }));
    EXPECT_EQ(holder.cell.get().value, 2);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(closedSpy.count(), 1);
    EXPECT_EQ(holder.closeHooks, 1);
}

TEST(StateHolderLaunch, OnlyTheLatestRequestOfAKindIsDelivered)
{
    Holder holder;
    QSignalSpy busy(&holder, &StateHolder::busyChanged);
    // Both launches share the request slot, so the first result arrives after the second was
    // launched and is dropped.
    holder.lookUp(60ms, 1); // ends last but is stale by then
    holder.lookUp(10ms, 2);
    EXPECT_TRUE(holder.isBusy());
    awaitIdle(holder);
    EXPECT_EQ(holder.delivered, std::vector<int> { 2 });
    EXPECT_EQ(busy.count(), 2); // busy once, idle once
}

TEST(StateHolderLaunch, FailuresGoToTheirHandler)
{
    TestEnvironment env;
    Holder holder;
    holder.lookUpFailing(1ms);
    awaitIdle(holder);
    EXPECT_TRUE(holder.delivered.empty());
    // errorText renders the exception as its type label followed by the message.
    EXPECT_EQ(holder.failures, std::vector<QString> { QStringLiteral("Exception: lookup failed") });
}

TEST(StateHolderLaunch, NothingIsDeliveredAfterCloseOrDestruction)
{
    Holder closed;
    closed.lookUp(10ms, 1);
    auto report = closed.progressReporter();
    closed.close();
    // The reporter was taken before close and is called after it, so nothing is recorded.
    report(7);
    awaitIdle(closed);
    EXPECT_TRUE(closed.delivered.empty());

    auto destroyed = std::make_unique<Holder>();
    const auto ended = std::make_shared<bool>(false);
    destroyed->lookUp(10ms, 1, ended);
    report = destroyed->progressReporter();
    destroyed.reset();
    // The reporter outlives the holder, and calling it must not touch the destroyed object.
    report(7);
    awaitCondition([&] { return *ended; }); // the task ends with nobody to tell
}
