#pragma once

#include <QRectF>
#include <vector>

// The squarified treemap layout: tiles whose areas follow the weights, kept as close to square as rows
// allow, the largest first from the top left. Rectangles come back in the order of the weights; a
// weight that is not positive gets an empty rectangle.
namespace TreemapLayout
{

std::vector<QRectF> squarify(const std::vector<double> &weights, const QRectF &bounds);
// Each tile shrunk by half the gap on every side, so neighbours lie `gap` apart.
std::vector<QRectF> withGaps(std::vector<QRectF> tiles, double gap);

} // namespace TreemapLayout
