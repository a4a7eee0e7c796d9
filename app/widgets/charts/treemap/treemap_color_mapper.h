#pragma once

#include <QColor>

// Tile colours by change (a fraction), and the fixed colours of the tiles' texts.
class TreemapColorMapper
{
public:
    // >= 0.05 deep green, >= 0.02 green, >= 0 light green, > -0.02 light red, > -0.04 red, else deep red;
    // not a number grey.
    static QColor getColorForValue(double change);

    static inline const QColor noChange { 0x9E, 0x9E, 0x9E };
    static inline const QColor tileText { 0, 0, 0 };
    // Black at 87 %.
    static inline const QColor captionText { 0, 0, 0, 222 };
    // Material green 800 and red 800.
    static inline const QColor gainText { 0x2E, 0x7D, 0x32 };
    static inline const QColor lossText { 0xC6, 0x28, 0x28 };
};
