#pragma once

#include "app/core/clock.h"

// Holds Clock::now() at one instant (which set() moves) for the lifetime of the object.
class PinnedClock
{
public:
    explicit PinnedClock(DateTime now)
        : m_now(now)
    {
        m_previous = Clock::setSource([this] { return m_now; });
    }
    ~PinnedClock() { Clock::setSource(std::move(m_previous)); }
    PinnedClock(const PinnedClock &) = delete;
    PinnedClock &operator=(const PinnedClock &) = delete;

    DateTime now() const { return m_now; }
    void set(DateTime now) { m_now = now; }

private:
    DateTime m_now;
    Clock::Source m_previous;
};
