#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

// Base of every state holder: the change signal that QML binds to, the open/closed life cycle, and the
// launcher that hands an asynchronous result back only while the holder can still use it. The owner (a
// screen, or the root view for app-wide holders) closes it; a screen's holder is closed when the screen
// goes. A leaf keeps its typed state in a StateCell and re-declares
// `Q_PROPERTY(XState state READ state NOTIFY stateChanged)`.
class StateHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the state holders")
    Q_PROPERTY(bool isClosed READ isClosed NOTIFY closedChanged)
    // Launched work is still running (also work whose result will be dropped).
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY busyChanged)

public:
    explicit StateHolder(QObject *parent = nullptr);

    bool isClosed() const { return m_closed; }
    bool isBusy() const { return m_running > 0; }
    // Stops the holder for good: timers, subscriptions and owned transfers end in onClose; later states
    // and results are dropped.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void stateChanged();
    void closedChanged();
    void busyChanged();

protected:
    // One kind of request of a holder: starting a request of a kind makes the earlier ones of that kind
    // stale, so only the latest result is delivered.
    class Request
    {
    private:
        friend class StateHolder;
        quint64 m_generation = 0;
    };

    // Runs `task` and hands its value to `onDone`, or its failure to `onFailed`, on the UI thread, but
    // only while this holder is alive and open and `request` was not launched again meanwhile. The
    // callbacks may use `this`; the task itself must not (a service it runs keeps no state of the
    // holder's after a resume).
    template <typename T, typename OnDone, typename OnFailed>
    void launch(Request &request, QCoro::Task<T> task, OnDone onDone, OnFailed onFailed)
    {
        const quint64 generation = ++request.m_generation;
        setRunning(m_running + 1);
        deliver(
            QPointer<StateHolder>(this), &request, generation, std::move(task), std::move(onDone), std::move(onFailed));
    }
    // As above; a failure goes to the crash reports.
    template <typename T, typename OnDone> void launch(Request &request, QCoro::Task<T> task, OnDone onDone)
    {
        launch(request, std::move(task), std::move(onDone), &StateHolder::reportFailure);
    }

    // As launch, for work of which every result counts (replies to separate sends): no later launch
    // makes it stale.
    template <typename T, typename OnDone, typename OnFailed>
    void launchEach(QCoro::Task<T> task, OnDone onDone, OnFailed onFailed)
    {
        setRunning(m_running + 1);
        deliver(QPointer<StateHolder>(this), nullptr, 0, std::move(task), std::move(onDone), std::move(onFailed));
    }

    // `callback` made safe to hand to work that may outlive the holder (a progress report, a signal of
    // another object): it runs only while this holder is alive and open.
    template <typename Callback> auto whileOpen(Callback callback)
    {
        return [holder = QPointer<StateHolder>(this), callback = std::move(callback)](auto &&...arguments) {
            if (holder && !holder->isClosed())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    virtual void onClose() { }

    static void reportFailure(std::exception_ptr error);

private:
    template <typename T, typename OnDone, typename OnFailed>
    static QCoro::Task<void> deliver(QPointer<StateHolder> holder,
        Request *request,
        quint64 generation,
        QCoro::Task<T> task,
        OnDone onDone,
        OnFailed onFailed)
    {
        std::exception_ptr failure;
        [[maybe_unused]] std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value {};
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(task);
            else
                value.emplace(co_await std::move(task));
        } catch (...) {
            failure = std::current_exception();
        }
        // `request` (null for launchEach) lives in the holder, so it is read only once the holder is known
        // to be alive.
        if (!holder)
            co_return;
        if (!holder->isClosed() && (!request || request->m_generation == generation)) {
            try {
                if (failure)
                    onFailed(failure);
                else if constexpr (std::is_void_v<T>)
                    onDone();
                else
                    onDone(std::move(*value));
            } catch (...) {
                reportFailure(std::current_exception());
            }
        }
        if (holder)
            holder->setRunning(holder->m_running - 1);
    }

    void setRunning(int running);

    bool m_closed = false;
    int m_running = 0;
};
