/*
 * Implements the holder's close-once life cycle, the reporting of failures to the environment's
 * exception capture, and the busy flag.
 */
#include "app/blocs/state_holder.h"

#include "app/utils/environment.h"

StateHolder::StateHolder(QObject *parent)
    : QObject(parent)
{
}

void StateHolder::close()
{
    if (m_closed)
        return;
    m_closed = true;
    // isClosed is already true here, so a state published from onClose is dropped.
    onClose();
    Q_EMIT closedChanged();
}

void StateHolder::reportFailure(std::exception_ptr error)
{
    Environment::instance().captureException(error);
}

void StateHolder::setRunning(int running)
{
    const bool wasBusy = isBusy();
    m_running = running;
    // busyChanged fires only when the count crosses zero, as in 0 to 1 or 1 to 0.
    if (wasBusy != isBusy())
        Q_EMIT busyChanged();
}
