/*
 * Tests CorrelationCellCubit and its displayWindow, which picks the candles shown around a matched
 * window. displayWindow drops candles too far before the match's start or after its target. It
 * then keeps at most 170 consecutive candles placed around the candle at the start. The cubit
 * shows the given candles as Calculating, waits 500ms on its sleeper, and then publishes that
 * window with moving averages and MACD, leaving the caller's list unchanged.
 */
#include "app/features/correlation/blocs/correlation_cell_cubit.h"
#include "support/await_task.h"
#include "support/manual_waits.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using CorrelationCellKind = CorrelationCellState::Kind;
using Trevasca::KLineEntity;

namespace
{
constexpr int64_t hourMs = 60 * 60 * 1000;
const DateTime base = DateTime::utc(2020, 3, 2);

// `count` candles an hour apart from `base`: all of them within the filter of a match that starts
// near them.
CandleEntities hourly(int count)
{
    std::vector<KLineEntity> candles;
    for (int i = 0; i < count; ++i)
        candles.push_back(
            KLineEntity::fromCustom(base.millisecondsSinceEpoch() + i * hourMs, 10, 11, 9, 10 + i % 3, 100));
    return CandleEntities(std::move(candles));
}

// A match whose window starts at the given candle and ends three days later.
Correlation startingAt(int candle)
{
    Correlation match;
    match.secondTicker = QStringLiteral("MSFT");
    // Hours are turned into microseconds so the start falls exactly on the candle of that index.
    match.startDate = base.addMicroseconds(candle * hourMs * 1000);
    match.endDate = match.startDate.addDays(3);
    // The target is 23 days after the start: three days of window plus twenty.
    match.targetDate = match.endDate.addDays(20);
    return match;
}

// The window as the positions of its first and last candle among the given ones.
std::pair<int64_t, int64_t> span(const std::vector<KLineEntity> &window)
{
    // Candles are exactly an hour apart from base, so dividing by an hour turns times back into
    // indexes.
    const int64_t first = base.millisecondsSinceEpoch();
    return { (window.front().time - first) / hourMs, (window.back().time - first) / hourMs };
}
} // namespace

// Where there are enough candles the window is 170 long. With 500 candles and the start on candle
// 200 it runs from 160 to 329, 40 before the start and 129 after. Near either end it shifts to
// keep its length, as 0 to 169 and 330 to 499 show. With only 120 candles all are kept.
TEST(CorrelationCellWindow, CutsSeventyAndAHundredAroundTheMatchedStart)
{
    TestEnvironment environment;
    struct Case {
        int candles;
        int anchor;
        std::pair<int64_t, int64_t> window;
    } cases[] = {
        { 120, 60, { 0, 119 } },
        { 500, 10, { 0, 169 } },
        { 500, 480, { 330, 499 } },
        { 500, 200, { 160, 329 } },
        { 300, 400, { 110, 279 } }, // no candle at or after the start: the middle one
    };
    for (const Case &c : cases) {
        const auto window = CorrelationCellCubit::displayWindow(hourly(c.candles), startingAt(c.anchor));
        EXPECT_EQ(span(window), c.window) << c.candles << " " << c.anchor;
        // The size matching the span shows the window has no gaps.
        EXPECT_EQ(window.size(), size_t(c.window.second - c.window.first + 1));
    }
}

// With the target 23 days after the start, candles exactly 60 days before the start or 30 days
// after the target are dropped, while 59 and 29 days are kept.
TEST(CorrelationCellWindow, KeepsOnlyCandlesFromSixtyDaysBeforeToThirtyAfterTheTarget)
{
    TestEnvironment environment;
    const Correlation match = startingAt(0);
    const int64_t start = match.startDate.millisecondsSinceEpoch();
    const int64_t target = match.targetDate.millisecondsSinceEpoch();
    const int64_t day = 24 * hourMs;
    std::vector<KLineEntity> candles;
    for (const int64_t time :
        { start - 61 * day, start - 60 * day, start - 59 * day, target + 29 * day, target + 30 * day })
        candles.push_back(KLineEntity::fromCustom(time, 1, 1, 1, 1, 1));
    const auto kept = CorrelationCellCubit::displayWindow(CandleEntities(candles), match);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].time, start - 59 * day);
    EXPECT_EQ(kept[1].time, target + 29 * day);
}

// The last candle of the window gains indicators while the same candle in the caller's list does
// not.
TEST(CorrelationCellCubit, WaitsThenShowsTheWindowWithItsIndicatorsLeavingTheGivenCandlesAlone)
{
    TestEnvironment environment;
    ManualWaits waits;
    const CandleEntities given = hourly(120);
    CorrelationCellCubit cubit(given, startingAt(60), waits.sleeper());
    EXPECT_EQ(cubit.state(), CorrelationCellState::of(CorrelationCellKind::Calculating, given));
    EXPECT_EQ(waits.requested(), std::vector<std::chrono::milliseconds> { 500ms });

    waits.release();
    awaitIdle(cubit);
    ASSERT_TRUE(cubit.state().isCalculated());
    ASSERT_EQ(cubit.state().candles.size(), 120u);
    EXPECT_TRUE(cubit.state().candles[119].maValues);
    EXPECT_TRUE(cubit.state().candles[119].macd);
    EXPECT_FALSE(given[119].maValues);
}

// No candles gives Calculated and empty; a closed cubit stays Calculating even after its wait is
// released.
TEST(CorrelationCellCubit, WithoutCandlesItIsCalculatedAndEmptyAndClosedItPublishesNothing)
{
    TestEnvironment environment;
    ManualWaits waits;
    CorrelationCellCubit empty(CandleEntities(), startingAt(0), waits.sleeper());
    waits.release();
    awaitIdle(empty);
    EXPECT_EQ(empty.state(), CorrelationCellState::of(CorrelationCellKind::Calculated, {}));

    CorrelationCellCubit closed(hourly(10), startingAt(0), waits.sleeper());
    closed.close();
    waits.release();
    awaitIdle(closed);
    EXPECT_EQ(closed.state().kind, CorrelationCellKind::Calculating);
}
