#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

// The plain geometry of the pie charts. Angles are degrees clockwise from the top.
namespace PieGeometry
{

struct Slice {
    double start = 0;
    double sweep = 0;
    double middle() const { return start + sweep / 2; }
};

// One slice per value, each sized by its share of the total, in order from the top; a value that is not
// positive takes no room. `gap` degrees are left out of every slice (half at each end), never more than
// the slice has.
std::vector<Slice> slices(const std::vector<double> &values, double gap = 0);

// The point at `radius` from `centre` in the direction of `angle`.
QPointF pointAt(QPointF centre, double radius, double angle);
// The angle of `point` as seen from `centre`, 0 to 360.
double angleOf(QPointF centre, QPointF point);
// A ring sector (a full sector when inner is 0).
QPainterPath sector(QPointF centre, double inner, double outer, const Slice &slice);

// The slice under `point`: its angle lies within the slice and its distance from the centre between
// `inner` and the slice's outer radius. -1 when none.
int hitTest(const std::vector<Slice> &slices,
    QPointF centre,
    QPointF point,
    double inner,
    const std::vector<double> &outerRadii);

// Centres of labels of one side, wanted at `wanted` (in any order), moved apart so that neighbours are
// at least `pitch` apart, as little as possible and inside top..bottom when there is room. The result
// keeps the order of `wanted`.
std::vector<double> spreadLabels(const std::vector<double> &wanted, double pitch, double top, double bottom);

} // namespace PieGeometry
