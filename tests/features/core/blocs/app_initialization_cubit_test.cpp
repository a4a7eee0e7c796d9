/*
 * Runs AppInitializationCubit with injected stages, each a callable returning a QCoro task, in the
 * order environment, Firebase, analytics, time zones. The cubit publishes "Initializing
 * environment" at 0.1 and "Initializing Firebase" at 0.4. It then publishes "Initializing
 * libraries" at 0.7, which covers analytics and time zones, and ends completed or failed. A
 * failing Firebase or analytics stage is logged and start-up goes on. A failing environment or
 * time-zone stage ends in the error state, with the message prefixed "Failed to initialize app: ".
 */
#include "app/features/core/blocs/app_initialization_cubit.h"

#include "app/core/errors.h"
#include "app/utils/crash_reporter.h"
#include "app/utils/firebase_core.h"
#include "app/utils/time_zone_database.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/test_environment.h"

#include <QCoro/QCoroSignal>
#include <gtest/gtest.h>

namespace
{
using AppInitializationState = AppInitializationState;
using Step = AppInitializationCubit::Step;

QCoro::Task<void> succeed()
{
    co_return;
}

// The co_return makes this a coroutine, so the exception is held in the task and surfaces where
// the stage is awaited, not at the call.
QCoro::Task<void> failWith(std::string message)
{
    throw PlainException(message);
    co_return;
}

// Captures the pointer, not the text; every caller passes a string literal, which lives for the
// whole program.
Step failing(const char *message)
{
    return [message] { return failWith(message); };
}

// Holds a stage until it is opened.
class Gate : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

// Suspends until the gate emits opened, so a test can keep a stage pending.
QCoro::Task<void> waitFor(Gate *gate)
{
    co_await qCoro(gate, &Gate::opened);
}

// Every stage defaults to succeeding, so a test names only the one it changes, by position.
AppInitializationCubit::Stages stages(
    Step environment = succeed, Step firebase = succeed, Step analytics = succeed, Step timeZones = succeed)
{
    return { std::move(environment), std::move(firebase), std::move(analytics), std::move(timeZones) };
}

// The cubit is the connection's context, so recording stops when the cubit is deleted while the
// states kept so far remain.
struct Recorder {
    std::vector<AppInitializationState> states;
    explicit Recorder(AppInitializationCubit &cubit)
    {
        QObject::connect(
            &cubit, &StateHolder::stateChanged, &cubit, [this, &cubit] { states.push_back(cubit.state()); });
    }
};

const AppInitializationState environmentStage
    = AppInitializationState::inProgress(QStringLiteral("Initializing environment"), 0.1);
const AppInitializationState firebaseStage
    = AppInitializationState::inProgress(QStringLiteral("Initializing Firebase"), 0.4);
const AppInitializationState librariesStage
    = AppInitializationState::inProgress(QStringLiteral("Initializing libraries"), 0.7);

class AppInitializationCubitTest : public testing::Test
{
protected:
    // The crash reporter is one shared instance, so its reports are cleared on both sides of each
    // test.
    void SetUp() override { CrashReporter::instance().clearReports(); }
    void TearDown() override { CrashReporter::instance().clearReports(); }
};
} // namespace

// One Firebase failure gives exactly one crash report and one error line, and the later stages
// still complete.
TEST_F(AppInitializationCubitTest, AFailingFirebaseIsReportedOnceAndStartUpCompletes)
{
    ConsoleCapture console;
    AppInitializationCubit cubit(stages(succeed, failing("Firebase unavailable")));
    Recorder recorder(cubit);
    cubit.initialize();

    const std::vector<AppInitializationState> expected {
        environmentStage, firebaseStage, librariesStage, AppInitializationState::completed()
    };
    EXPECT_EQ(recorder.states, expected);
    EXPECT_DOUBLE_EQ(recorder.states[0].progress, 0.1);
    EXPECT_DOUBLE_EQ(recorder.states[1].progress, 0.4);
    EXPECT_DOUBLE_EQ(recorder.states[2].progress, 0.7);
    const auto reports = CrashReporter::instance().reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].message, QStringLiteral("Exception: Firebase unavailable"));
    EXPECT_EQ(console.lines().filter(QStringLiteral("initialization error")),
        QStringList { QStringLiteral(
            "[E] Firebase initialization error (might be already initialized): Exception: Firebase unavailable") });
    EXPECT_TRUE(console.lines().contains(QStringLiteral("[I] Mixpanel initialization completed")));
}

// With a preference store that throws on load, the environment stage fails and only its progress
// state and the failed state are published; the std::runtime_error text lacks the "Exception: "
// that PlainException messages carry.
TEST_F(AppInitializationCubitTest, AnEnvironmentThatCannotLoadEndsInTheErrorState)
{
    TestEnvironment env(false);
    Environment::Platform platform = Environment::defaultPlatform();
    platform.loadPreferences
        = []() -> std::unique_ptr<PreferenceStore> { throw std::runtime_error("store unavailable"); };
    Environment::instance().resetForTesting(platform);
    FirebaseCore::instance().resetForTesting();

    AppInitializationCubit cubit; // the real stages
    Recorder recorder(cubit);
    cubit.initialize();

    ASSERT_EQ(recorder.states.size(), 2u);
    EXPECT_EQ(recorder.states[0], environmentStage);
    EXPECT_TRUE(cubit.state().isError());
    EXPECT_EQ(cubit.state().message, QStringLiteral("Failed to initialize app: store unavailable"));
    EXPECT_TRUE(cubit.state().error);
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);
    EXPECT_FALSE(FirebaseCore::instance().isInitialized()); // later stages never ran
}

TEST_F(AppInitializationCubitTest, TheRealStagesCompleteOnAFreshEnvironment)
{
    TestEnvironment env(false);
    FirebaseCore::instance().resetForTesting();

    AppInitializationCubit cubit;
    cubit.initialize();

    EXPECT_TRUE(cubit.state().isCompleted());
    EXPECT_TRUE(Environment::instance().isInitialized());
    EXPECT_TRUE(FirebaseCore::instance().isInitialized());
    EXPECT_TRUE(TimeZoneDatabase::instance().isLoaded());
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
    // Keeps the initialized Firebase from leaking into later tests.
    FirebaseCore::instance().resetForTesting();
}

// Two cubits in their own scopes; the time-zone failure publishes four states, environment,
// Firebase, libraries and the failure, and both runs together leave two reports.
TEST_F(AppInitializationCubitTest, TheLibrariesStageToleratesAnalyticsButNotTimeZones)
{
    {
        ConsoleCapture console;
        AppInitializationCubit cubit(stages(succeed, succeed, failing("no analytics")));
        cubit.initialize();
        EXPECT_TRUE(cubit.state().isCompleted());
        EXPECT_TRUE(console.lines().contains(QStringLiteral("[E] Mixpanel init error: Exception: no analytics")));
    }
    {
        AppInitializationCubit cubit(stages(succeed, succeed, succeed, failing("no zones")));
        Recorder recorder(cubit);
        cubit.initialize();
        ASSERT_EQ(recorder.states.size(), 4u);
        EXPECT_EQ(recorder.states[2], librariesStage);
        EXPECT_EQ(cubit.state().message, QStringLiteral("Failed to initialize app: Exception: no zones"));
    }
    EXPECT_EQ(CrashReporter::instance().reports().size(), 2u);
}

// In-progress states compare message and progress, so 0.4 and 0.5 differ, while two failed states
// are equal despite different messages.
TEST_F(AppInitializationCubitTest, StatesCompareByTheFieldsTheirKindLists)
{
    EXPECT_EQ(AppInitializationState::inProgress(QStringLiteral("Initializing Firebase"), 0.4), firebaseStage);
    EXPECT_NE(AppInitializationState::inProgress(QStringLiteral("Initializing Firebase"), 0.5), firebaseStage);
    EXPECT_NE(environmentStage, firebaseStage);
    EXPECT_EQ(AppInitializationState::failed(QStringLiteral("a"), {}),
        AppInitializationState::failed(QStringLiteral("b"), {}));
    EXPECT_NE(AppInitializationState::completed(), AppInitializationState::failed(QStringLiteral("a"), {}));
    EXPECT_EQ(AppInitializationState {}, AppInitializationState {});
}

// A second initialize must not start the stages again.
TEST_F(AppInitializationCubitTest, InitializeRunsTheStagesOnce)
{
    int runs = 0;
    AppInitializationCubit cubit(stages([&runs] {
        ++runs;
        return succeed();
    }));
    cubit.initialize();
    cubit.initialize();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(cubit.state().isCompleted());
}

// The cubit is deleted while the environment stage waits on the gate; opening it afterwards must
// publish nothing and file no report, and processEvents gives the resumed stage its chance to run.
TEST_F(AppInitializationCubitTest, AHolderDestroyedWhileAStageWaitsPublishesNothingMore)
{
    Gate gate;
    auto *cubit = new AppInitializationCubit(stages([&gate] { return waitFor(&gate); }));
    Recorder recorder(*cubit);
    cubit->initialize();
    ASSERT_EQ(recorder.states.size(), 1u);
    delete cubit;

    Q_EMIT gate.opened();
    processEvents();
    EXPECT_EQ(recorder.states.size(), 1u);
    EXPECT_TRUE(CrashReporter::instance().reports().empty());
}

#include "app_initialization_cubit_test.moc"
