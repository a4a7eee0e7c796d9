/*
 * Pie angle math in degrees, measured clockwise from twelve o'clock. slices turns values into
 * start and sweep angles. pointAt and angleOf convert between angles and points. sector builds the
 * drawable path, hitTest finds the slice under a point, and spreadLabels spaces label heights
 * apart.
 */
#include "app/widgets/charts/pie/pie_geometry.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace PieGeometry
{

std::vector<Slice> slices(const std::vector<double> &values, double gap)
{
    // Only finite positive values count toward the total.
    double total = 0;
    for (double value : values) {
        if (std::isfinite(value) && value > 0)
            total += value;
    }
    std::vector<Slice> result;
    result.reserve(values.size());
    double start = 0;
    for (double value : values) {
        // Values 1 and 3 give shares 90 and 270, so the second slice starts at 90. Zero, negative
        // or non-finite values get a share of 0.
        const double share = total > 0 && std::isfinite(value) && value > 0 ? 360 * value / total : 0;
        // The gap is split evenly at both ends. Clamping to the share keeps the sweep at least 0;
        // share 90 with gap 2 gives start +1 and sweep 88.
        const double cut = std::min(gap, share);
        result.push_back({ start + cut / 2, share - cut });
        start += share;
    }
    return result;
}

QPointF pointAt(QPointF centre, double radius, double angle)
{
    const double radians = qDegreesToRadians(angle);
    // Subtracting the cosine points angle 0 straight up, since screen y grows downward; 90 points
    // right.
    return { centre.x() + radius * std::sin(radians), centre.y() - radius * std::cos(radians) };
}

double angleOf(QPointF centre, QPointF point)
{
    // atan2 of (dx, −dy) gives a clockwise angle from up in −180 to 180, folded here into 0 to
    // 360.
    const double degrees = qRadiansToDegrees(std::atan2(point.x() - centre.x(), centre.y() - point.y()));
    return degrees < 0 ? degrees + 360 : degrees;
}

QPainterPath sector(QPointF centre, double inner, double outer, const Slice &slice)
{
    QPainterPath path;
    const QRectF outerBox(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    // QPainterPath measures from three o'clock counter-clockwise.
    const double from = 90 - slice.start;
    if (inner > 0) {
        const QRectF innerBox(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
        // Outer arc clockwise (negative sweep), then the inner arc back counter-clockwise;
        // closeSubpath joins the ends into a ring sector.
        path.arcMoveTo(outerBox, from);
        path.arcTo(outerBox, from, -slice.sweep);
        path.arcTo(innerBox, from - slice.sweep, slice.sweep);
    } else {
        // With no hole, the wedge starts at the centre.
        path.moveTo(centre);
        path.arcTo(outerBox, from, -slice.sweep);
    }
    path.closeSubpath();
    return path;
}

int hitTest(const std::vector<Slice> &slices,
    QPointF centre,
    QPointF point,
    double inner,
    const std::vector<double> &outerRadii)
{
    const double distance = QLineF(centre, point).length();
    const double angle = angleOf(centre, point);
    for (size_t i = 0; i < slices.size() && i < outerRadii.size(); ++i) {
        const Slice &slice = slices[i];
        // Each slice checks its own outer radius; empty slices and points in the hole are skipped.
        if (slice.sweep <= 0 || distance < inner || distance > outerRadii[i])
            continue;
        // Half-open range, so a point on a boundary belongs to the later slice.
        if (angle >= slice.start && angle < slice.start + slice.sweep)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<double> spreadLabels(const std::vector<double> &wanted, double pitch, double top, double bottom)
{
    std::vector<size_t> order(wanted.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable sort, so labels wanting the same height keep their input order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return wanted[a] < wanted[b]; });
    std::vector<double> placed(wanted.size());
    // Down from the top: each label at least a pitch below the one above it.
    double floor = top;
    for (size_t i : order) {
        // Wanted 10 and 12 with pitch 5 and top 0 place at 10 and 15.
        placed[i] = std::max(wanted[i], floor);
        floor = placed[i] + pitch;
    }
    // Then up from the bottom, so that the last labels stay inside when there is room.
    double ceiling = bottom;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // Continuing with bottom 14: 15 drops to 14, the ceiling becomes 9, and 10 drops to 9.
        placed[*it] = std::min(placed[*it], ceiling);
        ceiling = placed[*it] - pitch;
    }
    return placed;
}

} // namespace PieGeometry
