#pragma once

#include <QCoro/QCoroTask>
#include <QTimer>
#include <chrono>
#include <coroutine>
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
            auto gate = std::make_shared<Gate>();
            m_open.push_back(gate);
            return waitFor(gate);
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
        QTimer::singleShot(0, [gate = m_open.front()] {
            gate->released = true;
            if (const auto waiter = std::exchange(gate->waiter, nullptr))
                waiter.resume();
        });
        m_open.pop_front();
    }

private:
    // One wait: the coroutine suspended on it, if any.
    struct Gate {
        std::coroutine_handle<> waiter;
        bool released = false;
    };
    // Awaiting a QTimer's timeout signal handed QCoro its private argument as a null reference; this
    // awaiter needs no signal. Not an aggregate on purpose: GCC 12 destroys an aggregate temporary of a
    // co_await expression once more than it made it (here the gate's shared pointer, which freed the gate
    // under the waiting code).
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

    std::vector<std::chrono::milliseconds> m_requested;
    std::deque<std::shared_ptr<Gate>> m_open;
};
