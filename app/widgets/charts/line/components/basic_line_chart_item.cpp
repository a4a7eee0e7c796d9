/*
 * Draws a small line chart from a list of maps. setChartData turns the data into spots and
 * snapshots the drawn values as the start of a change. updateShown blends from that snapshot to
 * the new spots by m_change and keeps their y range. buildFrame maps the shown spots to pixels
 * through pixelOf and adds the line and, while hovering, a dot. m_change is not reset here; the
 * line moves only as the view drives setChange after changeBegan.
 */
#include "app/widgets/charts/line/components/basic_line_chart_item.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/charts/core/chart_points.h"
#include "app/widgets/charts/core/chart_transition.h"
#include "app/widgets/charts/core/line_geometry.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace
{
constexpr double lineWidth = 2;
} // namespace

BasicLineChartItem::BasicLineChartItem(QQuickItem *parent)
    : ChartItem(parent)
{
    setAcceptHoverEvents(true);
}

void BasicLineChartItem::setChartData(const QVariantList &data)
{
    // Equal data returns early, so a running change is not restarted.
    if (data == m_chartData)
        return;
    m_chartData = data;
    // The line moves on from where it is drawn now, also in the middle of a change.
    m_fromValues.clear();
    // Taking the snapshot from m_shown starts the new change from the in-between line if one is on
    // screen.
    for (const QPointF &spot : m_shown)
        m_fromValues.emplace_back(spot.y());
    m_spots = spotsOf(data);
    // The old hover index may not exist in the new data, so hovering is cleared.
    m_hovered = -1;
    updateShown();
    Q_EMIT chartDataChanged();
    Q_EMIT hoverChanged();
    invalidate();
    // First data, or data that empties the chart, does not ask for a change.
    if (!m_fromValues.empty() && !m_spots.empty())
        Q_EMIT changeBegan();
}

void BasicLineChartItem::setChange(double change)
{
    change = std::clamp(change, 0.0, 1.0);
    if (change == m_change)
        return;
    m_change = change;
    updateShown();
    Q_EMIT changeChanged();
    // The hover position follows the shown values, so it moves with the change.
    if (m_hovered >= 0)
        Q_EMIT hoverChanged();
    invalidate();
}

void BasicLineChartItem::updateShown()
{
    std::vector<std::optional<double>> to;
    to.reserve(m_spots.size());
    for (const QPointF &spot : m_spots)
        to.emplace_back(spot.y());
    const std::vector<std::optional<double>> values = ChartTransition::between(m_fromValues, to, m_change);
    m_shown.clear();
    for (size_t i = 0; i < m_spots.size(); ++i)
        m_shown.emplace_back(m_spots[i].x(), values[i].value_or(0));
    // Without spots, the range is 0..0.
    m_minY = m_maxY = 0;
    if (!m_shown.empty()) {
        const auto [low, high]
            = std::minmax_element(m_shown.begin(), m_shown.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
        m_minY = low->y();
        m_maxY = high->y();
    }
}

std::vector<QPointF> BasicLineChartItem::spotsOf(const QVariantList &data)
{
    std::vector<QPointF> spots;
    spots.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i)
        spots.emplace_back(
            static_cast<double>(i), ChartPoints::numberOf(data[i].toMap().value(QStringLiteral("value"))).value_or(0));
    return spots;
}

QColor BasicLineChartItem::lineColorOf(const std::vector<QPointF> &spots)
{
    if (spots.empty())
        return ChartColors::grey;
    // An equal first and last value gives green.
    return spots.front().y() > spots.back().y() ? ChartColors::red : ChartColors::green;
}

QPointF BasicLineChartItem::pixelOf(size_t index) const
{
    // The line's width stays inside the item.
    const QRectF area
        = QRectF(0, 0, width(), height()).adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);
    // A single spot, or a flat line, sits at the middle. Example: 5 spots with y from 10 to 20,
    // index 2 with value 15, gives fractions of 0.5 and 0.5, the centre.
    const double xSpan = m_shown.size() > 1 ? static_cast<double>(m_shown.size() - 1) : 1;
    const double ySpan = m_maxY > m_minY ? m_maxY - m_minY : 1;
    const double yFraction = m_maxY > m_minY ? (m_shown[index].y() - m_minY) / ySpan : 0.5;
    const double xFraction = m_shown.size() > 1 ? m_shown[index].x() / xSpan : 0.5;
    return { area.left() + xFraction * area.width(), area.bottom() - yFraction * area.height() };
}

ChartFrame BasicLineChartItem::buildFrame() const
{
    ChartFrame frame;
    frame.plot = QRectF(0, 0, width(), height());
    if (m_spots.empty())
        return frame;
    std::vector<QPointF> pixels;
    pixels.reserve(m_spots.size());
    for (size_t i = 0; i < m_spots.size(); ++i)
        pixels.push_back(pixelOf(i));
    // More spots than pixels across are thinned to one-pixel columns.
    if (pixels.size() > static_cast<size_t>(std::max(1.0, width())))
        pixels = LineGeometry::decimateByColumn(pixels, 1);
    QPainterPath path = LineGeometry::straightPath(pixels);
    if (m_spots.size() == 1)
        path.lineTo(pixels.front() + QPointF(0.01, 0));
    frame.addShape({ path,
        QPen(lineColor(), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
        Qt::NoBrush,
        QStringLiteral("line"),
        0 });
    if (m_hovered >= 0) {
        QPainterPath dot;
        dot.addEllipse(pixelOf(m_hovered), 3, 3);
        frame.addShape({ dot, Qt::NoPen, lineColor(), QStringLiteral("point"), m_hovered });
    }
    return frame;
}

QString BasicLineChartItem::hoveredText() const
{
    // Shows the new value, not the in-between one drawn during a change.
    return m_hovered >= 0 ? NumberFormat::qCompact(m_spots[m_hovered].y()) : QString();
}

QPointF BasicLineChartItem::hoveredPosition() const
{
    return m_hovered >= 0 ? pixelOf(m_hovered) : QPointF();
}

void BasicLineChartItem::hoverMoveEvent(QHoverEvent *event)
{
    if (m_spots.empty())
        return;
    // Example: width 200, pointer at 150, 5 spots gives 0.75 × 4 = 3, so index 3.
    const double fraction = width() > 0 ? std::clamp(event->position().x() / width(), 0.0, 1.0) : 0;
    const int index = static_cast<int>(std::lround(fraction * static_cast<double>(m_spots.size() - 1)));
    // The same index means no signal and no repaint.
    if (index == m_hovered)
        return;
    m_hovered = index;
    Q_EMIT hoverChanged();
    invalidate();
}

void BasicLineChartItem::hoverLeaveEvent(QHoverEvent *)
{
    if (m_hovered < 0)
        return;
    m_hovered = -1;
    Q_EMIT hoverChanged();
    invalidate();
}
