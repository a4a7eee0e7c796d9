/*
 * Alpha replacement for plain ARGB colours, and recolouring of every style of a text theme.
 */
#include "app/core/theme_data.h"

#include <algorithm>
#include <cmath>

Argb withOpacity(Argb color, double opacity)
{
    // Opacity 0.5 gives 127.5, rounded to 128 (0x80) as the top byte, while the low 24 colour bits
    // are kept.
    const auto alpha = Argb(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
    return (alpha << 24) | (color & 0x00FFFFFF);
}

TextThemeSpec TextThemeSpec::recoloured(Argb color, std::optional<Argb> decorationColor) const
{
    TextThemeSpec result = *this;
    for (TextStyleSpec *style : styles(result)) {
        style->color = color;
        if (decorationColor)
            style->decorationColor = decorationColor;
    }
    return result;
}
