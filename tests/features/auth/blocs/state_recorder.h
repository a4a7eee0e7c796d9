/*
 * Records each state a holder publishes: a connection to the holder's stateChanged appends a copy
 * of its current state, in the order the signals arrive.
 */
#pragma once

#include "app/blocs/state_holder.h"

#include <QObject>
#include <vector>

// Every state that a holder publishes, in order.
template <typename Holder, typename State = std::decay_t<decltype(std::declval<Holder>().state())>> class StateRecorder
{
public:
    explicit StateRecorder(Holder &holder)
    {
        QObject::connect(
            &holder, &StateHolder::stateChanged, &m_context, [this, &holder] { m_states.push_back(holder.state()); });
    }

    const std::vector<State> &states() const { return m_states; }
    void clear() { m_states.clear(); }

private:
    // Context of the connection, so the connection is dropped when the recorder goes away.
    QObject m_context;
    std::vector<State> m_states;
};
