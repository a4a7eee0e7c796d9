/*
 * Drives the band that every skeleton part paints. Each state change of the holder is announced as
 * an offset change, and the offset reads zero unless the holder reports it running. Painted parts
 * call enclosing() to find their shimmer, gradientFor() to get the band in their own coordinates,
 * and bandReaches() to tell whether a region needs the gradient at all. The holder's animation is
 * set up only once the component is complete; from then on, scene and visibility changes pause or
 * resume it.
 */
#include "app/widgets/loading/skeletons/skeleton_shimmer.h"

#include <algorithm>
#include <limits>

SkeletonShimmer::SkeletonShimmer(QQuickItem *parent)
    : QQuickItem(parent)
{
    // offset() is read from the holder's state, so any state change can move it.
    connect(&m_cubit, &StateHolder::stateChanged, this, &SkeletonShimmer::offsetChanged);
}

void SkeletonShimmer::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT colorsChanged();
}

double SkeletonShimmer::offset() const
{
    // A stopped holder reads as 0, which leaves the highlight on the middle of the shimmer's
    // diagonal.
    return m_cubit.state().isRunning ? m_cubit.state().offset : 0.0;
}

QColor SkeletonShimmer::baseColor(bool dark)
{
    // Material grey 800 and 300.
    return dark ? QColor(0x42, 0x42, 0x42) : QColor(0xE0, 0xE0, 0xE0);
}

QColor SkeletonShimmer::highlightColor(bool dark)
{
    // Material grey 700 and 100.
    return dark ? QColor(0x61, 0x61, 0x61) : QColor(0xF5, 0xF5, 0xF5);
}

namespace
{
// Where along the gradient the band starts and ends; the base colour lies on either side.
constexpr double bandStart = 0.35;
constexpr double bandEnd = 0.65;
} // namespace

QLinearGradient SkeletonShimmer::gradient(const QRectF &bounds, double offset, bool dark)
{
    // Both stops move right by offset times the width: at offset 0.5 on a 200-wide item they move
    // 100, so the highlight sits half a width past the middle.
    const QPointF shift(offset * bounds.width(), 0);
    QLinearGradient band(bounds.topLeft() + shift, bounds.bottomRight() + shift);
    const QColor base = baseColor(dark);
    band.setColorAt(0, base);
    band.setColorAt(bandStart, base);
    band.setColorAt(0.5, highlightColor(dark));
    band.setColorAt(bandEnd, base);
    band.setColorAt(1, base);
    return band;
}

bool SkeletonShimmer::bandReaches(const QLinearGradient &gradient, const QRectF &area)
{
    const QPointF axis = gradient.finalStop() - gradient.start();
    // Squared length of the axis; a zero-length gradient has no direction to measure against, so
    // it counts as reaching every area.
    const double length = QPointF::dotProduct(axis, axis);
    if (length <= 0)
        return true;
    // A linear gradient's position is linear over the area, so its corners bound it.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const QPointF &corner : { area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight() }) {
        // The corner's projection as a fraction of the axis: 0 at start(), 1 at finalStop().
        const double at = QPointF::dotProduct(corner - gradient.start(), axis) / length;
        lowest = std::min(lowest, at);
        highest = std::max(highest, at);
    }
    // Overlap of the corners' range with the open band: corners spanning 0.7 to 0.9 lie wholly in
    // base colour past the band, so the result is false.
    return highest > bandStart && lowest < bandEnd;
}

QLinearGradient SkeletonShimmer::gradientFor(const QQuickItem *item) const
{
    // Maps the shimmer's own bounds into the item's coordinates, so every part gets the same band
    // placed by where it sits under the shimmer.
    return gradient(mapRectToItem(item, boundingRect()), offset(), m_dark);
}

SkeletonShimmer *SkeletonShimmer::enclosing(const QQuickItem *item)
{
    // The search starts at the parent, so a shimmer never finds itself, and a null item gives
    // null.
    for (QQuickItem *above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        if (auto *shimmer = qobject_cast<SkeletonShimmer *>(above))
            return shimmer;
    }
    return nullptr;
}

void SkeletonShimmer::componentComplete()
{
    QQuickItem::componentComplete();
    // The animation is set up only here, and its pause state is set at once from the current
    // window.
    m_cubit.initAnimation();
    pauseUnlessShown(window());
}

void SkeletonShimmer::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Before completion there is no animation yet; componentComplete() sets the first pause state.
    if (!isComponentComplete())
        return;
    // A scene change carries the new window, so that window is checked instead of the one the item
    // reports.
    if (change == ItemSceneChange)
        pauseUnlessShown(value.window);
    // Also when an item above is hidden or shown.
    else if (change == ItemVisibleHasChanged)
        pauseUnlessShown(window());
}

void SkeletonShimmer::pauseUnlessShown(const QQuickWindow *window)
{
    // isVisible() is the effective visibility, so a hidden ancestor also pauses the animation.
    m_cubit.setPaused(window == nullptr || !isVisible());
}
