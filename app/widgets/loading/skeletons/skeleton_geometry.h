#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <utility>
#include <vector>

// The drawings of the painted skeletons and the sizes of the box-laid ones, as plain geometry. The
// shimmer gives every drawn part its colour, so a drawing is only where paint goes: filled outlines and
// stroked lines. Coordinates are those of the painted area (0, 0 to its size); label bars lie partly
// outside it, to the left of and below the area (and around the pie).
namespace SkeletonGeometry
{

struct Part {
    QPainterPath path;
    // 0 fills the path; otherwise the path is stroked this wide.
    double strokeWidth = 0;
};
using Drawing = std::vector<Part>;

// Bar skeleton: n bars of width b spread with equal gaps (gap, bar, gap, ..., bar, gap).
QRectF barRect(QSizeF area, int bars, double barWidth, int index);
Drawing barGraph(QSizeF area, int bars, double barWidth);

// Line skeleton: the nine points of line `index`, a zigzag of 0.1 H about its base line
// (0.3 + 0.15 index) H, every second line mirrored.
double lineBase(double height, int index);
std::vector<QPointF> linePoints(QSizeF area, int index);
// A curve through the points, level at each of them.
QPainterPath levelCurve(const std::vector<QPointF> &points);
Drawing lineGraph(QSizeF area, int lines);

// Pie skeleton: quarter sectors with a small gap, dividers, the centre disc and a label bar outside each
// segment. The radius leaves 20 for the label bars.
double pieRadius(QSizeF area);
Drawing pieChart(QSizeF area, int segments);
// A list row's mini graph: one 1.5 wide line through five points that zigzag 5 about the middle,
// joined by quadratic curves.
Drawing miniLine(QSizeF area);

// Table skeleton: the cell widths of a row of `columns` cells across `width`, the first taking twice
// the share of the others, 12 apart.
std::vector<double> tableCellWidths(double width, int columns);
inline constexpr double tableCellGap = 12;

// Treemap skeleton: the widths of a tile's upper and lower bar, by the tile's index.
std::pair<double, double> treemapTileBars(int index);
// Tiles across `width` in `columns`, 2 apart, each 1.5 times as wide as high.
QSizeF treemapTileSize(double width, int columns);
inline constexpr double treemapTileGap = 2;

} // namespace SkeletonGeometry
