#pragma once

#include "app/core/state_holder.h"
#include "app/features/core/blocs/app_initialization_state.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>
#include <functional>

// Runs the app's start-up stages one after the other: the environment, Firebase, then the remaining
// libraries. The root view shows the splash screen until it completes.
class AppInitializationCubit : public SafeCubit<AppInitializationState>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppInitializationState state READ state NOTIFY stateChanged)

public:
    using Step = std::function<QCoro::Task<void>()>;
    // What each stage initialises; tests give stages that fail.
    struct Stages {
        Step environment;
        Step firebase;
        Step analytics;
        Step timeZones;
    };
    static Stages defaultStages();

    explicit AppInitializationCubit(QObject *parent = nullptr);
    explicit AppInitializationCubit(Stages stages, QObject *parent = nullptr);

    // Starts start-up; its progress and outcome arrive as states. Runs once: later calls do nothing.
    Q_INVOKABLE void initialize();

private:
    QCoro::Task<void> _run();
    QCoro::Task<void> _initializeEnvironment();
    QCoro::Task<void> _initializeFirebase();
    QCoro::Task<void> _initializeOtherLibraries();
    QCoro::Task<void> _initializeMixpanel();

    Stages m_stages;
    bool m_started = false;
};
