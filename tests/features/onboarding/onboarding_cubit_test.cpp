/*
 * Tests OnboardingCubitV2, which on initialize publishes Loading and then either Loaded (the
 * pages, a current page and a button text) or Completed. Later calls move the page, follow the
 * carousel position or skip. The fixture supplies a TestEnvironment preference store, a pinned
 * clock and a cubit whose every published state is recorded. Captured console lines stand in for
 * analytics tracking, so page views are counted from them. Completion is written to the
 * preferences and read back by any later cubit; after completion, paging and further skips change
 * nothing.
 */
#include "app/features/onboarding/blocs/onboarding_cubit_v2.h"

#include "app/services/user/user_storage_helper.h"
#include "app/utils/crash_reporter.h"
#include "support/console_capture.h"
#include "support/pinned_clock.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>
#include <limits>

using OnboardingKind = OnboardingStateV2::Kind;

namespace
{
// The pinned local instant. Completion timestamps are stored as its local ISO text with
// milliseconds and no zone.
const DateTime onboardingNow = DateTime::local(2025, 3, 10, 12, 0);
// The console line a page view produces; the tests count page views by it.
const QString pageView = QStringLiteral("Mixpanel track: Onboarding Page View");

class OnboardingCubitTest : public testing::Test
{
protected:
    TestEnvironment env;
    PinnedClock clock { onboardingNow };
    // Built before SetUp connects the recorder, so anything published during construction is not
    // recorded.
    OnboardingCubitV2 cubit;
    std::vector<OnboardingStateV2> states;

    void SetUp() override
    {
        // Keeps a copy of each published state, so tests can check the sequence of states and not
        // only the last one.
        QObject::connect(&cubit, &StateHolder::stateChanged, [this] { states.push_back(cubit.state()); });
    }

    // Reduces the recorded states to their kinds for sequence checks.
    std::vector<OnboardingKind> kinds() const
    {
        std::vector<OnboardingKind> result;
        for (const OnboardingStateV2 &state : states)
            result.push_back(state.kind);
        return result;
    }
};
} // namespace

TEST_F(OnboardingCubitTest, ANewcomerSeesTheFivePagesFromTheFirst)
{
    ConsoleCapture console;
    // With no stored user the cubit treats the visitor as first-time. It opens on page 0 and logs
    // a screen open followed by one page view for that page.
    cubit.initialize();

    EXPECT_EQ(kinds(), (std::vector { OnboardingKind::Loading, OnboardingKind::Loaded }));
    EXPECT_EQ(states[0].message, QStringLiteral("Preparing your journey..."));
    const OnboardingStateV2 &loaded = cubit.state();
    EXPECT_EQ(loaded.pages.size(), 5);
    EXPECT_EQ(loaded.currentPage, 0);
    EXPECT_EQ(loaded.buttonText, QStringLiteral("Let's go"));
    EXPECT_TRUE(loaded.isFirstTime);
    EXPECT_FALSE(loaded.isReturningUser());
    EXPECT_EQ(console.lines(), QStringList({ "Mixpanel track: Screen Open", pageView }));
}

TEST_F(OnboardingCubitTest, AnAccountEightDaysOldCompletesWithoutPages)
{
    // The account was created eight days ago, which is past the seven-day window, so initialize
    // goes straight to Completed without showing pages. It stores the flag and the local
    // timestamp, and logs no page view.
    UserStorageHelper::writeUser(User(QStringLiteral("u1"), onboardingNow.addDays(-8), onboardingNow.addDays(-8)));
    ConsoleCapture console;
    cubit.initialize();

    EXPECT_EQ(kinds(), (std::vector { OnboardingKind::Loading, OnboardingKind::Completed }));
    EXPECT_EQ(cubit.state(), OnboardingStateV2::completed(onboardingNow, 0, false));
    EXPECT_EQ(env.prefs().getBool(QStringLiteral("onboarding_completed")), true);
    EXPECT_EQ(
        env.prefs().getString(QStringLiteral("onboarding_completed_date")), QStringLiteral("2025-03-10T12:00:00.000"));
    EXPECT_EQ(console.lines(), QStringList { "Mixpanel track: Screen Open" });

    // Completion is for good.
    OnboardingCubitV2 later;
    later.initialize();
    EXPECT_TRUE(later.state().isCompleted());
}

TEST_F(OnboardingCubitTest, TheLastPageViewedIsWhereTheStateStartsWithinThePages)
{
    // The stored last page is clamped into the five pages for currentPage: 9 becomes 4 ("Get
    // started") and -2 becomes 0 ("Let's go"). The progress keeps the raw stored value, and each
    // resume logs exactly one page view.
    const QList<std::tuple<int, int, const char *>> cases {
        { 3, 3, "Continue" }, { 9, 4, "Get started" }, { -2, 0, "Let's go" }
    };
    for (const auto &[stored, page, text] : cases) {
        env.prefs().setInt(QStringLiteral("onboarding_last_page"), stored);
        OnboardingCubitV2 resumed;
        ConsoleCapture console;
        resumed.initialize();
        ASSERT_TRUE(resumed.state().isLoaded()) << stored;
        EXPECT_EQ(resumed.state().currentPage, page) << stored;
        EXPECT_EQ(resumed.state().buttonText, QLatin1String(text)) << stored;
        EXPECT_EQ(resumed.state().progress.lastViewedPage, stored);
        EXPECT_EQ(console.lines().count(pageView), 1);
    }
}

TEST_F(OnboardingCubitTest, UpdatingThePageRemembersItAndRecordsPagesThatExist)
{
    cubit.initialize();
    ConsoleCapture console;
    // updatePage stores the page and logs a view for the last page (4).
    cubit.updatePage(4);
    EXPECT_EQ(cubit.state().currentPage, 4);
    EXPECT_EQ(cubit.state().buttonText, QStringLiteral("Get started"));
    EXPECT_EQ(console.lines(), QStringList { pageView });

    // Page 7 lies beyond the five pages. The state and preference still follow it and the button
    // reads "Continue", but no page view is logged, so the line count stays at one.
    cubit.updatePage(7);
    EXPECT_EQ(cubit.state().currentPage, 7);
    EXPECT_EQ(cubit.state().buttonText, QStringLiteral("Continue"));
    EXPECT_EQ(env.prefs().getInt(QStringLiteral("onboarding_last_page")), 7);
    EXPECT_EQ(console.lines().size(), 1);
}

TEST_F(OnboardingCubitTest, TheCarouselReportsEachPageItReachesOnce)
{
    cubit.initialize();
    ConsoleCapture console;
    // A view is logged each time the page the position stands on changes: 0.99 already counts as
    // page 1, 2.0 reaches page 2 and 1.2 returns to page 1. Staying on page 0 logs nothing.
    for (const qreal position : { 0.0, 0.4, 0.99, 1.0, 1.5, 1.7, 2.0, 1.2 })
        cubit.onPagePosition(position);
    EXPECT_EQ(console.lines().count(pageView), 3); // pages 1, 2 and 1 again
    EXPECT_EQ(cubit.state().currentPage, 1);
    // A NaN position resets the current page to 0.
    cubit.onPagePosition(std::numeric_limits<qreal>::quiet_NaN());
    EXPECT_EQ(cubit.state().currentPage, 0);
}

TEST_F(OnboardingCubitTest, SkippingCompletesWithTheNumberOfPages)
{
    cubit.initialize();
    ConsoleCapture console;
    // Skipping from any page completes with the total page count (5), logs only the skip event and
    // stores the completion flag.
    cubit.skipOnboarding();
    EXPECT_EQ(cubit.state(), OnboardingStateV2::completed(onboardingNow, 5, true));
    EXPECT_EQ(console.lines(), QStringList { "Mixpanel track: Onboarding Skip" });
    EXPECT_EQ(env.prefs().getBool(QStringLiteral("onboarding_completed")), true);

    // Once completed, a second skip and a page update leave the completed state as it was.
    cubit.skipOnboarding(); // over already
    cubit.updatePage(2);
    EXPECT_EQ(cubit.state(), OnboardingStateV2::completed(onboardingNow, 5, true));
}

TEST(OnboardingCubit, AStoreThatIsNotReadyEndsInTheErrorState)
{
    // The environment is left uninitialised, so reading preferences fails. The cubit logs the
    // error, files one crash report and ends in Error.
    TestEnvironment env(false);
    CrashReporter::instance().clearReports();
    ConsoleCapture console;
    OnboardingCubitV2 cubit;
    cubit.initialize();

    EXPECT_TRUE(cubit.state().isError());
    EXPECT_EQ(cubit.state().message, QStringLiteral("Failed to load onboarding"));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[E] Failed to initialize onboarding: Bad state: Environment "
                                                        "not initialized. Call Environment().init() first.")));
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);
    // Clears the report so later tests start from an empty list.
    CrashReporter::instance().clearReports();
}
