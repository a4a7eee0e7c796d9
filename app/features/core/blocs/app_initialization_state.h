/*
 * Value type for start-up progress, with four kinds built by the factories. Only the in-progress
 * state carries a progress figure, and only the error state carries an exception.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>

// Where start-up stands. A state in progress compares by its message and progress; the others by
// their kind alone.
struct AppInitializationState {
    Q_GADGET
    QML_VALUE_TYPE(appInitializationState)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isInProgress READ isInProgress)
    Q_PROPERTY(bool isCompleted READ isCompleted)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(double progress MEMBER progress)

public:
    enum class Kind { Initial, InProgress, Completed, Error };

    Kind kind = Kind::Initial;
    QString message;
    double progress = 0;
    std::exception_ptr error;

    static AppInitializationState inProgress(QString message, double progress)
    {
        return { Kind::InProgress, std::move(message), progress, {} };
    }
    // A completed state has an empty message and progress 0.
    static AppInitializationState completed() { return { Kind::Completed, {}, 0, {} }; }
    static AppInitializationState failed(QString message, std::exception_ptr error)
    {
        return { Kind::Error, std::move(message), 0, std::move(error) };
    }

    bool isInitial() const { return kind == Kind::Initial; }
    bool isInProgress() const { return kind == Kind::InProgress; }
    bool isCompleted() const { return kind == Kind::Completed; }
    bool isError() const { return kind == Kind::Error; }

    // Error states compare equal whatever their message or exception, and so do two completed
    // ones. inProgress("Initializing Firebase", 0.4) equals a copy of itself but not the same
    // message at 0.7.
    friend bool operator==(const AppInitializationState &a, const AppInitializationState &b)
    {
        if (a.kind != b.kind)
            return false;
        return a.kind != Kind::InProgress || (a.message == b.message && a.progress == b.progress);
    }
};
