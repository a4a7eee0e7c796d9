#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/core/blocs/app_initialization_state.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>
#include <functional>

// Runs the app's start-up stages one after the other: the environment, Firebase, then the remaining
// libraries. The root view shows the splash screen until it completes.
class AppInitializationCubit : public StateHolder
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

    const AppInitializationState &state() const { return m_state.get(); }

    // Starts start-up; its progress and outcome arrive as states. Runs once: later calls do nothing.
    Q_INVOKABLE void initialize();

private:
    // Each stage runs on without the holder; it is told the outcome while open.
    void _runStage(QCoro::Task<void> stage, std::function<void()> next);
    void _fail(std::exception_ptr error);
    static QCoro::Task<void> _initializeFirebase(Step firebase);
    static QCoro::Task<void> _initializeOtherLibraries(Step analytics, Step timeZones);
    static QCoro::Task<void> _initializeMixpanel(Step analytics);

    StateCell<AppInitializationState> m_state { *this };
    Stages m_stages;
    bool m_started = false;
    Request m_stage;
};
