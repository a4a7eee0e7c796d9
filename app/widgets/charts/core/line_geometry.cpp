/*
 * Turns line series into pixel geometry. visiblePixels picks the points in view and maps them
 * through PlotMapping, thinning them with decimateByColumn when they outnumber the plot's pixels.
 * straightPath or monotonePath joins the points, isDense tells whether a curve is worth drawing,
 * and areaUnder closes a line down to a baseline. nearestPoint works apart from the others for
 * hovering: it relies on each series' x values being in ascending order.
 */
#include "app/widgets/charts/core/line_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LineGeometry
{

std::vector<QPointF> visiblePixels(const LineSeries &series, const PlotMapping &mapping)
{
    // Puts the two ends in order so that the binary searches get an ascending interval, whichever
    // way the mapping runs.
    const double from = std::min(mapping.visibleXMin(), mapping.visibleXMax());
    const double to = std::max(mapping.visibleXMin(), mapping.visibleXMax());
    auto first = std::lower_bound(series.x.begin(), series.x.end(), from);
    auto last = std::upper_bound(series.x.begin(), series.x.end(), to);
    // Example: x = 0..10 with the view 2.5..7.5 gives first at 3, then 2, and last at 8, then 9,
    // so points 2 to 8 are mapped.
    if (first != series.x.begin())
        --first;
    if (last != series.x.end())
        ++last;
    std::vector<QPointF> points;
    points.reserve(last - first);
    for (auto it = first; it != last; ++it) {
        const size_t i = it - series.x.begin();
        // Indexes series.y by x's index, so y must be at least as long as x.
        points.push_back(mapping.map(series.x[i], series.y[i]));
    }
    constexpr double columnWidth = 2;
    // The max with 1 lets a zero-width plot still compare. Example: 1000 points on a 300 px plot
    // are cut to about two per 2 px column.
    if (points.size() > static_cast<size_t>(std::max(1.0, mapping.plot().width())))
        return decimateByColumn(points, columnWidth);
    return points;
}

std::vector<QPointF> decimateByColumn(const std::vector<QPointF> &points, double columnWidth)
{
    std::vector<QPointF> kept;
    if (points.empty())
        return kept;
    // Reserves two points per column, plus the first and last points, plus slack. This is only a
    // size estimate.
    kept.reserve(2 * static_cast<size_t>((points.back().x() - points.front().x()) / columnWidth) + 4);
    kept.push_back(points.front());
    size_t i = 1;
    // The last point is held back here and appended once at the end, just as the first was
    // appended before the loop.
    while (i + 1 < points.size()) {
        const double column = std::floor(points[i].x() / columnWidth);
        size_t low = i;
        size_t high = i;
        size_t end = i;
        // Gathers the run of points in the same column. `low` tracks the greatest pixel y, which
        // is lowest on screen, and `high` tracks the smallest. The run always takes at least point
        // i, so the loop moves forward.
        while (end + 1 < points.size() && std::floor(points[end].x() / columnWidth) == column) {
            if (points[end].y() > points[low].y())
                low = end;
            if (points[end].y() < points[high].y())
                high = end;
            ++end;
        }
        // Pushing the smaller index first keeps the kept points in x order.
        kept.push_back(points[std::min(low, high)]);
        if (low != high)
            kept.push_back(points[std::max(low, high)]);
        i = end;
    }
    // With a single point, the first and last points are the same, so it is not pushed twice.
    if (points.size() > 1)
        kept.push_back(points.back());
    return kept;
}

QPainterPath straightPath(const std::vector<QPointF> &points)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    return path;
}

bool isDense(const std::vector<QPointF> &points)
{
    constexpr double leastMeanSpacing = 4;
    if (points.size() < 2)
        return false;
    const double across = std::abs(points.back().x() - points.front().x());
    // Example: 11 points spanning 30 px gives 30 < 4 × 10, so the points are dense.
    return across < leastMeanSpacing * static_cast<double>(points.size() - 1);
}

QPainterPath monotonePath(const std::vector<QPointF> &points)
{
    const size_t n = points.size();
    if (n < 3)
        return straightPath(points);
    std::vector<double> secant(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        const double dx = points[i + 1].x() - points[i].x();
        // A zero dx gives a slope of 0 instead of dividing by zero.
        secant[i] = dx != 0 ? (points[i + 1].y() - points[i].y()) / dx : 0;
    }
    std::vector<double> tangent(n);
    tangent[0] = secant[0];
    tangent[n - 1] = secant[n - 2];
    for (size_t i = 1; i + 1 < n; ++i)
        tangent[i] = secant[i - 1] * secant[i] <= 0 ? 0 : (secant[i - 1] + secant[i]) / 2;
    for (size_t i = 0; i + 1 < n; ++i) {
        if (secant[i] == 0) {
            // On a flat segment, both end tangents are set to 0 so the curve stays flat.
            tangent[i] = tangent[i + 1] = 0;
            continue;
        }
        const double a = tangent[i] / secant[i];
        const double b = tangent[i + 1] / secant[i];
        const double h = a * a + b * b;
        // Tangents that are too steep relative to the segment's slope are scaled back onto a
        // radius of 3. Example: a = b = 3 gives h = 18, t ≈ 0.707, so each becomes about 2.12.
        if (h > 9) {
            const double t = 3 / std::sqrt(h);
            tangent[i] = t * a * secant[i];
            tangent[i + 1] = t * b * secant[i];
        }
    }
    QPainterPath path;
    path.moveTo(points[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        // Control points a third of the interval along each tangent give the cubic Bézier with
        // these end slopes.
        const double third = (points[i + 1].x() - points[i].x()) / 3;
        path.cubicTo(QPointF(points[i].x() + third, points[i].y() + tangent[i] * third),
            QPointF(points[i + 1].x() - third, points[i + 1].y() - tangent[i + 1] * third),
            points[i + 1]);
    }
    return path;
}

QPainterPath areaUnder(const QPainterPath &line, const std::vector<QPointF> &points, double baseY)
{
    QPainterPath area = line;
    if (points.empty())
        return area;
    area.lineTo(points.back().x(), baseY);
    area.lineTo(points.front().x(), baseY);
    area.closeSubpath();
    return area;
}

PointRef nearestPoint(const LineSeriesSet &set, const PlotMapping &mapping, QPointF pixel)
{
    PointRef best;
    // Distances are compared squared. Infinity lets the first point considered always win. With no
    // points, best stays invalid.
    double bestDistance = std::numeric_limits<double>::infinity();
    const double target = mapping.xAt(pixel.x());
    for (size_t s = 0; s < set.series.size(); ++s) {
        const LineSeries &series = set.series[s];
        const auto start = std::lower_bound(series.x.begin(), series.x.end(), target) - series.x.begin();
        // Takes point i when nearer; false once its horizontal distance alone is worse than the best.
        const auto consider = [&](std::ptrdiff_t i) {
            const QPointF at = mapping.map(series.x[i], series.y[i]);
            const double dx = at.x() - pixel.x();
            const double dy = at.y() - pixel.y();
            // Further points in this direction only lie farther across, so once dx² alone exceeds
            // the best, the walk stops.
            if (dx * dx > bestDistance)
                return false;
            if (dx * dx + dy * dy < bestDistance) {
                bestDistance = dx * dx + dy * dy;
                best = { static_cast<int>(s), static_cast<int>(i) };
            }
            return true;
        };
        // Walk outwards from the pointer's time on both sides.
        const auto count = static_cast<std::ptrdiff_t>(series.x.size());
        for (auto i = start; i < count && consider(i); ++i) { }
        // The best distance is shared across series, so later series stop sooner. On a tie, the
        // earlier point stays.
        for (auto i = start - 1; i >= 0 && consider(i); --i) { }
    }
    return best;
}

} // namespace LineGeometry
