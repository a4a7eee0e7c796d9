#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

// Where replies are read: the pool of threads that decodes and reads every answer of a server, so that
// the calling (UI) thread only waits, however large or broken the answer.
namespace ReplyReading
{

// The pool, of the app's own: a reply never waits behind the strategy search's jobs on the global pool,
// and few threads keep the allocator's arenas few. It lives for the process; the application waits for its
// jobs when it ends.
QThreadPool &pool();

// What a job hands back: its result, or its failure, which take() throws again on the calling thread.
template <typename T> class Outcome
{
public:
    explicit Outcome(T result)
        : m_value(std::move(result))
    {
    }
    explicit Outcome(std::exception_ptr failure)
        : m_value(std::move(failure))
    {
    }

    T take() &&
    {
        if (auto *failure = std::get_if<std::exception_ptr>(&m_value))
            std::rethrow_exception(*failure);
        return std::move(std::get<T>(m_value));
    }

private:
    std::variant<T, std::exception_ptr> m_value;
};

// Runs `read` (which owns all it reads) on the pool and returns its result, or throws its failure, here.
template <typename Read, typename T = std::decay_t<std::invoke_result_t<Read &>>> QCoro::Task<T> run(Read read)
{
    // Made apart from the co_await: GCC 12 mishandles a capturing lambda inside an awaited expression. The
    // outcome is shared: awaiting a future copies its result, which for tens of thousands of records took
    // a large part of a second here.
    auto job = [read = std::move(read)]() mutable {
        try {
            return std::make_shared<Outcome<T>>(read());
        } catch (...) {
            return std::make_shared<Outcome<T>>(std::current_exception());
        }
    };
    QFuture<std::shared_ptr<Outcome<T>>> finished = QtConcurrent::run(&pool(), std::move(job));
    const std::shared_ptr<Outcome<T>> outcome = co_await finished;
    co_return std::move(*outcome).take();
}

// Lets go of `shared` on the pool: when this was its last owner, a large value (an option chain of tens of
// thousands of options) is freed there rather than on the calling thread.
template <typename T> void releaseOnPool(std::shared_ptr<T> shared)
{
    if (shared && shared.use_count() == 1)
        pool().start([last = std::move(shared)]() mutable { last.reset(); });
}

} // namespace ReplyReading
