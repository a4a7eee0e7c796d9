/*
 * Runs start-up as a chain of four awaited steps and publishes where it stands. initialize
 * publishes a progress state and starts a stage through launch on the single m_stage request. That
 * stage's success callback publishes the next progress and starts the following stage, ending with
 * the completed state. Any failure that reaches launch goes to _fail. Firebase and analytics
 * errors are logged and captured inside their wrappers, so only the environment and time-zone
 * steps can end start-up in the error state.
 */
#include "app/features/core/blocs/app_initialization_cubit.h"

#include "app/core/errors.h"
#include "app/core/firebase_settings.h"
#include "app/utils/environment.h"
#include "app/utils/firebase_core.h"
#include "app/utils/time_zone_database.h"

AppInitializationCubit::Stages AppInitializationCubit::defaultStages()
{
    return {
        [] { return Environment::instance().init(); },
        [] { return FirebaseCore::instance().initializeApp(AppSettings::firebaseOptions()); },
        [] { return Environment::instance().initAnalytics(); },
        [] { return TimeZoneDatabase::instance().load(); },
    };
}

AppInitializationCubit::AppInitializationCubit(QObject *parent)
    : AppInitializationCubit(defaultStages(), parent)
{
}

AppInitializationCubit::AppInitializationCubit(Stages stages, QObject *parent)
    : StateHolder(parent)
    , m_stages(std::move(stages))
{
}

void AppInitializationCubit::initialize()
{
    // The guard is set before any stage starts and is never cleared, so a call after a failure
    // does not retry.
    if (m_started)
        return;
    m_started = true;
    m_state.publish(AppInitializationState::inProgress(QStringLiteral("Initializing environment"), 0.1));
    _runStage(m_stages.environment(), [this] {
        m_state.publish(AppInitializationState::inProgress(QStringLiteral("Initializing Firebase"), 0.4));
        // Each stage starts only from the previous one's success callback, which keeps the order
        // and keeps the progress values 0.1, 0.4 and 0.7 rising.
        _runStage(_initializeFirebase(m_stages.firebase), [this] {
            m_state.publish(AppInitializationState::inProgress(QStringLiteral("Initializing libraries"), 0.7));
            _runStage(_initializeOtherLibraries(m_stages.analytics, m_stages.timeZones),
                [this] { m_state.publish(AppInitializationState::completed()); });
        });
    });
}

void AppInitializationCubit::_runStage(QCoro::Task<void> stage, std::function<void()> next)
{
    launch(m_stage, std::move(stage), std::move(next), [this](std::exception_ptr error) { _fail(error); });
}

void AppInitializationCubit::_fail(std::exception_ptr error)
{
    // Reports the failure first, then publishes an error state whose message is the fixed prefix
    // plus the error's text.
    reportFailure(error);
    m_state.publish(AppInitializationState::failed(
        QStringLiteral("Failed to initialize app: ") + QString::fromStdString(errorText(error)), error));
}

QCoro::Task<void> AppInitializationCubit::_initializeFirebase(Step firebase)
{
    // A default app that exists already is no reason to stop.
    try {
        co_await firebase();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Environment::instance().appLog().e(
            QStringLiteral("Firebase initialization error (might be already initialized): ")
            + QString::fromStdString(errorText(error)));
        Environment::instance().captureException(error);
    }
}

QCoro::Task<void> AppInitializationCubit::_initializeOtherLibraries(Step analytics, Step timeZones)
{
    // Both run side by side; the stage ends when both have ended.
    auto analyticsDone = _initializeMixpanel(std::move(analytics));
    auto timeZonesDone = timeZones();
    co_await std::move(analyticsDone);
    // A time-zone failure surfaces here, after analytics has finished, and carries the task on to
    // _fail.
    co_await std::move(timeZonesDone);
}

QCoro::Task<void> AppInitializationCubit::_initializeMixpanel(Step analytics)
{
    try {
        co_await analytics();
        Environment::instance().appLog().i(QStringLiteral("Mixpanel initialization completed"));
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Environment::instance().appLog().e(
            QStringLiteral("Mixpanel init error: ") + QString::fromStdString(errorText(error)));
        Environment::instance().captureException(error);
    }
}
