#pragma once

#include "await_task.h"

#include <QCoro/QCoroTask>
#include <algorithm>
#include <chrono>
#include <coroutine>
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
            auto gate = std::make_shared<Gate>();
            gate->due = m_now + wait;
            gate->order = m_asked++;
            m_open.push_back(gate);
            return waitFor(gate);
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
                return a->due != b->due ? a->due < b->due : a->order < b->order;
            });
            if (next == m_open.end() || (*next)->due > target)
                break;
            const std::shared_ptr<Gate> gate = *next;
            m_open.erase(next);
            m_now = gate->due;
            gate->released = true;
            if (const auto waiter = std::exchange(gate->waiter, nullptr))
                waiter.resume();
        }
        m_now = target;
        processEvents();
    }

private:
    struct Gate {
        std::chrono::milliseconds due { 0 };
        quint64 order = 0;
        std::coroutine_handle<> waiter;
        bool released = false;
    };
    // Not an aggregate on purpose (see ManualWaits::GateAwaiter).
    class GateAwaiter
    {
    public:
        explicit GateAwaiter(std::shared_ptr<Gate> gate)
            : m_gate(std::move(gate))
        {
        }

        bool await_ready() const noexcept { return m_gate->released; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { m_gate->waiter = handle; }
        void await_resume() const noexcept { }

    private:
        std::shared_ptr<Gate> m_gate;
    };

    static QCoro::Task<void> waitFor(std::shared_ptr<Gate> gate) { co_await GateAwaiter(std::move(gate)); }

    std::chrono::milliseconds m_now { 0 };
    quint64 m_asked = 0;
    std::vector<std::shared_ptr<Gate>> m_open;
};
