#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QtQml/qqmlregistration.h>

// The side drawer's only state (initial).
struct SideDrawerState {
    Q_GADGET
    QML_VALUE_TYPE(sideDrawerState)
    Q_PROPERTY(bool isInitial READ isInitial)

public:
    enum class Kind { Initial };
    Kind kind = Kind::Initial;

    bool isInitial() const { return kind == Kind::Initial; }

    friend bool operator==(const SideDrawerState &, const SideDrawerState &) = default;
};

// The side drawer's holder; the drawer follows its own arguments, so it keeps its initial state.
class SideDrawerCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SideDrawerState state READ state NOTIFY stateChanged)

public:
    explicit SideDrawerCubit(QObject *parent = nullptr)
        : StateHolder(parent)
    {
    }

    const SideDrawerState &state() const { return m_state.get(); }

private:
    StateCell<SideDrawerState> m_state { *this };
};
