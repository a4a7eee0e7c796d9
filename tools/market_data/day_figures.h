#pragma once

#include "tools/market_data/price_history.h"

#include <optional>
#include <vector>

namespace MarketData
{

// What the market overview and the candles report about one bar, from the bars up to it.
struct DayFigures {
    Bar bar;
    double previousClose;
    double change;
    double changePercent;
    // Averages over 20, 50 and 200 bars; absent until there are that many.
    std::optional<double> ma20;
    std::optional<double> ma50;
    std::optional<double> ma200;
    // Bollinger bands: the 20-bar average plus and minus two standard deviations.
    std::optional<double> bbUpper;
    std::optional<double> bbLower;
    // Wilder's 14-bar relative strength index.
    std::optional<double> rsi;
    // Annualised standard deviation of the last 20 daily log returns.
    std::optional<double> volatility;
    double week52High;
    double week52Low;
    // Percent change of the close over the last 252 bars (or since the first bar).
    double return52Week;
    double avgVolume;
};

std::vector<DayFigures> dayFigures(const std::vector<Bar> &bars);

} // namespace MarketData
