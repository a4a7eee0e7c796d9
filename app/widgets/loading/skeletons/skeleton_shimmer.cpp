#include "app/widgets/loading/skeletons/skeleton_shimmer.h"

SkeletonShimmer::SkeletonShimmer(QQuickItem *parent)
    : QQuickItem(parent)
{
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

QLinearGradient SkeletonShimmer::gradient(const QRectF &bounds, double offset, bool dark)
{
    const QPointF shift(offset * bounds.width(), 0);
    QLinearGradient band(bounds.topLeft() + shift, bounds.bottomRight() + shift);
    const QColor base = baseColor(dark);
    band.setColorAt(0, base);
    band.setColorAt(0.35, base);
    band.setColorAt(0.5, highlightColor(dark));
    band.setColorAt(0.65, base);
    band.setColorAt(1, base);
    return band;
}

QLinearGradient SkeletonShimmer::gradientFor(const QQuickItem *item) const
{
    return gradient(mapRectToItem(item, boundingRect()), offset(), m_dark);
}

SkeletonShimmer *SkeletonShimmer::enclosing(const QQuickItem *item)
{
    for (QQuickItem *above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        if (auto *shimmer = qobject_cast<SkeletonShimmer *>(above))
            return shimmer;
    }
    return nullptr;
}

void SkeletonShimmer::componentComplete()
{
    QQuickItem::componentComplete();
    m_cubit.initAnimation();
    m_cubit.setPaused(window() == nullptr);
}

void SkeletonShimmer::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && isComponentComplete())
        m_cubit.setPaused(value.window == nullptr);
}
