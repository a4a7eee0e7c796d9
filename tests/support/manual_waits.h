#pragma once

#include "wait_gate.h"

#include <QCoro/QCoroTask>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Waits that end only when the test says so: the code under test asks for a wait and stays there
// until release() ends the oldest open one. What was asked for is recorded.
//
//     ManualWaits waits;
//     ContainerCubit cubit(waits.sleeper());
//     cubit.initialize(&view);
//     waits.release();                // the 0 ms wait ends (on the next event)
class ManualWaits
{
public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    Sleeper sleeper()
    {
        return [this](std::chrono::milliseconds wait) {
            m_requested.push_back(wait);
            auto gate = std::make_shared<WaitGate>();
            m_open.push_back(gate);
            return WaitGate::wait(gate);
        };
    }

    // The waits asked for so far, in order.
    const std::vector<std::chrono::milliseconds> &requested() const { return m_requested; }
    bool hasOpenWait() const { return !m_open.empty(); }

    // Ends the oldest open wait; its code goes on once the event loop runs.
    void release()
    {
        if (m_open.empty())
            return;
        QTimer::singleShot(0, [gate = m_open.front()] { gate->open(); });
        m_open.pop_front();
    }

private:
    std::vector<std::chrono::milliseconds> m_requested;
    std::deque<std::shared_ptr<WaitGate>> m_open;
};
