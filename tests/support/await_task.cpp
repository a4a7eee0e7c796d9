/*
 * Drives the Qt event loop for test waits, either for a fixed span or until a condition holds,
 * polling it every 5 ms until the limit passes.
 */
#include "await_task.h"

#include "app/blocs/state_holder.h"

#include <QElapsedTimer>

void processEvents(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

void awaitCondition(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is checked first, so one that already holds returns without running any
    // events.
    while (!condition()) {
        if (clock.elapsed() > timeout.count())
            throw TaskTimeout();
        processEvents(std::chrono::milliseconds(5));
    }
}

void awaitIdle(const StateHolder &holder, std::chrono::milliseconds timeout)
{
    awaitCondition([&holder] { return !holder.isBusy(); }, timeout);
}
