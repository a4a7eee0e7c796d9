#pragma once

#include <QColor>

// Tile colours by change (a fraction), and the colours of the tiles' texts.
class TreemapColorMapper
{
public:
    // >= 0.05 deep green, >= 0.02 green, >= 0 light green, > -0.02 light red, > -0.04 red, else deep red;
    // not a number grey.
    static QColor getColorForValue(double change);

    static inline const QColor noChange { 0x9E, 0x9E, 0x9E };
    // The texts on a tile: black, or white where black would stand out less from the tile (its deep
    // reds); captions at 87 %.
    static QColor textOn(const QColor &tile);
    static QColor captionOn(const QColor &tile);
};
