/*
 * Memoizes the per-day figures of a ticker's daily bars under one process-wide lock, and adds
 * helpers for floored day numbers, ISO-8601 UTC timestamps and decimal rounding. latestFigures
 * ties these together: it maps a moment to its last trading day and takes the final entry of that
 * day's series.
 */
#include "tools/market_data/series_cache.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

namespace MarketData
{

namespace
{
// A few dozen tickers for a day or two; a server that runs for weeks starts over now and then.
constexpr size_t maxCached = 128;
} // namespace

Figures figuresUpTo(const std::string &ticker, int64_t lastDay)
{
    static std::mutex mutex;
    static std::map<std::pair<std::string, int64_t>, Figures> cache;
    // The lock spans the load below, so concurrent callers asking for one key compute it only
    // once; a failed load is not stored.
    const std::lock_guard lock(mutex);
    const auto key = std::make_pair(ticker, lastDay);
    if (const auto it = cache.find(key); it != cache.end())
        return it->second;
    const auto bars = dailyBars(ticker, lastDay);
    if (!bars)
        return nullptr;
    // When the map is full, all of it is dropped at once. Results already returned stay alive
    // through their shared pointers.
    if (cache.size() >= maxCached)
        cache.clear();
    auto figures = std::make_shared<const std::vector<DayFigures>>(dayFigures(*bars));
    cache.emplace(key, figures);
    return figures;
}

int64_t dayOf(int64_t seconds)
{
    // Floors toward earlier days: -1 gives -((1 + 86399) / 86400) = -1, and 86399 gives 0.
    return seconds >= 0 ? seconds / 86'400 : -((-seconds + 86'399) / 86'400);
}

std::optional<DayFigures> latestFigures(const std::string &ticker, int64_t nowSeconds)
{
    const Figures figures = figuresUpTo(ticker, lastTradingDayOnOrBefore(dayOf(nowSeconds)));
    if (!figures || figures->empty())
        return std::nullopt;
    return figures->back();
}

std::string isoInstant(int64_t seconds)
{
    const int64_t day = dayOf(seconds);
    // Always 0 to 86399 because day is floored, so seconds -1 formats as T23:59:59.
    const int64_t secondOfDay = seconds - day * 86'400;
    char buf[32];
    std::snprintf(buf,
        sizeof buf,
        "T%02d:%02d:%02d.000Z",
        int(secondOfDay / 3600),
        int(secondOfDay / 60 % 60),
        int(secondOfDay % 60));
    return isoDate(day) + buf;
}

double rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace MarketData
