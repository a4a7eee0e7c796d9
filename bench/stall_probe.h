#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>

#include <pthread.h>

// The processor time a clock of clock_gettime has counted, in nanoseconds.
inline qint64 cpuNs(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The calling thread's processor-time clock, readable from any thread.
inline clockid_t threadCpuClock()
{
    clockid_t clock {};
    pthread_getcpuclockid(pthread_self(), &clock);
    return clock;
}

// The gaps between two ticks of a 1 ms timer on the calling thread: the longest one, and the most
// processor time the thread itself spent within one gap. On a busy machine a gap also holds the time the
// thread waited for a processor; the second figure is the thread's own work.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 cpu = threadCpuNs();
            m_longest = std::max(m_longest, m_clock.nsecsElapsed());
            m_longestBusy = std::max(m_longestBusy, cpu - m_cpu);
            m_clock.restart();
            m_cpu = cpu;
        });
        m_clock.start();
        m_cpu = threadCpuNs();
        m_timer.start();
    }
    // Both count the gap still open since the last tick: work that ends just before they are read (the
    // last step of a reply's reading) would otherwise never show.
    double longestMs() const { return double(std::max(m_longest, m_clock.nsecsElapsed())) / 1e6; }
    double longestBusyMs() const { return double(std::max(m_longestBusy, threadCpuNs() - m_cpu)) / 1e6; }

    // The processor time the calling thread has used, in nanoseconds.
    static qint64 threadCpuNs() { return cpuNs(CLOCK_THREAD_CPUTIME_ID); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_cpu = 0;
    qint64 m_longest = 0;
    qint64 m_longestBusy = 0;
};
