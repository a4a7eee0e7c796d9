#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QtQml/qqmlregistration.h>

// The back-test holder's only state (initial).
struct BacktestStateV2 {
    Q_GADGET
    QML_VALUE_TYPE(backtestStateV2)
    Q_PROPERTY(bool isInitial READ isInitial)

public:
    enum class Kind { Initial };
    Kind kind = Kind::Initial;

    bool isInitial() const { return kind == Kind::Initial; }

    friend bool operator==(const BacktestStateV2 &, const BacktestStateV2 &) = default;
};

// App-wide holder of back-test results; it keeps its initial state and has no operations.
class BacktestCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BacktestStateV2 state READ state NOTIFY stateChanged)

public:
    explicit BacktestCubit(QObject *parent = nullptr)
        : StateHolder(parent)
    {
    }

    const BacktestStateV2 &state() const { return m_state.get(); }

private:
    StateCell<BacktestStateV2> m_state { *this };
};
