/*
 * Lays weighted tiles into a rectangle by the squarified method, then can inset them. squarify
 * drops weights that are not finite or not positive, sorts the rest largest first and scales them
 * into areas that sum to the bounds' area. It then peels one row at a time off the free rectangle.
 * withGaps takes that output and shrinks each non-empty tile. Results keep the index of their
 * weight, so callers match tiles to items by position.
 */
#include "app/widgets/charts/treemap/treemap_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace TreemapLayout
{
namespace
{
// The worst aspect ratio of a row of areas laid along a side of length `side`.
double worst(double sum, double smallest, double largest, double side)
{
    // Each tile in a row is area/sum*side long and sum/side thick, so its ratio is area*side²/sum²
    // or its inverse; the largest and smallest tiles give the extremes. Example: side 2, sum 4,
    // largest 3, smallest 1 gives max(0.75, 4) = 4.
    const double side2 = side * side;
    const double sum2 = sum * sum;
    return std::max(side2 * largest / sum2, sum2 / (side2 * smallest));
}
} // namespace

std::vector<QRectF> squarify(const std::vector<double> &weights, const QRectF &bounds)
{
    // Default rectangles are empty, so skipped weights end up with empty tiles.
    std::vector<QRectF> tiles(weights.size());
    std::vector<size_t> order;
    double total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (std::isfinite(weights[i]) && weights[i] > 0) {
            order.push_back(i);
            total += weights[i];
        }
    }
    // With no positive weight or empty bounds, every tile stays empty.
    if (order.empty() || bounds.isEmpty())
        return tiles;
    // A stable sort keeps equal weights in input order, so the layout does not depend on the
    // sort's whims.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return weights[a] > weights[b]; });
    // Weight-to-area factor: bounds of 100x50 and a total of 20 give 250 per unit of weight.
    const double scale = bounds.width() * bounds.height() / total;

    QRectF free = bounds;
    size_t next = 0;
    while (next < order.size()) {
        // Rows run along the shorter side of what is left.
        const bool column = free.width() >= free.height();
        const double side = column ? free.height() : free.width();
        size_t end = next + 1;
        // A row always takes at least one tile, so the outer loop always advances.
        double sum = weights[order[next]] * scale;
        while (end < order.size()) {
            const double area = weights[order[end]] * scale;
            // The row's first tile is its largest because the order is descending; the new area is
            // the smallest of the extended row, and order[end - 1] is the smallest before it.
            const double largest = weights[order[next]] * scale;
            if (worst(sum + area, area, largest, side) > worst(sum, weights[order[end - 1]] * scale, largest, side))
                break;
            sum += area;
            ++end;
        }
        const bool last = end == order.size();
        // The last row takes all the remaining thickness, so the tiles reach the far edge despite
        // rounding; other rows are sum/side thick, so their area equals sum.
        const double thickness = last ? (column ? free.width() : free.height()) : sum / side;
        double along = 0;
        for (size_t k = next; k < end; ++k) {
            // Lengths are shares of the row's sum, so together they span the whole side.
            const double length = weights[order[k]] * scale / sum * side;
            tiles[order[k]] = column ? QRectF(free.left(), free.top() + along, thickness, length)
                                     : QRectF(free.left() + along, free.top(), length, thickness);
            along += length;
        }
        if (column)
            free.setLeft(free.left() + thickness);
        else
            free.setTop(free.top() + thickness);
        next = end;
    }
    return tiles;
}

std::vector<QRectF> withGaps(std::vector<QRectF> tiles, double gap)
{
    for (QRectF &tile : tiles) {
        if (tile.isEmpty())
            continue;
        // Neighbours sharing an edge each lose gap/2 there, ending gap apart; tiles on the bounds'
        // edge are inset by only gap/2.
        tile.adjust(gap / 2, gap / 2, -gap / 2, -gap / 2);
        // A tile smaller than the gap would turn negative, so it collapses to a zero-size
        // rectangle at its centre.
        if (tile.width() < 0 || tile.height() < 0)
            tile = QRectF(tile.center(), QSizeF());
    }
    return tiles;
}

} // namespace TreemapLayout
