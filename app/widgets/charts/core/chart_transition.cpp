/*
 * Builds the in-between states of chart animations without keeping any state. between blends two
 * lists of optional values place by place at a progress clamped to 0..1. cutAtX keeps the part of
 * a painter path that lies left of a pixel x.
 */
#include "app/widgets/charts/core/chart_transition.h"

#include <algorithm>

namespace ChartTransition
{

std::vector<std::optional<double>> between(
    const std::vector<std::optional<double>> &from, const std::vector<std::optional<double>> &to, double progress)
{
    // Clamping stops values from running past their old or new ends: a progress of 1.5 acts as 1.
    const double t = std::clamp(progress, 0.0, 1.0);
    // Starting from a copy of `to` gives the result to's length: with 3 old and 5 new values,
    // places 3 and 4 keep their new values. A blend of 10 towards 20 at t 0.25 gives 12.5.
    std::vector<std::optional<double>> values = to;
    for (size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
        if (from[i] && to[i])
            values[i] = *from[i] + (*to[i] - *from[i]) * t;
    }
    return values;
}

QPainterPath cutAtX(const QPainterPath &path, double x)
{
    QPainterPath cut;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            // A subpath that starts right of x is dropped, and so is everything after it.
            if (element.x > x)
                break;
            cut.moveTo(element);
            continue;
        }
        if (!element.isLineTo()) {
            // A curve's control points and end: kept only when the whole curve lies left of x.
            if (element.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                if (end.x > x)
                    break;
                cut.cubicTo(element, c2, end);
                // Skips the second control point and the end, which this step has already used.
                i += 2;
            }
            continue;
        }
        if (element.x <= x) {
            cut.lineTo(element);
            continue;
        }
        // With nothing kept yet, start is the element itself; its x is past x, so nothing is
        // added.
        const QPointF start = cut.elementCount() > 0 ? cut.currentPosition() : QPointF(element);
        if (start.x() < x) {
            // Example: start x 10, element x 30, cut at 15 gives share 0.25, so the end lies a
            // quarter of the way along, in y too.
            const double share = (x - start.x()) / (element.x - start.x());
            cut.lineTo(start.x() + (element.x - start.x()) * share, start.y() + (element.y - start.y()) * share);
        }
        break;
    }
    return cut;
}

} // namespace ChartTransition
