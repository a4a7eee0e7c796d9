/*
 * Turns a line chart's pointer input into changes of its shown ranges, and passes pointing on to
 * hooks that subclasses fill in. Setting data or colours, a size change and any range change each
 * either drop the cached PlotMapping or repaint, and currentMapping rebuilds that map lazily from
 * plotSpec. Hover lookups, point positions and the frame therefore share one map until the next
 * change. Mouse drags past tapSlop, one-finger touch moves, two-finger distance ratios and
 * touchpad zoom steps all become ChartRangeUpdater events. applyGesture resolves each event
 * against the built ranges before setCurrentRanges stores the result.
 */
#include "app/widgets/charts/line/components/line_chart_item.h"

#include "app/widgets/charts/core/chart_colors.h"

#include <QLineF>
#include <QNativeGestureEvent>

namespace
{
// Pointer travel below which a press and release is a tap, not a drag.
constexpr double tapSlop = 4;
} // namespace

LineChartItem::LineChartItem(QQuickItem *parent)
    : ChartItem(parent)
{
    // Hover events are needed so that pointerHovered gets moves without a button held down.
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void LineChartItem::setChartData(const QVariantList &data)
{
    // Equal data returns early, so assigning the same list again keeps the cached map and emits
    // nothing.
    if (data == m_chartData)
        return;
    m_chartData = data;
    // The points are parsed once here; series(), nearestPointAt and plotSpec all read this parse.
    m_set = ChartPoints::readLinePoints(data);
    // The map depends on the data's extent and on the width of its value labels, so it has to be
    // rebuilt.
    m_mapping.reset();
    Q_EMIT chartDataChanged();
    invalidate();
}

void LineChartItem::setColors(const QVariantList &colors)
{
    if (colors == m_colorList)
        return;
    m_colorList = colors;
    // m_colorList keeps the list as given for the property getter, while m_colors holds the
    // converted colours that drawing reads.
    m_colors = ChartColors::fromList(colors);
    Q_EMIT colorsChanged();
    invalidate();
}

LineGeometry::PointRef LineChartItem::nearestPointAt(QPointF at) const
{
    // Goes through currentMapping, so a hover after a resize or a pan is measured against the new
    // map.
    return LineGeometry::nearestPoint(m_set, currentMapping(), at);
}

QPointF LineChartItem::pointPosition(int series, int index) const
{
    // An out-of-range series or index gives a default QPointF rather than failing.
    if (series < 0 || static_cast<size_t>(series) >= m_set.series.size() || index < 0
        || static_cast<size_t>(index) >= m_set.series[series].x.size())
        return {};
    const LineSeries &line = m_set.series[series];
    return currentMapping().map(line.x[index], line.y[index]);
}

LinePlotSpec LineChartItem::plotSpec() const
{
    LinePlotSpec spec;
    spec.size = size();
    spec.set = &m_set;
    return spec;
}

PlotMapping LineChartItem::currentMapping() const
{
    // m_mapping is mutable, so const readers such as pointPosition and buildFrame can fill the
    // cache on first use.
    if (!m_mapping)
        m_mapping = LinePlotFrame::mapping(plotSpec());
    return *m_mapping;
}

ChartFrame LineChartItem::buildFrame() const
{
    // The frame and the hover lookups use the same cached map, so what is drawn matches what the
    // pointer hits.
    return LinePlotFrame::build(plotSpec(), currentMapping());
}

void LineChartItem::resetRanges()
{
    setCurrentRanges(builtHorizontal(), builtVertical());
}

void LineChartItem::setCurrentRanges(ChartRange horizontal, ChartRange vertical)
{
    // Unchanged ranges return early, so a double click while at the built ranges neither signals
    // nor repaints.
    if (horizontal == m_horizontal && vertical == m_vertical)
        return;
    m_horizontal = horizontal;
    m_vertical = vertical;
    m_mapping.reset();
    Q_EMIT currentRangesChanged();
    invalidate();
}

void LineChartItem::applyGesture(const ChartRangeUpdater::Event &event)
{
    // The updater gets the built ranges, and its callback packs the four numbers it reports back
    // into two ranges for reportPinch.
    const ChartRangeUpdater updater(
        builtHorizontal(), builtVertical(), [this](double hs, double he, double vs, double ve) {
            reportPinch({ hs, he }, { vs, ve });
        });
    const auto [h, v] = updater.apply(m_horizontal, m_vertical, event);
    setCurrentRanges(h, v);
}

ChartRangeUpdater::Event LineChartItem::scaleUpdate(int pointers) const
{
    ChartRangeUpdater::Event event;
    event.kind = ChartRangeUpdater::Event::Kind::ScaleUpdate;
    event.pointerCount = pointers;
    // Every event carries the pointer count and the item's size; callers then fill in the delta or
    // the scales.
    event.chartSize = size();
    return event;
}

void LineChartItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // Only a size change drops the map, because a move leaves the item's own coordinates as they
    // were.
    if (newGeometry.size() != oldGeometry.size())
        m_mapping.reset();
    ChartItem::geometryChange(newGeometry, oldGeometry);
}

void LineChartItem::hoverMoveEvent(QHoverEvent *event)
{
    pointerHovered(event->position());
}

void LineChartItem::hoverLeaveEvent(QHoverEvent *)
{
    pointerLeft();
}

void LineChartItem::mousePressEvent(QMouseEvent *event)
{
    m_lastPointer = event->position();
    // m_dragged is cleared on each press, so the release judges only this press as a tap or a
    // drag.
    m_dragged = false;
    // Drags over the chart pan it; a scrolling page around it must not take them.
    setKeepMouseGrab(true);
    event->accept();
}

void LineChartItem::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF delta = event->position() - m_lastPointer;
    // Moves are ignored until the Manhattan travel reaches 4 px, and m_lastPointer stays at the
    // press. A move of (2,1), travel 3, is ignored; a move of (3,2), travel 5, pans by the whole
    // (3,2).
    if (!m_dragged && delta.manhattanLength() < tapSlop)
        return;
    m_dragged = true;
    m_lastPointer = event->position();
    ChartRangeUpdater::Event pan = scaleUpdate(1);
    pan.focalPointDelta = delta;
    applyGesture(pan);
    // Hovering again keeps the pointed row or tooltip following the pointer during a drag.
    pointerHovered(event->position());
}

void LineChartItem::mouseReleaseEvent(QMouseEvent *event)
{
    // A release after any drag does not count as a tap.
    if (!m_dragged)
        pointerTapped(event->position(), false);
}

void LineChartItem::mouseDoubleClickEvent(QMouseEvent *)
{
    ChartRangeUpdater::Event doubleTap;
    doubleTap.kind = ChartRangeUpdater::Event::Kind::DoubleTap;
    applyGesture(doubleTap);
}

void LineChartItem::touchEvent(QTouchEvent *event)
{
    // Keeps the touch grab so that an item around the chart does not take over a finger moving on
    // it.
    setKeepTouchGrab(true);
    const auto &points = event->points();
    if (points.size() == 1) {
        const QPointF at = points.front().position();
        if (event->type() == QEvent::TouchBegin) {
            m_lastPointer = at;
            // Unlike the mouse, touch has no slop: a touch begins with a tap, and every later move
            // taps again.
            pointerTapped(at, true);
        } else if (event->type() == QEvent::TouchUpdate) {
            // One finger pans by its travel since the last event, then taps at its new place so
            // the selection follows it.
            ChartRangeUpdater::Event pan = scaleUpdate(1);
            pan.focalPointDelta = at - m_lastPointer;
            m_lastPointer = at;
            applyGesture(pan);
            pointerTapped(at, true);
        }
    } else if (points.size() >= 2) {
        // Only the first two points count; their distance is compared with the distance stored at
        // the pinch's start.
        const double distance = QLineF(points[0].position(), points[1].position()).length();
        // A stored distance of 0 or less means no pinch has started, for example when a second
        // finger joins during an update instead of a begin.
        if (m_touchStartDistance <= 0 || event->type() == QEvent::TouchBegin) {
            m_touchStartDistance = distance;
            m_pinchScale = 1;
        } else if (distance > 0) {
            ChartRangeUpdater::Event pinch = scaleUpdate(2);
            const double scale = distance / m_touchStartDistance;
            pinch.previousHorizontalScale = pinch.previousVerticalScale = m_pinchScale;
            pinch.horizontalScale = pinch.verticalScale = scale;
            m_pinchScale = scale;
            applyGesture(pinch);
        }
    }
    if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel)
        m_touchStartDistance = 0;
    event->accept();
}

bool LineChartItem::event(QEvent *event)
{
    if (event->type() != QEvent::NativeGesture)
        return ChartItem::event(event);
    auto *gesture = static_cast<QNativeGestureEvent *>(event);
    switch (gesture->gestureType()) {
    case Qt::BeginNativeGesture:
        m_pinchScale = 1;
        break;
    case Qt::ZoomNativeGesture: {
        // A touchpad pinch reports the scale's change since its previous step.
        ChartRangeUpdater::Event pinch = scaleUpdate(2);
        // The touchpad reports relative steps, so the scale compounds: starting at 1, two steps of
        // 0.1 give 1.1 and then 1.21.
        const double scale = m_pinchScale * (1 + gesture->value());
        pinch.previousHorizontalScale = pinch.previousVerticalScale = m_pinchScale;
        pinch.horizontalScale = pinch.verticalScale = scale;
        m_pinchScale = scale;
        applyGesture(pinch);
        break;
    }
    case Qt::SmartZoomNativeGesture:
        // A touchpad smart zoom reuses the double-click handling, which never reads its event, so
        // a null event is passed.
        mouseDoubleClickEvent(nullptr);
        break;
    default:
        break;
    }
    // Every native gesture is accepted, including the kinds ignored above.
    event->accept();
    return true;
}
