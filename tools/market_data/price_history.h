#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Daily price history of the demo market: a seeded random walk per ticker that moves with the market
// reference by its beta and drifts back toward a trend that grows at the company's own pace (and
// passes its base price on the anchor day), so a given day always has the same bar whatever "now" is.
namespace MarketData
{

// Calendar days are counted from 1970-01-01 (day 0).
struct CivilDate {
    int year;
    int month;
    int day;
};
int64_t daysFromCivil(const CivilDate &date);
CivilDate civilFromDays(int64_t days);
// 0 = Sunday ... 6 = Saturday.
int weekday(int64_t days);
bool isTradingDay(int64_t days);
// The trading day on or before the given day.
int64_t lastTradingDayOnOrBefore(int64_t days);
// "2024-03-05"
std::string isoDate(int64_t days);

// The first day with a bar.
int64_t historyStartDay();
// The day on which every ticker's trend stands at its base price; it grows before and after at the
// company's (or fund's) yearly pace.
int64_t trendAnchorDay();
// The trend level of a price history on a day: the base price grown (or shrunk) at the yearly pace.
double trendLevel(double basePrice, double perYear, int64_t day);

// What a ticker's history is made from: the listing's or index fund's own figures.
struct TickerProfile {
    double basePrice;
    // Annualised volatility of daily returns.
    double volatility;
    double beta;
    double averageVolume;
    double trendPerYear;
};
// Nothing for an unknown ticker.
std::optional<TickerProfile> tickerProfile(const std::string &ticker);

struct Bar {
    int64_t day;
    double open;
    double high;
    double low;
    double close;
    int64_t volume;
};

// Every bar from the start of the history to lastDay inclusive (trading days only); nothing for an
// unknown ticker.
std::optional<std::vector<Bar>> dailyBars(const std::string &ticker, int64_t lastDay);

} // namespace MarketData
