#pragma once

#include <QCoro/QCoroTask>
#include <coroutine>
#include <memory>
#include <utility>

// One wait that a test ends: `wait` suspends its caller until `open` (at once when already open).
class WaitGate
{
public:
    static QCoro::Task<void> wait(std::shared_ptr<WaitGate> gate) { co_await Awaiter(std::move(gate)); }

    // Ends the wait; the waiting code runs on inside this call.
    void open()
    {
        m_open = true;
        if (const auto waiter = std::exchange(m_waiter, nullptr))
            waiter.resume();
    }

private:
    // Awaiting a QTimer's timeout signal handed QCoro its private argument as a null reference; this
    // awaiter needs no signal. Not an aggregate on purpose: GCC 12 destroys an aggregate temporary of a
    // co_await expression once more than it made it (here the gate's shared pointer, which freed the gate
    // under the waiting code).
    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<WaitGate> gate)
            : m_gate(std::move(gate))
        {
        }

        bool await_ready() const noexcept { return m_gate->m_open; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { m_gate->m_waiter = handle; }
        void await_resume() const noexcept { }

    private:
        std::shared_ptr<WaitGate> m_gate;
    };

    std::coroutine_handle<> m_waiter;
    bool m_open = false;
};
