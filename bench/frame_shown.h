#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>

#include <atomic>
#include <functional>
#include <optional>

// When a window first shows what a condition asks for: the condition is checked on the UI thread just
// before each frame is synchronised with the render thread (afterAnimating), and the time is taken when
// the frame synchronised after it held has been swapped. Times are nanoseconds of `clock`.
class FrameShown
{
public:
    FrameShown(QQuickWindow &window, const QElapsedTimer &clock, std::function<bool()> condition)
        : m_clock(clock)
        , m_condition(std::move(condition))
    {
        m_connections[0] = QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [this] {
            if (!m_met && m_condition())
                m_met = true;
        });
        m_connections[1] = QObject::connect(
            &window,
            &QQuickWindow::afterSynchronizing,
            &window,
            [this] {
                if (m_met)
                    m_synced.store(true);
            },
            Qt::DirectConnection);
        m_connections[2] = QObject::connect(
            &window,
            &QQuickWindow::frameSwapped,
            &window,
            [this] {
                if (m_synced.load() && m_shownNs.load() < 0)
                    m_shownNs.store(m_clock.nsecsElapsed());
            },
            Qt::DirectConnection);
    }
    ~FrameShown()
    {
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
    }
    FrameShown(const FrameShown &) = delete;
    FrameShown &operator=(const FrameShown &) = delete;

    // Milliseconds of the clock when the frame was swapped; none before.
    std::optional<double> shownMs() const
    {
        const qint64 ns = m_shownNs.load();
        return ns < 0 ? std::nullopt : std::optional<double>(double(ns) / 1e6);
    }

private:
    const QElapsedTimer &m_clock;
    std::function<bool()> m_condition;
    bool m_met = false; // UI thread only
    std::atomic<bool> m_synced = false;
    std::atomic<qint64> m_shownNs = -1;
    QMetaObject::Connection m_connections[3];
};
