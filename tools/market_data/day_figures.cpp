/*
 * Turns a time-ordered run of bars into one DayFigures per bar in a single forward pass. Closes,
 * volumes and log returns accumulate in vectors, and the RSI gain and loss averages carry over
 * from bar to bar. As a result, each bar's figures depend only on that bar and the ones before it.
 */
#include "tools/market_data/day_figures.h"

#include <algorithm>
#include <cmath>

namespace MarketData
{

namespace
{
constexpr size_t barsPerYear = 252;
constexpr int rsiPeriod = 14;

// Mean of values[end - count, end); callers keep count between 1 and end.
double meanOf(const std::vector<double> &values, size_t end, size_t count)
{
    double sum = 0;
    for (size_t i = end - count; i < end; ++i)
        sum += values[i];
    return sum / double(count);
}

// Gives nothing until end bars exist, which is how the moving averages stay absent early on.
std::optional<double> averageOf(const std::vector<double> &values, size_t end, size_t count)
{
    if (end < count)
        return std::nullopt;
    return meanOf(values, end, count);
}

// A population deviation, dividing by count rather than count - 1.
double standardDeviation(const std::vector<double> &values, size_t end, size_t count)
{
    const double mean = meanOf(values, end, count);
    double sum = 0;
    for (size_t i = end - count; i < end; ++i)
        sum += (values[i] - mean) * (values[i] - mean);
    return std::sqrt(sum / double(count));
}
} // namespace

std::vector<DayFigures> dayFigures(const std::vector<Bar> &bars)
{
    std::vector<double> closes, volumes, logReturns;
    std::vector<DayFigures> out;
    double averageGain = 0, averageLoss = 0;
    for (size_t i = 0; i < bars.size(); ++i) {
        const Bar &bar = bars[i];
        // The first bar has no previous close, so its open stands in and its change is that day's
        // own move.
        const double previousClose = i == 0 ? bar.open : bars[i - 1].close;
        closes.push_back(bar.close);
        volumes.push_back(double(bar.volume));
        logReturns.push_back(std::log(bar.close / previousClose));
        const size_t end = i + 1;

        DayFigures f;
        f.bar = bar;
        f.previousClose = previousClose;
        f.change = bar.close - previousClose;
        f.changePercent = (bar.close / previousClose - 1.0) * 100.0;
        f.ma20 = averageOf(closes, end, 20);
        f.ma50 = averageOf(closes, end, 50);
        f.ma200 = averageOf(closes, end, 200);
        if (f.ma20) {
            const double spread = 2.0 * standardDeviation(closes, end, 20);
            f.bbUpper = *f.ma20 + spread;
            f.bbLower = *f.ma20 - spread;
            // The daily deviation is scaled by the square root of 252; for example, a daily 0.01
            // gives about 0.01 * 15.87 = 0.159 a year.
            f.volatility = standardDeviation(logReturns, end, 20) * std::sqrt(double(barsPerYear));
        }

        // Wilder smoothing: a plain average over the first period, then exponential.
        const double move = bar.close - previousClose;
        const double gain = std::max(move, 0.0), loss = std::max(-move, 0.0);
        // Bars 1 to 14 each add a fourteenth of their gain and loss, so the first RSI, at bar 14,
        // averages 14 moves. Bar 0 has no real move and is left out.
        if (i > 0 && i <= size_t(rsiPeriod)) {
            averageGain += gain / rsiPeriod;
            averageLoss += loss / rsiPeriod;
        } else if (i > size_t(rsiPeriod)) {
            averageGain = (averageGain * (rsiPeriod - 1) + gain) / rsiPeriod;
            averageLoss = (averageLoss * (rsiPeriod - 1) + loss) / rsiPeriod;
        }
        // A stretch with no losses gives the maximum of 100 instead of dividing by zero.
        if (i >= size_t(rsiPeriod))
            f.rsi = averageLoss == 0 ? 100.0 : 100.0 - 100.0 / (1.0 + averageGain / averageLoss);

        // The year is the last 252 bars including this one, or every bar so far if there are
        // fewer.
        const size_t yearStart = end > barsPerYear ? end - barsPerYear : 0;
        f.week52High = bar.high;
        f.week52Low = bar.low;
        for (size_t k = yearStart; k < end; ++k) {
            f.week52High = std::max(f.week52High, bars[k].high);
            f.week52Low = std::min(f.week52Low, bars[k].low);
        }
        f.return52Week = (bar.close / bars[yearStart].close - 1.0) * 100.0;
        // With fewer than 20 bars, the average covers all of them.
        f.avgVolume = meanOf(volumes, end, std::min<size_t>(end, 20));
        out.push_back(f);
    }
    return out;
}

} // namespace MarketData
