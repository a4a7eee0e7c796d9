/*
 * Checks SplashCubit's message rotation and its animation curves. The cubit starts on "Waking
 * up...". Each changeMessage publishes the 19 entries of messages() once each in shuffled order,
 * then "Waking up..." again, then the same order over. messageOpacity and slideOffset map progress
 * from 0 to 1 to the line's opacity and to an offset that falls to 0.
 */
#include "app/features/core/blocs/splash_cubit.h"

#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(SplashCubit, WakingUpComesFirstThenEveryMessageOnceBeforeItRepeats)
{
    SplashCubit state;
    QSignalSpy spy(&state, &StateHolder::stateChanged);
    EXPECT_EQ(state.state().message, QStringLiteral("Waking up..."));

    QStringList shown;
    for (int i = 0; i < 19; ++i) {
        state.changeMessage();
        shown.append(state.state().message);
    }
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), 19);
    QStringList sorted = shown;
    QStringList expected = SplashCubit::messages();
    sorted.sort();
    expected.sort();
    EXPECT_EQ(sorted, expected);

    state.changeMessage();
    EXPECT_EQ(state.state().message, QStringLiteral("Waking up..."));
    state.changeMessage();
    EXPECT_EQ(state.state().message, shown.first()); // the same order again
    // One signal per changeMessage call; the starting message publishes none.
    EXPECT_EQ(spy.count(), 21);
}

TEST(SplashCubit, TheOrderIsShuffledPerScreen)
{
    // Two screens agreeing by chance on all 19 places is vanishingly unlikely (1 in 19!); five in a row
    // agreeing means the order is not shuffled.
    const QStringList first = SplashCubit().shuffledMessages();
    bool differs = false;
    for (int i = 0; i < 5 && !differs; ++i)
        differs = SplashCubit().shuffledMessages() != first;
    EXPECT_TRUE(differs);
    // One more place than the 19 in messages().
    EXPECT_EQ(first.size(), 20);
}

TEST(SplashCubit, TheLineFadesInOverTheFirstHalfAndRisesIntoPlace)
{
    // Opacity is still under half at a quarter, so the fade starts slowly; the offset is under
    // half its start of 0.3 at the midpoint, so it moves fastest early.
    EXPECT_DOUBLE_EQ(SplashCubit::messageOpacity(0), 0);
    EXPECT_GT(SplashCubit::messageOpacity(0.25), 0);
    EXPECT_LT(SplashCubit::messageOpacity(0.25), 0.5); // easing in
    EXPECT_DOUBLE_EQ(SplashCubit::messageOpacity(0.5), 1);
    EXPECT_DOUBLE_EQ(SplashCubit::messageOpacity(1), 1);

    EXPECT_DOUBLE_EQ(SplashCubit::slideOffset(0), 0.3);
    EXPECT_LT(SplashCubit::slideOffset(0.5), 0.15); // easing out
    EXPECT_DOUBLE_EQ(SplashCubit::slideOffset(1), 0);
}
