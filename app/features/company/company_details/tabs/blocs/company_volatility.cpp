/*
 * Computes annualised historical volatility from daily closes and turns a candle series into one
 * volatility point per calendar month. monthly sorts the candles and finds each month's last
 * candle. For each month it hands the closes of the 22-candle window ending there to annualised.
 */
#include "app/features/company/company_details/tabs/blocs/company_volatility.h"

#include <algorithm>
#include <cmath>

namespace CompanyVolatility
{

std::optional<double> annualised(const std::vector<double> &closes)
{
    // Two closes would give one return, and the n − 1 divisor below would then be zero.
    if (closes.size() < 3)
        return std::nullopt;
    std::vector<double> returns;
    returns.reserve(closes.size() - 1);
    for (size_t i = 1; i < closes.size(); ++i) {
        // This negated form also rejects NaN closes, and it keeps the log below defined.
        if (!(closes[i - 1] > 0) || !(closes[i] > 0))
            return std::nullopt;
        returns.push_back(std::log(closes[i] / closes[i - 1]));
    }
    double mean = 0;
    for (double r : returns)
        mean += r;
    mean /= double(returns.size());
    double squares = 0;
    for (double r : returns)
        squares += (r - mean) * (r - mean);
    // This is the sample standard deviation times √252 ≈ 15.87, so a daily deviation of 0.01 gives
    // about 0.159.
    return std::sqrt(squares / double(returns.size() - 1)) * std::sqrt(double(tradingDaysPerYear));
}

std::vector<Point> monthly(std::vector<Candle> candles)
{
    // The month grouping below needs date order; the stable sort keeps candles with equal dates in
    // their input order.
    std::stable_sort(
        candles.begin(), candles.end(), [](const Candle &a, const Candle &b) { return a.date.isBefore(b.date); });
    // The index of each month's last candle, newest month last.
    struct MonthEnd {
        int64_t year;
        int month;
        size_t last;
    };
    std::vector<MonthEnd> ends;
    for (size_t i = 0; i < candles.size(); ++i) {
        // Months are taken in UTC, so a candle near midnight counts toward its UTC month.
        const DateTime::Fields day = candles[i].date.toUtc().fields();
        if (!ends.empty() && ends.back().year == day.year && ends.back().month == day.month)
            ends.back().last = i;
        else
            ends.push_back({ day.year, day.month, i });
    }
    // Only the newest months are kept, but a kept month's window may still reach back into dropped
    // months.
    if (ends.size() > size_t(months))
        ends.erase(ends.begin(), ends.end() - months);

    std::vector<Point> points;
    for (const MonthEnd &end : ends) {
        // The window is indices last − 21 through last, which is 22 closes and 21 returns, so it
        // needs 21 earlier candles.
        if (end.last < size_t(windowReturns))
            continue;
        std::vector<double> closes;
        for (size_t i = end.last - windowReturns; i <= end.last; ++i)
            closes.push_back(candles[i].close);
        // A month whose window holds a close not above 0 gives no point rather than breaking the
        // series.
        if (const std::optional<double> value = annualised(closes))
            points.push_back({ DateTime::utc(int(end.year), end.month, 1), *value });
    }
    return points;
}

} // namespace CompanyVolatility
