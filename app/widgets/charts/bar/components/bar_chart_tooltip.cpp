/*
 * Fills the basic bar chart's tooltip: the item's name, or "Unknown" when the index is out of
 * range or the item is nameless, in white, over the compact rod value in the chart yellow.
 */
#include "app/widgets/charts/bar/components/bar_chart_tooltip.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"

namespace BarChartTooltip
{

TooltipData buildTooltipData(const std::vector<BarItem> &data, size_t index, double rodValue)
{
    TooltipData tooltip;
    tooltip.title = index < data.size() && data[index].name ? *data[index].name : QStringLiteral("Unknown");
    tooltip.titleColor = Qt::white;
    tooltip.value = NumberFormat::qCompact(rodValue);
    tooltip.valueColor = ChartColors::yellow;
    return tooltip;
}

} // namespace BarChartTooltip
