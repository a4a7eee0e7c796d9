#pragma once

#include <QString>
#include <vector>

// Axis ticks. Values step by 1, 2 or 5 times a power of ten; times tick at the data's own dates when
// there are few of them, at 1 January when the span covers years, else evenly.
namespace ChartScale
{

// A step near (max - min) / wanted on the 1-2-5 ladder.
double niceStep(double min, double max, int wanted);
// The multiples of niceStep inside [min, max].
std::vector<double> linearTicks(double min, double max, int wanted);
// [min, max] widened outwards to whole steps; a flat extent is widened by one step on each side.
std::pair<double, double> niceDomain(double min, double max, int wanted);

struct TimeTick {
    double msecs;
    QString label;
};
// Ticks over the visible span [fromMs, toMs], at most one per minSpacing of the plot width `width`.
// `distinctDates` are the data's distinct times in ascending order.
std::vector<TimeTick> yearTicks(
    double fromMs, double toMs, double width, double minSpacing, const std::vector<double> &distinctDates);
// Date ticks whose unit follows the span (years, months or days), labelled in that unit.
std::vector<TimeTick> autoDateTicks(double fromMs, double toMs, double width, double minSpacing);

} // namespace ChartScale
