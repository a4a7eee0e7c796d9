/*
 * Checks the state holders. A Cubit publishes a state only when it differs from the current one by
 * operator==, and a plain Cubit throws StateError when asked to publish after close. A SafeCubit
 * drops such states silently and runs its close hook once, however many times close is called.
 */
#include "app/core/state_holder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Equality compares only value, so two states that differ just in note count as the same.
struct Status {
    int value = 0;
    QString note; // ignored by comparison, as states list the fields that count
    friend bool operator==(const Status &a, const Status &b) { return a.value == b.value; }
};

// Makes the protected emitState callable from the tests.
class PlainHolder : public Cubit<Status>
{
public:
    using Cubit::emitState;
};

class SafeHolder : public SafeCubit<Status>
{
public:
    using SafeCubit::safeEmit;
    // Counts onClose calls, to show that repeated close calls run the hook only once.
    int closeHooks = 0;

protected:
    void onClose() override { ++closeHooks; }
};
} // namespace

TEST(StateHolder, PublishesOnlyStatesThatDiffer)
{
    PlainHolder holder;
    QSignalSpy spy(&holder, &StateHolder::stateChanged);
    holder.emitState({ 1, "first" });
    holder.emitState({ 1, "same value, other note" });
    holder.emitState({ 2, {} });
    // The second state equals the first by value, so only the first and third are published.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(holder.state().value, 2);
    // The third state replaced the held one whole, so its empty note is what remains.
    EXPECT_EQ(holder.state().note, QString());
}

TEST(StateHolder, PlainHolderFailsToPublishAfterClose)
{
    PlainHolder holder;
    holder.close();
    try {
        holder.emitState({ 5, {} });
        FAIL() << "publishing on a closed holder must fail";
    } catch (const StateError &error) {
        EXPECT_STREQ(error.what(), "Cannot emit new states after calling close");
        EXPECT_EQ(error.toString(), "Bad state: Cannot emit new states after calling close");
    }
    // A refused state leaves the held state unchanged.
    EXPECT_EQ(holder.state().value, 0);
}

TEST(StateHolder, SafeEmitAfterCloseIsDroppedSilently)
{
    SafeHolder holder;
    QSignalSpy stateSpy(&holder, &StateHolder::stateChanged);
    QSignalSpy closedSpy(&holder, &StateHolder::closedChanged);
    holder.safeEmit({ 3, {} });
    holder.close();
    // A second close is a no-op: closedChanged fires and onClose runs once each.
    holder.close();
    EXPECT_NO_THROW(holder.safeEmit({ 4, {} }));
    EXPECT_EQ(holder.state().value, 3);
    EXPECT_EQ(stateSpy.count(), 1);
    EXPECT_EQ(closedSpy.count(), 1);
    EXPECT_EQ(holder.closeHooks, 1);
    EXPECT_TRUE(holder.isClosed());
}
