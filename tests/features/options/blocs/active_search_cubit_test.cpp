/*
 * Tests ActiveSearchCubit, which is driven by repeated initialize(companies, index, isSearching,
 * tradesCount) calls carrying a search's progress. A running call publishes an in-progress state
 * with progress and found-trades texts. The first such call records the start time and tracks one
 * start event. A call that is not searching, or whose index falls outside the companies, completes
 * the search: it tracks a completion event with the duration in whole seconds and clears the start
 * time, so the next running call counts as a new search. A closed cubit stops publishing but still
 * tracks completion.
 */
#include "app/features/options/blocs/active_search_cubit.h"

#include "support/pinned_clock.h"
#include "support/test_environment.h"
#include "support/tracked_events.h"

#include <gtest/gtest.h>

namespace
{
// A fixed instant given in microseconds since the epoch, pinned as "now".
const DateTime start = DateTime::fromMicroseconds(1'772'445'600'000'000, false);

// Twelve tickers named T0 to T11.
QStringList twelveTickers()
{
    QStringList tickers;
    for (int i = 0; i < 12; ++i)
        tickers.append(QStringLiteral("T%1").arg(i));
    return tickers;
}

struct ActiveSearchCubitTest : testing::Test {
    TestEnvironment environment;
    PinnedClock clock { start };
    TrackedEvents events;
    ActiveSearchCubit cubit;
};
} // namespace

TEST_F(ActiveSearchCubitTest, ASearchRecordsItsStartOnceAndItsDurationInWholeSeconds)
{
    // The first running call tracks the start with the company count. The progress text shows the
    // ticker at the index and its 1-based position, so index 0 gives "T0 (1/12)".
    cubit.initialize(twelveTickers(), 0, true, 0);
    ASSERT_EQ(events.named("Active Search Started").size(), 1);
    const QVariantMap started = events.named("Active Search Started")[0];
    EXPECT_EQ(started.value("companies_count"), 12);
    EXPECT_EQ(started.value("widget"), "active_search");
    EXPECT_EQ(started.value("matomoAction"), "start");
    EXPECT_TRUE(cubit.state().isInProgress());
    EXPECT_EQ(cubit.state().progressText(), "Processing T0 (1/12)");
    EXPECT_EQ(cubit.state().foundTradesText(), "Found trades: 0");
    EXPECT_EQ(cubit.state().startTime, start);

    // 7.9 seconds later. A repeated running call updates the texts but keeps the first start time
    // and tracks no second start.
    clock.set(DateTime::fromMicroseconds(start.microsecondsSinceEpoch() + 7'900'000, false));
    cubit.initialize(twelveTickers(), 4, true, 7);
    EXPECT_EQ(cubit.state().progressText(), "Processing T4 (5/12)");
    EXPECT_EQ(cubit.state().foundTradesText(), "Found trades: 7");
    EXPECT_EQ(cubit.state().startTime, start);
    EXPECT_EQ(events.named("Active Search Started").size(), 1);

    // isSearching false completes the search. The 7.9 s elapsed are truncated to 7 whole seconds,
    // and all twelve companies count as searched.
    cubit.initialize(twelveTickers(), 4, false, 7);
    EXPECT_TRUE(cubit.state().isComplete());
    EXPECT_EQ(cubit.state().completeText(), "Found 7 trades");
    EXPECT_EQ(cubit.state().companiesSearched, 12);
    ASSERT_EQ(events.named("Active Search Completed").size(), 1);
    const QVariantMap completed = events.named("Active Search Completed")[0];
    EXPECT_EQ(completed.value("duration_seconds"), 7);
    EXPECT_EQ(completed.value("companies_searched"), 12);
    EXPECT_EQ(completed.value("trades_found"), 7);
    EXPECT_EQ(completed.value("matomoAction"), "complete");

    // The clock was cleared: running inputs start a new search.
    cubit.initialize(twelveTickers(), 0, true, 0);
    EXPECT_EQ(events.named("Active Search Started").size(), 2);
}

TEST_F(ActiveSearchCubitTest, InputsPastTheCompaniesCompleteTheSearch)
{
    struct Case {
        const char *name;
        QStringList companies;
        int index;
        bool isSearching;
    };
    // Each of these inputs completes on a cubit's first call. No start time was recorded, so the
    // duration is 0 and the given trade count (3) is kept.
    const Case cases[] = {
        { "not searching, never started", twelveTickers(), 0, false },
        { "index past the end", twelveTickers(), 12, true },
        { "negative index", twelveTickers(), -1, true },
        { "no companies", {}, 0, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh cubit for each case, while the tracked events are shared, so the completion
        // count is measured from the value before the call.
        ActiveSearchCubit fresh;
        const qsizetype before = events.named("Active Search Completed").size();
        fresh.initialize(c.companies, c.index, c.isSearching, 3);
        EXPECT_TRUE(fresh.state().isComplete());
        EXPECT_EQ(fresh.state().tradesCount, 3);
        ASSERT_EQ(events.named("Active Search Completed").size(), before + 1);
        EXPECT_EQ(events.named("Active Search Completed").last().value("duration_seconds"), 0);
    }
}

TEST_F(ActiveSearchCubitTest, AClosedHolderPublishesNothingButStillRecordsTheCompletion)
{
    cubit.initialize(twelveTickers(), 0, true, 0);
    // After close the completing call publishes nothing, so the state stays in progress, yet the
    // completion event is still tracked.
    cubit.close();
    cubit.initialize(twelveTickers(), 1, false, 2);
    EXPECT_TRUE(cubit.state().isInProgress());
    EXPECT_EQ(events.named("Active Search Completed").size(), 1);
}
