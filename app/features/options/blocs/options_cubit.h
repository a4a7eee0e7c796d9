#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QtQml/qqmlregistration.h>

// The options screen's data; so far only the initial state.
struct OptionsStateV2 {
    Q_GADGET
    QML_VALUE_TYPE(optionsStateV2)
    Q_PROPERTY(bool isInitial READ isInitial)

public:
    enum class Kind { Initial };
    Kind kind = Kind::Initial;

    bool isInitial() const { return kind == Kind::Initial; }

    friend bool operator==(const OptionsStateV2 &, const OptionsStateV2 &) = default;
};

// App-wide holder of the options tab's data. Its user and market services and operations join it with the
// options screens.
class OptionsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OptionsStateV2 state READ state NOTIFY stateChanged)

public:
    explicit OptionsCubit(QObject *parent = nullptr)
        : StateHolder(parent)
    {
    }

    const OptionsStateV2 &state() const { return m_state.get(); }

private:
    StateCell<OptionsStateV2> m_state { *this };
};
