#pragma once

#include "app/blocs/state_holder.h"

#include <utility>

// A holder's typed state. It publishes (the owner's stateChanged) only a state that differs from the
// last one published, and nothing once the owner is closed. State is a Q_GADGET whose defaulted
// operator== lists the fields that count.
template <typename State> class StateCell
{
public:
    explicit StateCell(StateHolder &owner, State initial = State {})
        : m_owner(owner)
        , m_state(std::move(initial))
    {
    }
    StateCell(const StateCell &) = delete;
    StateCell &operator=(const StateCell &) = delete;

    const State &get() const { return m_state; }

    // False when nothing was published: the owner is closed, or `next` equals the last published state
    // (the first state published always goes out).
    bool publish(State next)
    {
        if (m_owner.isClosed() || (m_published && next == m_state))
            return false;
        m_state = std::move(next);
        m_published = true;
        Q_EMIT m_owner.stateChanged();
        return true;
    }

private:
    StateHolder &m_owner;
    State m_state;
    bool m_published = false;
};
