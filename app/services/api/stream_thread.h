#pragma once

#include "app/services/api/reply_reading.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPromise>

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

// The thread on which streamed replies are received: an exchange reads its connection on the thread that
// runs it, and a long stream received on the UI thread held it for hundreds of milliseconds at a time with
// nothing but its pieces. The thread lives for the process.
namespace StreamThread
{

// The thread's anchor: work queued to it runs on the thread.
QObject &anchor();

namespace Detail
{
template <typename T, typename Exchange>
QCoro::Task<void> settle(Exchange exchange, std::shared_ptr<QPromise<ReplyReading::Outcome<T>>> promise)
{
    try {
        T result = co_await exchange();
        promise->addResult(ReplyReading::Outcome<T>(std::move(result)));
    } catch (...) {
        promise->addResult(ReplyReading::Outcome<T>(std::current_exception()));
    }
    promise->finish();
}
} // namespace Detail

// Starts the exchange (a function that owns all it uses and returns a task) on the thread and returns its
// result, or throws its failure, here. Once started it runs to its end, awaited or not.
template <typename Exchange, typename T = typename std::invoke_result_t<Exchange &>::value_type>
QCoro::Task<T> run(Exchange exchange)
{
    auto promise = std::make_shared<QPromise<ReplyReading::Outcome<T>>>();
    QFuture<ReplyReading::Outcome<T>> finished = promise->future();
    promise->start();
    auto start = [exchange = std::move(exchange), promise]() mutable {
        Detail::settle<T>(std::move(exchange), std::move(promise));
    };
    QMetaObject::invokeMethod(&anchor(), std::move(start), Qt::QueuedConnection);
    auto outcome = co_await finished;
    co_return std::move(outcome).take();
}

} // namespace StreamThread
