/*
 * Draws the touch pie as a ChartFrame of ring sectors and centred titles, and maps pointer
 * positions back to slices. touchedIndex is set from outside and makes one slice thicker and its
 * title larger. outerRadii feeds both buildFrame and sliceAt, so hit testing uses the same radii
 * that are drawn. Hover and press only emit touched or touchCleared and never change touchedIndex
 * themselves.
 */
#include "app/widgets/charts/pie/basic_pie_chart_item.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <algorithm>

BasicPieChartItem::BasicPieChartItem(QQuickItem *parent)
    : PieChartItem(parent)
{
    // Without hover events, hoverMoveEvent and hoverLeaveEvent would never run.
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void BasicPieChartItem::setTouchedIndex(int index)
{
    if (index == m_touchedIndex)
        return;
    m_touchedIndex = index;
    Q_EMIT touchedIndexChanged();
    // The touched slice changes both radius and title size, so the frame must be rebuilt.
    invalidate();
}

void BasicPieChartItem::setTitleColor(const QColor &color)
{
    if (color == m_titleColor)
        return;
    m_titleColor = color;
    Q_EMIT titleColorChanged();
    invalidate();
}

std::vector<double> BasicPieChartItem::outerRadii() const
{
    std::vector<double> radii;
    // One outer radius per entry: 40 + 50 = 90 normally, 40 + 60 = 100 for the touched slice.
    for (size_t i = 0; i < entries().size(); ++i)
        radii.push_back(holeRadius + sectionRadius(static_cast<int>(i) == m_touchedIndex));
    return radii;
}

ChartFrame BasicPieChartItem::buildFrame() const
{
    ChartFrame frame;
    frame.plot = boundingRect();
    const auto slices = PieGeometry::slices(values());
    const auto radii = outerRadii();
    // Each shape is tagged "slice" with its index, so section() can find it in the last frame.
    for (size_t i = 0; i < slices.size(); ++i) {
        frame.addShape({ PieGeometry::sector(centre(), holeRadius, radii[i], slices[i]),
            Qt::NoPen,
            colorAt(i),
            QStringLiteral("slice"),
            static_cast<int>(i) });
    }
    for (size_t i = 0; i < slices.size(); ++i) {
        const bool touched = static_cast<int>(i) == m_touchedIndex;
        QFont font;
        font.setPixelSize(titleSize(touched));
        font.setWeight(QFont::Bold);
        const QString title = amountText(i);
        // The title sits halfway through the ring's thickness: 40 + 50 / 2 = 65 from the centre,
        // or 40 + 30 = 70 when touched.
        const QPointF at = PieGeometry::pointAt(centre(), holeRadius + sectionRadius(touched) / 2, slices[i].middle());
        const QSizeF size = QFontMetricsF(font).size(0, title);
        // The box is centred on that point using the measured size of the bold text.
        frame.addText({ QRectF(at - QPointF(size.width() / 2, size.height() / 2), size),
            title,
            font,
            m_titleColor,
            Qt::AlignCenter,
            QStringLiteral("title") });
    }
    return frame;
}

QVariantMap BasicPieChartItem::section(int index) const
{
    const auto slices = frame().shapesOf(QStringLiteral("slice"));
    const auto titles = frame().textsOf(QStringLiteral("title"));
    // Reads from the last built frame, so an index outside either list gives an empty map.
    if (index < 0 || static_cast<size_t>(index) >= titles.size() || static_cast<size_t>(index) >= slices.size())
        return {};
    // The outer edge lies furthest from the centre.
    double outer = 0;
    // The thickness is measured as the farthest polygon point from the centre minus the hole. For
    // example, 90 − 40 gives 50.
    for (const QPointF &point : slices[index]->path.toFillPolygon())
        outer = std::max(outer, QLineF(centre(), point).length());
    return { { QStringLiteral("radius"), outer - holeRadius },
        { QStringLiteral("titleSize"), titles[index]->font.pixelSize() } };
}

int BasicPieChartItem::sliceAt(QPointF point) const
{
    // Passing outerRadii means the enlarged touched slice is hit up to 100, not 90.
    return PieGeometry::hitTest(PieGeometry::slices(values()), centre(), point, holeRadius, outerRadii());
}

QPointF BasicPieChartItem::sliceCentre(int index) const
{
    const auto slices = PieGeometry::slices(values());
    if (index < 0 || static_cast<size_t>(index) >= slices.size())
        return {};
    // Always uses the untouched thickness: 65 from the centre along the slice's middle angle.
    return PieGeometry::pointAt(centre(), holeRadius + sectionRadius(false) / 2, slices[index].middle());
}

void BasicPieChartItem::hoverMoveEvent(QHoverEvent *event)
{
    // Emits -1 when the pointer is in the hole, outside the ring or over no slice.
    Q_EMIT touched(sliceAt(event->position()));
}

void BasicPieChartItem::hoverLeaveEvent(QHoverEvent *)
{
    Q_EMIT touchCleared();
}

void BasicPieChartItem::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT touched(sliceAt(event->position()));
}
