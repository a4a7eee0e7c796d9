/*
 * Converts calendar dates to day counts and back, treats weekdays as trading days, and builds each
 * ticker's daily bars. tickerProfile takes a listing's or index fund's figures. dailyBars walks
 * every day from historyStartDay to the requested last day. It mixes a market shock from a
 * generator seeded by a fixed text with the ticker's own shock from a generator seeded by the
 * ticker. The log close is pulled back toward trendLevel, which equals the base price on
 * trendAnchorDay, so a day's bar never depends on how far the walk continues.
 */
#include "tools/market_data/price_history.h"

#include "tools/common/split_mix.h"
#include "tools/market_data/listings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace MarketData
{

int64_t daysFromCivil(const CivilDate &date)
{
    // Howard Hinnant's days_from_civil.
    const int64_t y = date.year - (date.month <= 2);
    // Subtracting 399 first makes the division floor for negative years, so each 400-year era
    // starts at a multiple of 400.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // Months are shifted so March is 0 and February is last, putting the leap day at the year's
    // end. March 1 gives (153*0+2)/5 = 0 and January 1 gives (153*10+2)/5 = 306.
    const int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The offset moves day 0 from the shifted era start to 1970-01-01. 1970-01-01 gives y = 1969,
    // era 4, dayOfEra 135080, and 4*146097 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(int64_t days)
{
    days += 719468;
    // Subtracting 146096 makes the division floor for days before the era start.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted in the previous March-based year, so they add one to the
    // year.
    return { int(yearOfEra + era * 400 + (month <= 2)), month, day };
}

int weekday(int64_t days)
{
    // Day 0 is a Thursday, so adding 4 makes Sunday 0. The extra +7 keeps the remainder
    // non-negative for days before 1970.
    return int(((days + 4) % 7 + 7) % 7);
}

bool isTradingDay(int64_t days)
{
    const int w = weekday(days);
    // Only weekends are excluded; holidays still count as trading days.
    return w != 0 && w != 6;
}

int64_t lastTradingDayOnOrBefore(int64_t days)
{
    // Steps back at most two days, since only Saturday and Sunday fail.
    while (!isTradingDay(days))
        --days;
    return days;
}

std::string isoDate(int64_t days)
{
    const CivilDate d = civilFromDays(days);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

int64_t historyStartDay()
{
    return daysFromCivil({ 2019, 1, 2 });
}

int64_t trendAnchorDay()
{
    return daysFromCivil({ 2025, 7, 1 });
}

double trendLevel(double basePrice, double perYear, int64_t day)
{
    // Continuous compounding per calendar year, negative before the anchor. With perYear 0.1 and a
    // day 365 days after the anchor, the level is about 1.105 times the base price.
    return basePrice * std::exp(perYear * double(day - trendAnchorDay()) / 365.25);
}

namespace
{
constexpr double tradingDaysPerYear = 252.0;
// Share of the log gap to the trend that is closed each trading day.
constexpr double reversionPerDay = 0.004;

double standardNormal(SplitMix &random)
{
    // Box–Muller transform. u1 is one minus a draw, so a draw of 0 gives log(1) rather than
    // log(0).
    const double u1 = 1.0 - random.uniform();
    const double u2 = random.uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}
} // namespace

std::optional<TickerProfile> tickerProfile(const std::string &ticker)
{
    if (const Listing *listing = findListing(ticker))
        return TickerProfile { listing->basePrice,
            listing->volatility,
            listing->beta,
            double(listing->sharesOutstanding) * 0.0045,
            growthPerYear(*listing) };
    if (const IndexFund *fund = findIndexFund(ticker))
        return TickerProfile {
            fund->basePrice, fund->volatility, fund->beta, double(fund->averageVolume), fund->trendPerYear
        };
    return std::nullopt;
}

std::optional<std::vector<Bar>> dailyBars(const std::string &ticker, int64_t lastDay)
{
    const auto profile = tickerProfile(ticker);
    if (!profile)
        return std::nullopt;
    // Annual volatilities become daily ones by dividing by the square root of 252.
    const double marketVolatility = findIndexFund(marketTicker)->volatility / std::sqrt(tradingDaysPerYear);
    const double dailyVolatility = profile->volatility / std::sqrt(tradingDaysPerYear);
    // A negative beta moves against the market; either way the market's part stays within the whole.
    const double marketPart = std::clamp(profile->beta * marketVolatility, -dailyVolatility, dailyVolatility);
    // Splits the daily variance so the two shocks together keep the full daily volatility. A daily
    // 0.02 and a market part of 0.012 leave an own part of 0.016.
    const double ownPart = std::sqrt(dailyVolatility * dailyVolatility - marketPart * marketPart);

    // Every ticker seeds the market generator the same way and draws from it once per trading day
    // from the same start, so all tickers see the same market shock on a given day.
    SplitMix market(hashText("market"));
    SplitMix own(hashText(ticker));
    std::vector<Bar> bars;
    const int64_t start = historyStartDay();
    // The walk starts on the trend, not on the base price.
    double logClose = std::log(trendLevel(profile->basePrice, profile->trendPerYear, start));
    for (int64_t day = start; day <= lastDay; ++day) {
        if (!isTradingDay(day))
            continue;
        const double trend = std::log(trendLevel(profile->basePrice, profile->trendPerYear, day));
        // The order of draws from own below must stay fixed; changing it changes every later bar
        // of the ticker.
        const double shock = marketPart * standardNormal(market) + ownPart * standardNormal(own);
        const double previousClose = std::exp(logClose);
        // A log close 0.1 above the trend is pulled down by 0.0004 that day on top of the shock.
        logClose += shock - reversionPerDay * (logClose - trend);
        const double close = std::exp(logClose);
        // The open is near the previous close; the first bar opens near the starting trend level.
        const double open = previousClose * std::exp(0.3 * dailyVolatility * standardNormal(own));
        const double range = dailyVolatility * (0.4 + 0.6 * own.uniform());
        // High and low are widened from the larger and smaller of open and close, so before
        // rounding to cents low <= open, close <= high.
        const double high = std::max(open, close) * (1.0 + range * own.uniform());
        const double low = std::min(open, close) * (1.0 - range * own.uniform());
        // Volume grows with the size of the day's move: a shock of 0.02 multiplies it by 1.16.
        const double activity = std::exp(0.25 * standardNormal(own)) * (1.0 + 8.0 * std::fabs(shock));
        const auto cents = [](double price) { return std::round(price * 100.0) / 100.0; };
        bars.push_back({ day,
            cents(open),
            cents(high),
            cents(low),
            cents(close),
            int64_t(std::llround(profile->averageVolume * activity)) });
    }
    return bars;
}

} // namespace MarketData
