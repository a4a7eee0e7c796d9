#pragma once

#include "app/core/date_time.h"

#include <chrono>

// Regular trading hours of the US stock market on New York's own clock (daylight saving included):
// Monday to Friday, strictly between 09:30 and 16:00. There is no holiday calendar.
namespace MarketHours
{
bool isOpen(const DateTime &instant);

// How old market data may be and still count as fresh at `instant`: under 6 minutes while the market
// is open, under 2 hours while it is closed.
std::chrono::milliseconds freshnessLimit(const DateTime &instant);
} // namespace MarketHours
