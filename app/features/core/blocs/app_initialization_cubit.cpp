#include "app/features/core/blocs/app_initialization_cubit.h"

#include "app/core/errors.h"
#include "app/core/firebase_settings.h"
#include "app/utils/environment.h"
#include "app/utils/firebase_core.h"
#include "app/utils/time_zone_database.h"

#include <QPointer>

namespace
{
QString textOf(std::exception_ptr error)
{
    return QString::fromStdString(errorText(error));
}
} // namespace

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
    : SafeCubit(AppInitializationState {}, parent)
    , m_stages(std::move(stages))
{
}

void AppInitializationCubit::initialize()
{
    if (m_started)
        return;
    m_started = true;
    _run(); // not awaited: its states report how it goes
}

QCoro::Task<void> AppInitializationCubit::_run()
{
    QPointer self(this);
    try {
        safeEmit(AppInitializationState::inProgress(QStringLiteral("Initializing environment"), 0.1));
        co_await _initializeEnvironment();
        if (!self)
            co_return;
        safeEmit(AppInitializationState::inProgress(QStringLiteral("Initializing Firebase"), 0.4));
        co_await _initializeFirebase();
        if (!self)
            co_return;
        safeEmit(AppInitializationState::inProgress(QStringLiteral("Initializing libraries"), 0.7));
        co_await _initializeOtherLibraries();
        if (!self)
            co_return;
        safeEmit(AppInitializationState::completed());
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Environment::instance().captureException(error);
        if (self)
            safeEmit(
                AppInitializationState::failed(QStringLiteral("Failed to initialize app: ") + textOf(error), error));
    }
}

QCoro::Task<void> AppInitializationCubit::_initializeEnvironment()
{
    co_await m_stages.environment();
}

QCoro::Task<void> AppInitializationCubit::_initializeFirebase()
{
    // A default app that exists already is no reason to stop.
    try {
        co_await m_stages.firebase();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Environment::instance().appLog().e(
            QStringLiteral("Firebase initialization error (might be already initialized): ") + textOf(error));
        Environment::instance().captureException(error);
    }
}

QCoro::Task<void> AppInitializationCubit::_initializeOtherLibraries()
{
    // Both run side by side; the stage ends when both have ended.
    auto analytics = _initializeMixpanel();
    auto timeZones = m_stages.timeZones();
    co_await std::move(analytics);
    co_await std::move(timeZones);
}

QCoro::Task<void> AppInitializationCubit::_initializeMixpanel()
{
    try {
        co_await m_stages.analytics();
        Environment::instance().appLog().i(QStringLiteral("Mixpanel initialization completed"));
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Environment::instance().appLog().e(QStringLiteral("Mixpanel init error: ") + textOf(error));
        Environment::instance().captureException(error);
    }
}
