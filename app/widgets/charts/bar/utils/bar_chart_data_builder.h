#pragma once

#include "app/widgets/charts/core/chart_points.h"

#include <QColor>
#include <vector>

// One bar of the basic bar chart: a rod from 0 up to the value at position x.
struct BarRod {
    double x = 0;
    double fromY = 0;
    double toY = 0;
    double width = 0;
    QColor color;
    double borderWidth = 0;
};

namespace BarChartDataBuilder
{

constexpr double rodWidth = 22;

// The largest value; the value of the item with the smallest value. Items without a value count not.
double calculateMaxValue(const std::vector<BarItem> &data);
double calculateMinValue(const std::vector<BarItem> &data);
BarRod buildGroupData(QColor color, double x, double value);
// The bar colour of position x: purple, yellow, light blue, orange, pink, red, then again.
QColor colorAt(size_t x);

} // namespace BarChartDataBuilder
