/*
 * Turns an area size and a few counts into paths. Each chart function starts a Drawing, adds axes
 * and grid rows, then its shapes and label boxes, each as a Part that is filled when its width is
 * 0 and stroked otherwise. The table and treemap helpers return only sizes, for QML to lay out
 * boxes with. Nothing here keeps state, so every call rebuilds its result from the size it is
 * given.
 */
#include "app/widgets/loading/skeletons/skeleton_geometry.h"

#include <QtMath>
#include <algorithm>

namespace SkeletonGeometry
{
namespace
{
// Stroke widths of the axes and of the grid lines, and the corner radius of the rounded label
// boxes.
constexpr double axisWidth = 1;
constexpr double gridWidth = 0.5;
constexpr double labelRadius = 4;

Part line(QPointF from, QPointF to, double width)
{
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    return { path, width };
}

Part box(const QRectF &rect, double radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(rect, radius, radius);
    else
        path.addRect(rect);
    return { path, 0 };
}

void addAxes(Drawing &drawing, QSizeF area)
{
    // The y axis runs down the left edge and the x axis along the bottom, meeting at (0, height).
    drawing.push_back(line({ 0, 0 }, { 0, area.height() }, axisWidth));
    drawing.push_back(line({ 0, area.height() }, { area.width(), area.height() }, axisWidth));
}

void addRows(Drawing &drawing, QSizeF area)
{
    // Four lines split the height into fifths: for a height of 200 they lie at 40, 80, 120 and
    // 160.
    for (int k = 1; k <= 4; ++k) {
        const double y = k * area.height() / 5;
        drawing.push_back(line({ 0, y }, { area.width(), y }, gridWidth));
    }
}

// A bar whose top corners are rounded by 4 with quadratic curves.
QPainterPath barOutline(const QRectF &bar)
{
    QPainterPath path;
    path.moveTo(bar.left(), bar.bottom());
    path.lineTo(bar.left(), bar.top() + 4);
    // Each top corner uses the corner point itself as the control point, so the curve runs 4 along
    // the side and 4 along the top.
    path.quadTo(bar.left(), bar.top(), bar.left() + 4, bar.top());
    path.lineTo(bar.right() - 4, bar.top());
    path.quadTo(bar.right(), bar.top(), bar.right(), bar.top() + 4);
    path.lineTo(bar.right(), bar.bottom());
    path.closeSubpath();
    return path;
}
} // namespace

QRectF barRect(QSizeF area, int bars, double barWidth, int index)
{
    // For width 300 and 4 bars of 40: gap = (300 - 160) / 5 = 28, bar 1 starts at 28 + 68 = 96,
    // and bar 3 ends at 272, leaving 28 at the right.
    const double gap = (area.width() - bars * barWidth) / (bars + 1);
    const double left = gap + index * (barWidth + gap);
    // Heights cycle through 0.3, 0.5 and 0.7 of the area by index, so bar 3 is as high as bar 0.
    const double height = (0.3 + 0.2 * (index % 3)) * area.height();
    return { left, area.height() - height, barWidth, height };
}

Drawing barGraph(QSizeF area, int bars, double barWidth)
{
    const double h = area.height();
    Drawing drawing;
    addAxes(drawing, area);
    addRows(drawing, area);
    for (int i = 0; i < bars; ++i) {
        const QRectF bar = barRect(area, bars, barWidth, i);
        drawing.push_back({ barOutline(bar), 0 });
        // The label box starts 10 in from the bar's left, 10 below the area, and is 20 by 8.
        drawing.push_back(box(QRectF(QPointF(bar.left() + 10, h + 10), QPointF(bar.left() + 30, h + 18)), labelRadius));
    }
    // Five y labels centred on quarter heights (0, H/4, ..., H), left of the axis.
    for (int j = 0; j <= 4; ++j)
        drawing.push_back(box(QRectF(QPointF(-35, j * h / 4 - 4), QPointF(-10, j * h / 4 + 4)), labelRadius));
    return drawing;
}

double lineBase(double height, int index)
{
    return (0.3 + 0.15 * index) * height;
}

std::vector<QPointF> linePoints(QSizeF area, int index)
{
    const double mirror = index % 2 == 0 ? 1 : -1;
    std::vector<QPointF> points;
    for (int j = 0; j <= 8; ++j) {
        const double zig = j % 2 == 0 ? 1 : -1;
        points.emplace_back(j * area.width() / 8, lineBase(area.height(), index) + 0.1 * area.height() * zig * mirror);
    }
    return points;
}

QPainterPath levelCurve(const std::vector<QPointF> &points)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF p = points[i - 1];
        const QPointF q = points[i];
        // Both control points keep the y of their own end and sit a third of the step in, so the
        // curve is level at every point.
        const double step = q.x() - p.x();
        path.cubicTo(p.x() + step / 3, p.y(), p.x() + 2 * step / 3, q.y(), q.x(), q.y());
    }
    return path;
}

Drawing lineGraph(QSizeF area, int lines)
{
    const double w = area.width();
    const double h = area.height();
    Drawing drawing;
    addAxes(drawing, area);
    addRows(drawing, area);
    // Seven lines split the width into eighths, matching the eight spans between the nine line
    // points.
    for (int k = 1; k <= 7; ++k)
        drawing.push_back(line({ k * w / 8, 0 }, { k * w / 8, h }, gridWidth));
    for (int i = 0; i < lines; ++i)
        drawing.push_back({ levelCurve(linePoints(area, i)), 2 });
    // These label boxes have square corners: box() gets no radius here.
    for (int j = 0; j <= 4; ++j)
        drawing.push_back(box(QRectF(QPointF(-40, j * h / 4 - 4), QPointF(-10, j * h / 4 + 4))));
    // Eight boxes 30 wide, centred at sevenths of the width, so the first and last reach 15 beyond
    // the area's ends.
    for (int k = 0; k <= 7; ++k)
        drawing.push_back(box(QRectF(QPointF(k * w / 7 - 15, h + 10), QPointF(k * w / 7 + 15, h + 18))));
    return drawing;
}

double pieRadius(QSizeF area)
{
    // For 300 by 200 the radius is 200 / 2 - 20 = 80.
    return std::min(area.width(), area.height()) / 2 - 20;
}

Drawing miniLine(QSizeF area)
{
    // Five points at quarters of the width alternate 5 above and below the middle, starting above.
    const auto point = [&](int i) { return QPointF(i / 4.0 * area.width(), area.height() / 2 + (i % 2 ? 5 : -5)); };
    QPainterPath path(point(0));
    for (int i = 1; i <= 4; ++i) {
        const QPointF from = point(i - 1);
        const QPointF to = point(i);
        // The control point lies halfway across at the start's height, so each span leaves its
        // point level.
        path.quadTo(QPointF((from.x() + to.x()) / 2, from.y()), to);
    }
    return { { .path = path, .strokeWidth = 1.5 } };
}

Drawing pieChart(QSizeF area, int segments)
{
    const QPointF c(area.width() / 2, area.height() / 2);
    const double r = pieRadius(area);
    const QRectF square(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // max(1, ...) keeps the step finite when segments is 0; the loops then add nothing and only
    // the disc is drawn.
    const double step = 2 * M_PI / std::max(1, segments);
    Drawing drawing;
    for (int i = 0; i < segments; ++i) {
        // Sectors start at the top (-π/2) and follow each other clockwise on screen, where y grows
        // downward.
        const double start = -M_PI / 2 + i * step;
        QPainterPath sector;
        sector.moveTo(c);
        // QPainterPath turns counter-clockwise for positive degrees; the drawing turns clockwise.
        sector.arcTo(square, -qRadiansToDegrees(start), -qRadiansToDegrees(step - 0.02));
        // Each sweep stops 0.02 radians short of its step, leaving the gap between neighbouring
        // sectors.
        sector.closeSubpath();
        drawing.push_back({ sector, 0 });
        drawing.push_back(line(c, c + r * QPointF(std::cos(start), std::sin(start)), 2));
    }
    QPainterPath disc;
    disc.addEllipse(c, 0.4 * r, 0.4 * r);
    drawing.push_back({ disc, 0 });
    for (int j = 0; j < segments; ++j) {
        const double middle = -M_PI / 2 + j * step + step / 2;
        // Each label box is centred 30 beyond the rim, on the middle angle of its sector.
        const QPointF at = c + (r + 30) * QPointF(std::cos(middle), std::sin(middle));
        drawing.push_back(box(QRectF(at.x() - 20, at.y() - 4, 40, 8), labelRadius));
    }
    return drawing;
}

std::vector<double> tableCellWidths(double width, int columns)
{
    std::vector<double> widths;
    if (columns <= 0)
        return widths;
    // For width 300 and 3 columns: free = 300 - 2 × 12 = 276, split in 4 shares as 138, 69 and 69.
    const double shares = columns + 1.0;
    // Clamped at 0, so a width narrower than the gaps gives zero widths rather than negative ones.
    const double free = std::max(0.0, width - (columns - 1) * tableCellGap);
    for (int i = 0; i < columns; ++i)
        widths.push_back(free * (i == 0 ? 2 : 1) / shares);
    return widths;
}

std::pair<double, double> treemapTileBars(int index)
{
    switch (index % 3) {
    case 0:
        return { 60, 40 };
    case 1:
        return { 90, 60 };
    default:
        return { 30, 20 };
    }
}

QSizeF treemapTileSize(double width, int columns)
{
    // A column count under 1 counts as one. For width 302 and 4 columns: (302 - 6) / 4 = 74 wide
    // and 74 / 1.5 ≈ 49.3 high.
    const int across = std::max(1, columns);
    const double tileWidth = std::max(0.0, (width - (across - 1) * treemapTileGap) / across);
    return { tileWidth, tileWidth / 1.5 };
}

} // namespace SkeletonGeometry
