#pragma once

#include "await_task.h"
#include "wait_gate.h"

#include <QCoro/QCoroTask>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Waits on a clock that moves only when the test says so: advance(d) lets d pass, and every wait that
// falls due meanwhile ends in the order of its due time (equal times in the order asked), the code after
// it running on before the next. A wait that is no longer awaited ends harmlessly.
//
//     VirtualTimers timers;
//     ChatScreenCubit cubit(timers.sleeper());
//     cubit.sendMessage("Hi");
//     timers.advance(999ms);          // not typing yet
//     timers.advance(1ms);            // the 1 s wait ends
class VirtualTimers
{
public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    Sleeper sleeper()
    {
        return [this](std::chrono::milliseconds wait) {
            auto gate = std::make_shared<WaitGate>();
            m_open.push_back({ m_now + wait, m_asked++, gate });
            return WaitGate::wait(gate);
        };
    }

    std::chrono::milliseconds now() const { return m_now; }
    bool hasOpenWait() const { return !m_open.empty(); }

    void advance(std::chrono::milliseconds duration)
    {
        const auto target = m_now + duration;
        for (;;) {
            processEvents();
            const auto next = std::min_element(m_open.begin(), m_open.end(), [](const auto &a, const auto &b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
            if (next == m_open.end() || next->due > target)
                break;
            const DueWait due = *next;
            m_open.erase(next);
            m_now = due.due;
            due.gate->open();
        }
        m_now = target;
        processEvents();
    }

private:
    struct DueWait {
        std::chrono::milliseconds due;
        quint64 order;
        std::shared_ptr<WaitGate> gate;
    };

    std::chrono::milliseconds m_now { 0 };
    quint64 m_asked = 0;
    std::vector<DueWait> m_open;
};
