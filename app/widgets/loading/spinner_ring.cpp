#include "app/widgets/loading/spinner_ring.h"

#include <QPainter>
#include <QPen>

SpinnerRing::SpinnerRing(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SpinnerRing::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void SpinnerRing::setStrokeWidth(qreal width)
{
    if (qFuzzyCompare(width, m_strokeWidth))
        return;
    m_strokeWidth = width;
    update();
    Q_EMIT strokeWidthChanged();
}

void SpinnerRing::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // The stroke's middle runs a stroke's width inside the item's edge.
    const QRectF circle = boundingRect().adjusted(m_strokeWidth, m_strokeWidth, -m_strokeWidth, -m_strokeWidth);
    // From three o'clock, clockwise: Qt counts angles anticlockwise, in sixteenths of a degree.
    painter->drawArc(circle, 0, -270 * 16);
}
