#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QtQml/qqmlregistration.h>

// The correlation holder's only state (initial).
struct CorrelationStateV2 {
    Q_GADGET
    QML_VALUE_TYPE(correlationStateV2)
    Q_PROPERTY(bool isInitial READ isInitial)

public:
    enum class Kind { Initial };
    Kind kind = Kind::Initial;

    bool isInitial() const { return kind == Kind::Initial; }

    friend bool operator==(const CorrelationStateV2 &, const CorrelationStateV2 &) = default;
};

// App-wide holder of the similar-chart search; it keeps its initial state and has no operations.
class CorrelationCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CorrelationStateV2 state READ state NOTIFY stateChanged)

public:
    explicit CorrelationCubit(QObject *parent = nullptr)
        : StateHolder(parent)
    {
    }

    const CorrelationStateV2 &state() const { return m_state.get(); }

private:
    StateCell<CorrelationStateV2> m_state { *this };
};
