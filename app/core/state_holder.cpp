/*
 * Closes a holder only once, running onClose before closedChanged, and refuses publishing after
 * close.
 */
#include "app/core/state_holder.h"

void StateHolder::close()
{
    if (m_closed)
        return;
    m_closed = true;
    onClose();
    Q_EMIT closedChanged();
}

void StateHolder::ensureOpen() const
{
    if (m_closed)
        throw StateError("Cannot emit new states after calling close");
}
