#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// How long the waits below let the awaited work run before it counts as hung. The limit only turns a
// hang into a failure: on a machine whose processors are all busy, a Debug build's work takes several
// times as long as on a quiet one, so the limit leaves room for that many times over.
inline constexpr std::chrono::milliseconds waitLimit = std::chrono::minutes(2);

// Runs the event loop until a task finishes and returns its result or rethrows its exception. A task
// that does not finish in time fails with TaskTimeout instead of hanging the test program.
class TaskTimeout : public std::runtime_error
{
public:
    TaskTimeout()
        : std::runtime_error("task did not finish in time")
    {
    }
};

namespace detail
{
template <typename T> struct TaskOutcome {
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value {};
    QEventLoop *loop = nullptr;
};

template <typename T> QCoro::Task<void> captureOutcome(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            outcome->value.emplace(co_await std::move(task));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    if (outcome->loop)
        outcome->loop->quit();
}
} // namespace detail

template <typename T> T awaitTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = waitLimit)
{
    auto outcome = std::make_shared<detail::TaskOutcome<T>>();
    QEventLoop loop;
    outcome->loop = &loop;
    auto runner = detail::captureOutcome(std::move(task), outcome);
    if (!outcome->done) {
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    outcome->loop = nullptr;
    if (!outcome->done)
        throw TaskTimeout();
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome->value);
}

// Lets queued events and zero-length timers run.
void processEvents(std::chrono::milliseconds duration = std::chrono::milliseconds(0));

class StateHolder;

// Runs the event loop until `condition` holds; fails with TaskTimeout when it does not in time.
void awaitCondition(const std::function<bool()> &condition, std::chrono::milliseconds timeout = waitLimit);
// Runs the event loop until everything that `holder` launched has ended (its results delivered or
// dropped); fails with TaskTimeout when something is still running after `timeout`.
void awaitIdle(const StateHolder &holder, std::chrono::milliseconds timeout = waitLimit);
