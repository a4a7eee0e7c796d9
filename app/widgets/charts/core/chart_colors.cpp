/*
 * Builds the shared bar and group colour lists once, and converts and indexes caller-given colour
 * lists with a grey fallback.
 */
#include "app/widgets/charts/core/chart_colors.h"

namespace ChartColors
{

const std::vector<QColor> &barCycle()
{
    // A function-local static, built on the first call and returned by reference to every caller.
    static const std::vector<QColor> cycle { purple, yellow, lightBlue, orange, pink, red };
    return cycle;
}

const std::vector<QColor> &groupPalette()
{
    static const std::vector<QColor> palette { QColor(0x5B, 0x8F, 0xF9),
        QColor(0x5A, 0xD8, 0xA6),
        QColor(0x5D, 0x70, 0x92),
        QColor(0xF6, 0xBD, 0x16),
        QColor(0x6F, 0x5E, 0xF9),
        QColor(0x6D, 0xC8, 0xEC),
        QColor(0x94, 0x5F, 0xB9),
        QColor(0xFF, 0x98, 0x45),
        QColor(0x1E, 0x94, 0x93),
        QColor(0xFF, 0x99, 0xC3) };
    return palette;
}

std::vector<QColor> fromList(const QVariantList &colors)
{
    std::vector<QColor> result;
    result.reserve(colors.size());
    // An entry that does not convert gives a default, invalid QColor.
    for (const QVariant &color : colors)
        result.push_back(color.value<QColor>());
    return result;
}

QColor seriesColor(const std::vector<QColor> &colors, size_t index)
{
    // With three colours, index 3 and above get grey.
    return index < colors.size() ? colors[index] : grey;
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace ChartColors
