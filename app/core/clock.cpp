/*
 * Answers now() from an installed source when there is one, or else from the system clock; the
 * source lives in a single function-local static.
 */
#include "app/core/clock.h"

#include <chrono>

namespace
{
Clock::Source &source()
{
    static Clock::Source current;
    return current;
}
} // namespace

DateTime Clock::now()
{
    // An empty std::function tests false, so after a reset the call falls through to the system
    // clock.
    if (const auto &s = source())
        return s();
    const auto micros
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::fromMicroseconds(micros.count(), false);
}

Clock::Source Clock::setSource(Source next)
{
    return std::exchange(source(), std::move(next));
}
