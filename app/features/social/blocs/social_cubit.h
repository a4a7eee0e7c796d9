#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QtQml/qqmlregistration.h>

// The social feed's data; so far only the initial state.
struct SocialStateV2 {
    Q_GADGET
    QML_VALUE_TYPE(socialStateV2)
    Q_PROPERTY(bool isInitial READ isInitial)

public:
    enum class Kind { Initial };
    Kind kind = Kind::Initial;

    bool isInitial() const { return kind == Kind::Initial; }

    friend bool operator==(const SocialStateV2 &, const SocialStateV2 &) = default;
};

// App-wide holder of the social feed. Its social service and operations join it with the feed screens.
class SocialCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SocialStateV2 state READ state NOTIFY stateChanged)

public:
    explicit SocialCubit(QObject *parent = nullptr)
        : StateHolder(parent)
    {
    }

    const SocialStateV2 &state() const { return m_state.get(); }

private:
    StateCell<SocialStateV2> m_state { *this };
};
