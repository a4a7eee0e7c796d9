/*
 * Paints skeleton parts as QQuickPaintedItems: each subclass supplies a Drawing, and the base
 * class fills or strokes its parts with the enclosing SkeletonShimmer's gradient or, without one,
 * the base colour. A part looks up its shimmer again when its parent or scene changes, repaints on
 * the shimmer's colour changes, and on band moves repaints only when the band touches it now or
 * did at the last paint.
 */
#include "app/widgets/loading/skeletons/skeleton_painters.h"

#include "app/widgets/loading/skeletons/skeleton_shimmer.h"

#include <QPainter>

SkeletonPart::SkeletonPart(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SkeletonPart::setOverflow(double overflow)
{
    if (overflow == m_overflow)
        return;
    m_overflow = overflow;
    Q_EMIT overflowChanged();
    update();
}

QRectF SkeletonPart::area() const
{
    // An item 120 wide with overflow 10 gets a 100-wide area starting at (10, 10).
    return boundingRect().adjusted(m_overflow, m_overflow, -m_overflow, -m_overflow);
}

void SkeletonPart::paint(QPainter *painter)
{
    QBrush fill(SkeletonShimmer::baseColor(true));
    if (m_shimmer) {
        const QLinearGradient band = m_shimmer->gradientFor(this);
        // Painted with the GUI thread blocked, so bandMoved() reads it safely.
        m_bandShown = SkeletonShimmer::bandReaches(band, boundingRect());
        fill = QBrush(band);
    }
    const QRectF drawingArea = area();
    painter->setRenderHint(QPainter::Antialiasing);
    // The band is mapped into item coordinates; the drawing is moved onto the area.
    for (const SkeletonGeometry::Part &part : drawing()) {
        // Drawings start at (0, 0) of the area, so each path is shifted by the overflow margin to
        // its place in the item.
        const QPainterPath path = part.path.translated(drawingArea.topLeft());
        if (part.strokeWidth > 0) {
            // FlatCap ends each stroke exactly at its end points, so lines reach no further than
            // their coordinates.
            painter->strokePath(path, QPen(fill, part.strokeWidth, Qt::SolidLine, Qt::FlatCap));
        } else {
            painter->fillPath(path, fill);
        }
    }
}

void SkeletonPart::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Only a new parent or scene can change which shimmer encloses the part, so only those changes
    // repeat the lookup.
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemParentHasChanged || change == ItemSceneChange)
        follow(SkeletonShimmer::enclosing(this));
}

void SkeletonPart::follow(SkeletonShimmer *shimmer)
{
    if (shimmer == m_shimmer)
        return;
    if (m_shimmer)
        m_shimmer->disconnect(this);
    m_shimmer = shimmer;
    if (m_shimmer) {
        connect(m_shimmer, &SkeletonShimmer::offsetChanged, this, &SkeletonPart::bandMoved);
        connect(m_shimmer, &SkeletonShimmer::colorsChanged, this, &QQuickItem::update);
    }
    // Repaints even when the new shimmer is null, so the fill drops back to the base colour.
    update();
}

// m_bandShown is set in paint(), so it describes the last drawn frame rather than the last offset.
void SkeletonPart::bandMoved()
{
    // The picture is redrawn when it will show the band or still shows it from its last paint.
    if (m_bandShown || SkeletonShimmer::bandReaches(m_shimmer->gradientFor(this), boundingRect()))
        update();
}

SkeletonBox::SkeletonBox(QQuickItem *parent)
    : SkeletonPart(parent)
{
}

void SkeletonBox::setRadius(double radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

SkeletonGeometry::Drawing SkeletonBox::drawing() const
{
    QPainterPath path;
    // The rectangle starts at (0, 0) because paint() adds the area's offset.
    path.addRoundedRect(QRectF(QPointF(), area().size()), m_radius, m_radius);
    return { { path, 0 } };
}

BarGraphSkeletonPainter::BarGraphSkeletonPainter(QQuickItem *parent)
    : SkeletonPart(parent)
{
    // Writing a MEMBER property emits settingsChanged, and this connection turns that into a
    // repaint.
    connect(this, &BarGraphSkeletonPainter::settingsChanged, this, &QQuickItem::update);
}

SkeletonGeometry::Drawing BarGraphSkeletonPainter::drawing() const
{
    return SkeletonGeometry::barGraph(area().size(), m_bars, m_barWidth);
}

LineGraphSkeletonPainter::LineGraphSkeletonPainter(QQuickItem *parent)
    : SkeletonPart(parent)
{
    connect(this, &LineGraphSkeletonPainter::settingsChanged, this, &QQuickItem::update);
}

SkeletonGeometry::Drawing LineGraphSkeletonPainter::drawing() const
{
    return SkeletonGeometry::lineGraph(area().size(), m_lines);
}

PieChartSkeletonPainter::PieChartSkeletonPainter(QQuickItem *parent)
    : SkeletonPart(parent)
{
    connect(this, &PieChartSkeletonPainter::settingsChanged, this, &QQuickItem::update);
}

SkeletonGeometry::Drawing PieChartSkeletonPainter::drawing() const
{
    return SkeletonGeometry::pieChart(area().size(), m_segments);
}

// It has no settings of its own, so no repaint connection is made here.
MiniLineGraphSkeletonPainter::MiniLineGraphSkeletonPainter(QQuickItem *parent)
    : SkeletonPart(parent)
{
}

SkeletonGeometry::Drawing MiniLineGraphSkeletonPainter::drawing() const
{
    return SkeletonGeometry::miniLine(area().size());
}
