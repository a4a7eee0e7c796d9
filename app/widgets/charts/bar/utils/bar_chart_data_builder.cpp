/*
 * Helpers over bar items: extent scans that skip items without a value, a rod factory and a cyclic
 * colour lookup.
 */
#include "app/widgets/charts/bar/utils/bar_chart_data_builder.h"

#include "app/widgets/charts/core/chart_colors.h"

#include <algorithm>
#include <limits>

namespace BarChartDataBuilder
{

double calculateMaxValue(const std::vector<BarItem> &data)
{
    // Any real value replaces minus infinity. With empty data or no valued items, the result stays
    // minus infinity, and calculateMinValue's stays plus infinity.
    double largest = -std::numeric_limits<double>::infinity();
    for (const BarItem &item : data) {
        if (item.value)
            largest = std::max(largest, *item.value);
    }
    return largest;
}

double calculateMinValue(const std::vector<BarItem> &data)
{
    double smallest = std::numeric_limits<double>::infinity();
    for (const BarItem &item : data) {
        if (item.value)
            smallest = std::min(smallest, *item.value);
    }
    return smallest;
}

BarRod buildGroupData(QColor color, double x, double value)
{
    // The rod always starts at 0, is rodWidth wide and has no border.
    return { x, 0, value, rodWidth, color, 0 };
}

QColor colorAt(size_t x)
{
    const auto &cycle = ChartColors::barCycle();
    // The index wraps: with a cycle of n colours, x = n + 1 gives the second colour.
    return cycle[x % cycle.size()];
}

} // namespace BarChartDataBuilder
