/*
 * Maps a change fraction to a band colour by testing thresholds from the highest down. Text colour
 * on a tile depends on its relative luminance: black when the tile is bright enough, white
 * otherwise. Captions use the same choice with partial alpha.
 */
#include "app/widgets/charts/treemap/treemap_color_mapper.h"

#include <cmath>

QColor TreemapColorMapper::getColorForValue(double change)
{
    // NaN fails every comparison, so it has to be tested before the bands.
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

namespace
{
// The relative luminance of a colour (sRGB).
double tileLuminance(const QColor &color)
{
    const auto channel
        = [](double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}
} // namespace

QColor TreemapColorMapper::textOn(const QColor &tile)
{
    // Black and white stand out equally from a luminance of about 0.18: (L + 0.05) / 0.05 = 1.05 / (L + 0.05).
    return tileLuminance(tile) >= 0.179 ? QColor(0, 0, 0) : QColor(0xFF, 0xFF, 0xFF);
}

QColor TreemapColorMapper::captionOn(const QColor &tile)
{
    QColor caption = textOn(tile);
    // 222 of 255 is about 87 %.
    caption.setAlpha(222);
    return caption;
}
