#include "app/widgets/charts/treemap/treemap_color_mapper.h"

#include <cmath>

QColor TreemapColorMapper::getColorForValue(double change)
{
    if (std::isnan(change))
        return noChange;
    if (change >= 0.05)
        return { 0x00, 0x7F, 0x5F };
    if (change >= 0.02)
        return { 0x2B, 0x93, 0x48 };
    if (change >= 0)
        return { 0x55, 0xA6, 0x30 };
    if (change > -0.02)
        return { 0xE6, 0x3E, 0x6D };
    if (change > -0.04)
        return { 0xB4, 0x2B, 0x51 };
    return { 0x7D, 0x19, 0x35 };
}
