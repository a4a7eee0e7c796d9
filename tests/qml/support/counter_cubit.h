#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The smallest state holder with the shape every screen copies: a gadget state with value equality,
// a leaf that re-exposes it typed, and invokable actions that publish new states.
struct CounterState {
    Q_GADGET
    QML_VALUE_TYPE(counterState)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString label MEMBER label)

public:
    int count = 0;
    QString label = QStringLiteral("Pressed 0 times");

    friend bool operator==(const CounterState &, const CounterState &) = default;
};

class CounterCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CounterState state READ state NOTIFY stateChanged)

public:
    explicit CounterCubit(QObject *parent = nullptr)
        : StateHolder(parent)
    {
    }

    const CounterState &state() const { return m_state.get(); }

    Q_INVOKABLE void increment();
    Q_INVOKABLE void reset();

private:
    StateCell<CounterState> m_state { *this };
};
