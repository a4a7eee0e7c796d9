#pragma once

#include "app/core/date_time.h"

#include <functional>

// The one source of "now" for every rule that depends on the time; tests pin it.
class Clock
{
public:
    using Source = std::function<DateTime()>;

    // Local time now (as the rules compare with the user's calendar).
    static DateTime now();
    // Installs a source of time and returns the previous one; an empty source restores the system clock.
    static Source setSource(Source source);
};
