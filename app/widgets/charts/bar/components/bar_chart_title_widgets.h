#pragma once

#include "app/widgets/charts/core/chart_points.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

// The axis titles of the basic bar chart: values on the left, names under the bars, in #7589A2 bold.
namespace BarChartTitleWidgets
{

struct Title {
    QString text;
    QFont font;
    QColor color;
};

// The value rounded to a whole number, in the compact form, at 12.
Title buildLeftTitle(double value);
// The name of the item at the integer part of x, or "Unknown", at 14.
Title buildBottomTitle(const std::vector<BarItem> &data, double value);
// Where left titles stand: every (largest / 3) inside [min, max]; none when the largest is 0 or below.
std::vector<double> leftTitleValues(double axisMin, double axisMax, double largest);

} // namespace BarChartTitleWidgets
