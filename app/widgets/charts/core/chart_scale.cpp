/*
 * Computes axis ticks and domains: nice decimal steps for number axes, and calendar-aligned or
 * data-driven ticks for time axes in UTC milliseconds. A budget from axis width and minimum
 * spacing bounds the time ticks, and steps grow until the ticks fit.
 */
#include "app/widgets/charts/core/chart_scale.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace ChartScale
{
namespace
{
QDateTime utc(double msecs)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(msecs)), Qt::UTC);
}

QString yearOf(double msecs)
{
    return QString::number(utc(msecs).date().year());
}

int tickBudget(double width, double minSpacing)
{
    // Width 300 and spacing 80 give 4; the result is at least 2.
    return std::max(2, static_cast<int>(width / minSpacing) + 1);
}

// Calendar ticks from the first step boundary at or after `from`, `step` units apart.
template <typename Next>
std::vector<TimeTick> calendarTicks(QDateTime first, double toMs, Next next, const QString &format)
{
    std::vector<TimeTick> ticks;
    // No ticks when the first boundary is already past toMs.
    for (QDateTime at = first; static_cast<double>(at.toMSecsSinceEpoch()) <= toMs; at = next(at))
        ticks.push_back({ static_cast<double>(at.toMSecsSinceEpoch()), at.toString(format) });
    return ticks;
}
} // namespace

// For 0 to 87 with 5 wanted: raw 17.4, power 10, and 20 is the first of 10, 20, 50, 100 not below
// it.
double niceStep(double min, double max, int wanted)
{
    const double span = max - min;
    // An empty, negative or NaN span gives step 1.
    if (!(span > 0) || wanted < 1)
        return 1;
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : { 1.0, 2.0, 5.0, 10.0 }) {
        if (raw <= factor * power * 1.0000001)
            return factor * power;
    }
    return 10 * power;
}

std::vector<double> linearTicks(double min, double max, int wanted)
{
    std::vector<double> ticks;
    if (!(max > min))
        return ticks;
    const double step = niceStep(min, max, wanted);
    const double epsilon = step * 1e-9;
    // Exact zero replaces a possible -0.0; 0 to 87 gives 0, 20, 40, 60, 80.
    for (double k = std::ceil((min - epsilon) / step); k * step <= max + epsilon; ++k)
        ticks.push_back(k * step == 0 ? 0.0 : k * step);
    return ticks;
}

std::pair<double, double> niceDomain(double min, double max, int wanted)
{
    if (!(max > min)) {
        // 5 to 5 widens to 4.5 to 5.5, and 0 to 0 to -1 to 1.
        const double pad = min == 0 ? 1 : std::fabs(min) * 0.1;
        return { min - pad, max + pad };
    }
    const double step = niceStep(min, max, wanted);
    // 3 to 87 with 5 wanted gives step 20 and the domain 0 to 100.
    return { std::floor(min / step) * step, std::ceil(max / step) * step };
}

std::vector<TimeTick> yearTicks(
    double fromMs, double toMs, double width, double minSpacing, const std::vector<double> &distinctDates)
{
    const int budget = tickBudget(width, minSpacing);
    std::vector<TimeTick> ticks;
    const auto first = std::lower_bound(distinctDates.begin(), distinctDates.end(), fromMs);
    const auto last = std::upper_bound(distinctDates.begin(), distinctDates.end(), toMs);
    const auto visible = last - first;
    constexpr long fewDates = 12;
    // Up to twelve visible data dates, and no more than the budget, get one tick each at the date
    // itself.
    if (visible > 0 && visible <= std::min<long>(budget, fewDates)) {
        for (auto it = first; it != last; ++it)
            ticks.push_back({ *it, yearOf(*it) });
        return ticks;
    }
    const QDate fromDate = utc(fromMs).date();
    const QDate toDate = utc(toMs).date();
    const int years = toDate.year() - fromDate.year();
    if (years >= 2) {
        int step = 1;
        // Steps go 1, 2, 5, 10, 20; 30 years with budget 4 ends at 10.
        while (years / step + 1 > budget)
            step = step == 1 ? 2 : step == 2 ? 5 : step * 2;
        // The first whole year on or after the start, then rounded up to a multiple of the step.
        int year = fromDate.year() + (fromDate == QDate(fromDate.year(), 1, 1) ? 0 : 1);
        year = (year + step - 1) / step * step;
        const auto next = [step](const QDateTime &at) { return at.addYears(step); };
        return calendarTicks(QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC), toMs, next, QStringLiteral("yyyy"));
    }
    // Under two calendar years, up to five evenly spaced ticks; the budget is at least 2, so the
    // division never sees zero.
    const int count = std::min(5, budget);
    for (int i = 0; i < count; ++i) {
        const double at = fromMs + (toMs - fromMs) * i / (count - 1);
        ticks.push_back({ at, yearOf(at) });
    }
    return ticks;
}

std::vector<TimeTick> autoDateTicks(double fromMs, double toMs, double width, double minSpacing)
{
    const int budget = tickBudget(width, minSpacing);
    const QDate from = utc(fromMs).date();
    const double days = (toMs - fromMs) / 86'400'000.0;
    const auto stepFor = [budget](double units) {
        int step = 1;
        // Steps go 1, 2, 3, 6, 12, 24 units.
        while (units / step + 1 > budget)
            step = step == 1 ? 2 : step == 2 ? 3 : step == 3 ? 6 : step * 2;
        return step;
    };
    if (days > 2 * 365) {
        const int step = stepFor(days / 365.25);
        // The year after the start's year, rounded up to a multiple of the step.
        const int year = (from.year() + 1 + step - 1) / step * step;
        return calendarTicks(
            QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC),
            toMs,
            [step](const QDateTime &at) { return at.addYears(step); },
            QStringLiteral("yyyy"));
    }
    if (days > 60) {
        const int step = stepFor(days / 30.4);
        // Month ticks start on the first of the month after the start.
        const QDate start = QDate(from.year(), from.month(), 1).addMonths(1);
        return calendarTicks(
            QDateTime(start, QTime(0, 0), Qt::UTC),
            toMs,
            [step](const QDateTime &at) { return at.addMonths(step); },
            QStringLiteral("MMM yyyy"));
    }
    // Spans under a day count as one; day ticks start at the midnight after the start's day.
    const int step = stepFor(std::max(days, 1.0));
    return calendarTicks(
        QDateTime(from.addDays(1), QTime(0, 0), Qt::UTC),
        toMs,
        [step](const QDateTime &at) { return at.addDays(step); },
        QStringLiteral("MMM d"));
}

} // namespace ChartScale
