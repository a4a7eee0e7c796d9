#pragma once

#include "tools/market_data/day_figures.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MarketData
{

using Figures = std::shared_ptr<const std::vector<DayFigures>>;

// The figures of every bar of a ticker up to lastDay, computed once per ticker and day; nullptr for an
// unknown ticker.
Figures figuresUpTo(const std::string &ticker, int64_t lastDay);

// The day of a moment given in whole seconds since the epoch (UTC).
int64_t dayOf(int64_t seconds);
// The figures of the latest trading day at that moment; nothing for an unknown ticker.
std::optional<DayFigures> latestFigures(const std::string &ticker, int64_t nowSeconds);

// "2024-03-05T21:00:00.000Z"
std::string isoInstant(int64_t seconds);
// Rounded to the given number of decimals, for tidy fixture numbers.
double rounded(double value, int decimals = 2);

} // namespace MarketData
