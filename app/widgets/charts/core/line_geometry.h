#pragma once

#include "app/widgets/charts/core/chart_points.h"
#include "app/widgets/charts/core/plot_mapping.h"

#include <QPainterPath>
#include <QPointF>
#include <vector>

// Pixel geometry of line series: which points are drawn, how they are joined, and which one the
// pointer is nearest to.
namespace LineGeometry
{

// The series' points inside the visible x extent (plus one on each side, so lines leave the plot),
// in pixels. When there are more points than pixels across the plot, only the lowest and highest of
// every two-pixel column are kept, so the work follows the plot width, not the point count.
std::vector<QPointF> visiblePixels(const LineSeries &series, const PlotMapping &mapping);

// Keeps the lowest and highest point of every column `columnWidth` wide, in x order, and the first and
// last point of all.
std::vector<QPointF> decimateByColumn(const std::vector<QPointF> &points, double columnWidth);

// Straight segments through the points.
QPainterPath straightPath(const std::vector<QPointF> &points);
// A monotone cubic through the points (Fritsch-Carlson): smooth, and never overshooting between two
// points, so a smoothed line never shows a value the data does not have.
QPainterPath monotonePath(const std::vector<QPointF> &points);
// Points that lie on average less than four pixels apart across: a curve through them would look like
// straight segments, and stroking thousands of cubics costs a repaint tens of milliseconds.
bool isDense(const std::vector<QPointF> &points);
// The line path closed down to `baseY`.
QPainterPath areaUnder(const QPainterPath &line, const std::vector<QPointF> &points, double baseY);

struct PointRef {
    int series = -1;
    int index = -1;
    bool isValid() const { return series >= 0; }
    friend bool operator==(const PointRef &, const PointRef &) = default;
};

// The point nearest to `pixel` (pixel distance) over all series of the set: a binary search on time per
// series, then a walk outwards that stops once the horizontal distance alone is worse.
PointRef nearestPoint(const LineSeriesSet &set, const PlotMapping &mapping, QPointF pixel);

} // namespace LineGeometry
