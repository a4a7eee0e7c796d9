#pragma once

#include <QPointF>

namespace Trevasca
{

// A line the user placed on the main pane: its points are chart-space x and
// view y, recorded with the price mapping of that frame (top price and scale)
// so a later frame can redraw them at their prices.
struct TrendLine {
    static constexpr QPointF openEnd { -1, -1 }; // the end follows the cursor until the second point

    QPointF start;
    QPointF end = openEnd;
    double maxValue = 0;
    double scale = 0;

    bool isOpen() const { return end == openEnd; }
    friend bool operator==(const TrendLine &, const TrendLine &) = default;
};

} // namespace Trevasca
