#pragma once

#include "app/widgets/charts/core/chart_points.h"

#include <QColor>
#include <QString>
#include <vector>

// The basic bar chart's tooltip: the item's name (or "Unknown") in white bold, and under it the rod's
// value in the compact form in yellow at 16, weight 500, in the back-end's default box (inner space 16
// across and 8 down, margin 16, at most 120 wide).
namespace BarChartTooltip
{

struct TooltipData {
    QString title;
    QColor titleColor;
    QString value;
    QColor valueColor;
    int valueSize = 16;
    int valueWeight = 500;
    double horizontalPadding = 16;
    double verticalPadding = 8;
    double margin = 16;
    double maxWidth = 120;
};

TooltipData buildTooltipData(const std::vector<BarItem> &data, size_t index, double rodValue);

} // namespace BarChartTooltip
