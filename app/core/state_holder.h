#pragma once

#include "app/core/errors.h"

#include <QObject>
#include <utility>

// Non-template base of every state holder: it owns the change signal that QML binds to, and the
// open/closed life cycle. The owner (a screen, or the root view for app-wide holders) closes it.
class StateHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isClosed READ isClosed NOTIFY closedChanged)

public:
    explicit StateHolder(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    bool isClosed() const { return m_closed; }
    // Stops the holder for good: timers and subscriptions end in onClose; later publishing fails.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void stateChanged();
    void closedChanged();

protected:
    virtual void onClose() { }
    // Throws StateError when the holder was closed.
    void ensureOpen() const;

private:
    bool m_closed = false;
};

// Typed state storage. A leaf re-declares `Q_PROPERTY(XState state READ state NOTIFY stateChanged)` with
// XState a Q_GADGET whose defaulted operator== lists the fields that count.
template <typename State> class Cubit : public StateHolder
{
public:
    const State &state() const { return m_state; }

protected:
    explicit Cubit(State initial = State {}, QObject *parent = nullptr)
        : StateHolder(parent)
        , m_state(std::move(initial))
    {
    }

    // Publishes `next` unless it equals the last published state. Publishing on a closed holder is a
    // programming error and throws StateError.
    void emitState(State next)
    {
        ensureOpen();
        if (m_emitted && next == m_state)
            return;
        m_state = std::move(next);
        m_emitted = true;
        Q_EMIT stateChanged();
    }

private:
    State m_state;
    bool m_emitted = false;
};

// A holder whose work may finish after its screen has gone: safeEmit drops states once it is closed.
template <typename State> class SafeCubit : public Cubit<State>
{
protected:
    using Cubit<State>::Cubit;

    void safeEmit(State next)
    {
        if (this->isClosed())
            return;
        this->emitState(std::move(next));
    }
};
