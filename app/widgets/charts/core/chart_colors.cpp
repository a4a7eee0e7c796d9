#include "app/widgets/charts/core/chart_colors.h"

namespace ChartColors
{

const std::vector<QColor> &barCycle()
{
    static const std::vector<QColor> cycle { purple, yellow, lightBlue, orange, pink, red };
    return cycle;
}

std::vector<QColor> fromList(const QVariantList &colors)
{
    std::vector<QColor> result;
    result.reserve(colors.size());
    for (const QVariant &color : colors)
        result.push_back(color.value<QColor>());
    return result;
}

QColor seriesColor(const std::vector<QColor> &colors, size_t index)
{
    return index < colors.size() ? colors[index] : grey;
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace ChartColors
