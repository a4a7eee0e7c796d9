/*
 * Builds a single-series bar chart as a ChartFrame of grid lines, value titles, name titles and
 * rods, and tracks the bar under the pointer. setChartData records the values drawn now in
 * m_fromValues and reads the new items. updateShown then blends the two through
 * ChartTransition::between at m_change, which setChange moves from 0 to 1. The rods, axis range,
 * left titles and tooltip anchor all use the blended m_shown, while tooltip text reads the final
 * m_items. Both setters end in invalidate() so the frame is rebuilt.
 */
#include "app/widgets/charts/bar/basic_bar_chart_item.h"

#include "app/widgets/charts/bar/components/bar_chart_title_widgets.h"
#include "app/widgets/charts/bar/components/bar_chart_tooltip.h"
#include "app/widgets/charts/bar/utils/bar_chart_data_builder.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/charts/core/chart_scale.h"
#include "app/widgets/charts/core/chart_transition.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace
{
// Offset from the plot's bottom edge to the vertical centre of the name titles.
constexpr double bottomTitleGap = 16;
// Ticks 0, 2.5, 5, 7.5 would give lines only at 0 and 5.
constexpr double gridMultiple = 5;
} // namespace

BasicBarChartItem::BasicBarChartItem(QQuickItem *parent)
    : ChartItem(parent)
{
    // Without accepting hover, QQuickItem would not deliver the move and leave events that drive
    // m_hovered.
    setAcceptHoverEvents(true);
}

void BasicBarChartItem::setChartData(const QVariantList &data)
{
    // Setting equal data again returns early, so it neither restarts the move nor drops the hover.
    if (data == m_chartData)
        return;
    m_chartData = data;
    // The rods move on from where they are drawn now, also in the middle of a change.
    m_fromValues.clear();
    for (const BarItem &item : m_shown)
        m_fromValues.push_back(item.value);
    m_items = ChartPoints::readBarItems(data);
    // Old hover indices may point past or at a different item in the new list.
    m_hovered = -1;
    updateShown();
    Q_EMIT chartDataChanged();
    Q_EMIT axisChanged();
    Q_EMIT hoverChanged();
    invalidate();
    // No changeBegan for the first data or for emptying the chart: there is nothing to move from
    // or to. m_change is left as it is, and restarting from 0 is up to whoever handles this
    // signal.
    if (!m_fromValues.empty() && !m_items.empty())
        Q_EMIT changeBegan();
}

void BasicBarChartItem::setChange(double change)
{
    // Clamping before the equality test makes an overshoot such as 1.2 behave as 1 and repeat
    // nothing.
    change = std::clamp(change, 0.0, 1.0);
    if (change == m_change)
        return;
    m_change = change;
    updateShown();
    Q_EMIT changeChanged();
    Q_EMIT axisChanged();
    // The anchor follows the moving rod's top, so a hovered tooltip must be told to reposition.
    if (m_hovered >= 0)
        Q_EMIT hoverChanged();
    invalidate();
}

void BasicBarChartItem::updateShown()
{
    std::vector<std::optional<double>> to;
    to.reserve(m_items.size());
    for (const BarItem &item : m_items)
        to.push_back(item.value);
    const std::vector<std::optional<double>> values = ChartTransition::between(m_fromValues, to, m_change);
    // Names and the rest come from the new items; only the values are replaced by the blended
    // ones.
    m_shown = m_items;
    for (size_t i = 0; i < m_shown.size(); ++i)
        m_shown[i].value = values[i];
}

std::pair<double, double> BasicBarChartItem::axisRangeOf(const std::vector<BarItem> &items)
{
    const double smallest = BarChartDataBuilder::calculateMinValue(items);
    const double largest = BarChartDataBuilder::calculateMaxValue(items);
    // Non-finite extremes fall back to a 0 to 1 axis.
    if (!std::isfinite(smallest) || !std::isfinite(largest))
        return { 0, 1 };
    // Values 10 and 40 give an axis from 9 to 40; the upper end never drops below 0.
    return { 0.9 * smallest, std::max(largest, 0.0) };
}

QRectF BasicBarChartItem::plot() const
{
    // Leaves reservedTitleSize on the left for value titles and at the bottom for names, and 8 at
    // the top and right. Both sides are kept at least 1 so the scale never divides by zero.
    return QRectF(reservedTitleSize,
        8,
        std::max(1.0, width() - reservedTitleSize - 8),
        std::max(1.0, height() - reservedTitleSize - 8));
}

double BasicBarChartItem::yAt(double value) const
{
    const QRectF p = plot();
    const double low = axisMinimum();
    // A degenerate range, such as every value 0, becomes 0 to 1 instead of dividing by zero.
    const double high = axisMaximum() > low ? axisMaximum() : low + 1;
    // Example: plot bottom 200, height 150, axis 9 to 40; value 40 maps to 200 - 31/31*150 = 50,
    // the plot top.
    return p.bottom() - (value - low) / (high - low) * p.height();
}

double BasicBarChartItem::xAt(size_t index) const
{
    const QRectF p = plot();
    // Band centres: with left 38, width 400 and 4 items, index 0 sits at 38 + 0.5 * 100 = 88.
    return p.left()
        + (static_cast<double>(index) + 0.5) * p.width() / static_cast<double>(std::max<size_t>(1, m_items.size()));
}

ChartFrame BasicBarChartItem::buildFrame() const
{
    ChartFrame frame;
    const QRectF p = plot();
    frame.plot = p;
    if (m_shown.empty())
        return frame;
    const double low = axisMinimum();
    const double high = axisMaximum();
    // Grid lines at the default steps that are whole multiples of 5.
    const QColor gridColor = ChartColors::withAlpha(ChartColors::grey, 26);
    for (double value : ChartScale::linearTicks(low, high, 5)) {
        if (std::fmod(value, gridMultiple) != 0)
            continue;
        QPainterPath line;
        line.moveTo(p.left(), yAt(value));
        line.lineTo(p.right(), yAt(value));
        frame.addShape({ line, QPen(gridColor, 1), Qt::NoBrush, QStringLiteral("grid") });
    }
    // Uses the largest blended value, so the left titles move with the rods.
    for (double value :
        BarChartTitleWidgets::leftTitleValues(low, high, BarChartDataBuilder::calculateMaxValue(m_shown))) {
        const auto title = BarChartTitleWidgets::buildLeftTitle(value);
        const QFontMetricsF metrics(title.font);
        frame.addText({ QRectF(0, yAt(value) - metrics.height() / 2, reservedTitleSize, metrics.height()),
            title.text,
            title.font,
            title.color,
            Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("leftTitle") });
    }
    for (size_t i = 0; i < m_shown.size(); ++i) {
        const auto bottom = BarChartTitleWidgets::buildBottomTitle(m_shown, static_cast<double>(i));
        // Each name is elided to its band's width.
        const double band = p.width() / static_cast<double>(m_shown.size());
        const QFontMetricsF metrics(bottom.font);
        frame.addText(
            { QRectF(xAt(i) - band / 2, p.bottom() + bottomTitleGap - metrics.height() / 2, band, metrics.height()),
                metrics.elidedText(bottom.text, Qt::ElideRight, band),
                bottom.font,
                bottom.color,
                Qt::AlignCenter,
                QStringLiteral("bottomTitle") });
        // Items without a value keep their name title but get no rod.
        if (!m_shown[i].value)
            continue;
        const BarRod rod = BarChartDataBuilder::buildGroupData(
            BarChartDataBuilder::colorAt(i), static_cast<double>(i), *m_shown[i].value);
        // Both ends are clamped to the axis' lower end: with the axis from 9, a rod from 0 starts
        // at the plot bottom. min/max then keeps the rectangle's height positive either way.
        const double top = yAt(std::max(rod.toY, low));
        const double base = yAt(std::max(rod.fromY, low));
        QPainterPath path;
        path.addRect(QRectF(QPointF(xAt(i) - rod.width / 2, std::min(top, base)),
            QPointF(xAt(i) + rod.width / 2, std::max(top, base))));
        ChartFrame::Shape shape { path, Qt::NoPen, rod.color, QStringLiteral("bar"), static_cast<int>(i) };
        shape.clipped = true;
        frame.addShape(std::move(shape));
    }
    return frame;
}

QString BasicBarChartItem::tooltipTitle() const
{
    return m_hovered >= 0
        ? BarChartTooltip::buildTooltipData(m_items, m_hovered, m_items[m_hovered].value.value_or(0)).title
        : QString();
}

QString BasicBarChartItem::tooltipValue() const
{
    return m_hovered >= 0
        ? BarChartTooltip::buildTooltipData(m_items, m_hovered, m_items[m_hovered].value.value_or(0)).value
        : QString();
}

QColor BasicBarChartItem::tooltipTitleColor() const
{
    // The colours do not depend on an item, so empty data serves.
    return BarChartTooltip::buildTooltipData({}, 0, 0).titleColor;
}

QColor BasicBarChartItem::tooltipValueColor() const
{
    return BarChartTooltip::buildTooltipData({}, 0, 0).valueColor;
}

QPointF BasicBarChartItem::tooltipAnchor() const
{
    if (m_hovered < 0)
        return {};
    // The anchor sits on the hovered rod's drawn top, never below the axis' lower end.
    return { xAt(m_hovered), yAt(std::max(m_shown[m_hovered].value.value_or(0), axisMinimum())) };
}

void BasicBarChartItem::hoverMoveEvent(QHoverEvent *event)
{
    const QRectF p = plot();
    int index = -1;
    if (!m_items.empty() && p.contains(event->position()))
        index = std::clamp(
            static_cast<int>((event->position().x() - p.left()) / p.width() * static_cast<double>(m_items.size())),
            0,
            static_cast<int>(m_items.size()) - 1);
    // Signals only when the hovered bar actually changes.
    if (index == m_hovered)
        return;
    m_hovered = index;
    Q_EMIT hoverChanged();
}

void BasicBarChartItem::hoverLeaveEvent(QHoverEvent *)
{
    if (m_hovered < 0)
        return;
    m_hovered = -1;
    Q_EMIT hoverChanged();
}
