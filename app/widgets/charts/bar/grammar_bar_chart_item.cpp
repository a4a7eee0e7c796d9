/*
 * Stores the grammar chart's presets and turns them into a BarPlotSpec. Each setter ignores an
 * equal value, otherwise emits its signal and calls invalidate. All pointer input goes through
 * pointAt, which selects the item under the point and passes the coordinate along the names'
 * dimension for the crosshair. With selectOnTap off, hovering selects; with it on, hovering is
 * ignored and presses, touches or tapAt select.
 */
#include "app/widgets/charts/bar/grammar_bar_chart_item.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"

#include <QMouseEvent>

GrammarBarChartItem::GrammarBarChartItem(QQuickItem *parent)
    : BarChartItem(parent)
{
    // Hover events drive selection while selectOnTap is off. Touches are accepted in both modes,
    // but mouse buttons only once setSelectOnTap(true) accepts the left button.
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
}

void GrammarBarChartItem::setBarWidth(int width)
{
    // An equal width returns before any signal or invalidate; every other setter below follows the
    // same pattern.
    if (width == m_barWidth)
        return;
    m_barWidth = width;
    // barWidth has its own signal, while all other presets share presetChanged.
    Q_EMIT barWidthChanged();
    invalidate();
}

void GrammarBarChartItem::setBarLabels(const QStringList &labels)
{
    if (labels == m_barLabels)
        return;
    m_barLabels = labels;
    Q_EMIT presetChanged();
    invalidate();
}

void GrammarBarChartItem::setValueMax(double max)
{
    if (max == m_valueMax)
        return;
    m_valueMax = max;
    Q_EMIT presetChanged();
    invalidate();
}

void GrammarBarChartItem::setSelectOnTap(bool on)
{
    if (on == m_selectOnTap)
        return;
    m_selectOnTap = on;
    // Presses reach mousePressEvent only in tap mode; turning the mode off stops accepting buttons
    // again.
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
    Q_EMIT presetChanged();
    invalidate();
}

void GrammarBarChartItem::setGroupColors(const QVariantList &colors)
{
    if (colors == m_groupColors)
        return;
    m_groupColors = colors;
    Q_EMIT presetChanged();
    invalidate();
}

void GrammarBarChartItem::setBarColors(const QVariantList &colors)
{
    if (colors == m_barColors)
        return;
    m_barColors = colors;
    Q_EMIT presetChanged();
    invalidate();
}

void GrammarBarChartItem::setPercentLabels(bool on)
{
    if (on == m_percentLabels)
        return;
    m_percentLabels = on;
    Q_EMIT presetChanged();
    invalidate();
}

QStringList GrammarBarChartItem::tooltipLines() const
{
    // With no selection (a negative index, as after hover leave) there is no tooltip.
    if (selectedIndex() < 0)
        return {};
    const BarItem &item = items()[size_t(selectedIndex())];
    // An item without a value is shown as 0.
    const double value = item.value.value_or(0);
    QStringList lines { BarPlotFrame::nameOf(item) };
    if (item.group)
        lines.append(*item.group);
    // Uses the same text as the percent valueText in plotSpec, so the tooltip matches the bar's
    // label.
    lines.append(m_percentLabels ? QString(NumberFormat::qFixed(value, 1) + QStringLiteral("%"))
                                 : NumberFormat::qCompact(value));
    return lines;
}

BarPlotSpec GrammarBarChartItem::plotSpec() const
{
    BarPlotSpec spec;
    spec.size = size();
    spec.items = &items();
    spec.transposed = transposed();
    // The default of 40 becomes the spec's thickness; 0 would fall back to seven tenths of the
    // band.
    spec.thickness = m_barWidth;
    spec.cornerRadius = 6;
    spec.fill = BarPlotSpec::Fill::Gradient;
    spec.barColors = ChartColors::fromList(m_barColors);
    QFont axis(QStringLiteral("Poppins"));
    axis.setPixelSize(10);
    spec.axisFont = axis;
    spec.axisColor = labelColor();
    spec.valueLabels = true;
    QFont value;
    value.setPixelSize(10);
    spec.valueLabelFont = value;
    spec.valueLabelColor = ChartColors::axisLabel;
    spec.crosshairAt = crosshair();
    spec.barLabels = std::vector<QString>(m_barLabels.begin(), m_barLabels.end());
    // Only a positive maximum fixes the axis; the default 0 leaves it to the items' extent.
    if (m_valueMax > 0)
        spec.valueMax = m_valueMax;
    // The selected bar is raised only in tap mode; otherwise raised keeps its -1 default.
    if (m_selectOnTap)
        spec.raised = selectedIndex();
    spec.groupColors = ChartColors::fromList(m_groupColors);
    // Percent mode replaces both the axis and bar texts and leaves bars of exactly 0 unlabelled.
    if (m_percentLabels) {
        spec.valueText = [](double value) -> QString { return NumberFormat::qFixed(value, 1) + QStringLiteral("%"); };
        spec.hideZeroLabels = true;
    }
    return spec;
}

void GrammarBarChartItem::pointAt(QPointF at)
{
    // itemAt gives -1 when no bar is hit. The crosshair takes y when transposed, since the names
    // then run vertically, and x otherwise.
    select(itemAt(at), transposed() ? at.y() : at.x());
}

void GrammarBarChartItem::tapAt(QPointF at)
{
    pointAt(at);
}

void GrammarBarChartItem::hoverMoveEvent(QHoverEvent *event)
{
    // In tap mode, hovering changes nothing, so a tapped selection stays while the pointer moves
    // on.
    if (!m_selectOnTap)
        pointAt(event->position());
}

void GrammarBarChartItem::hoverLeaveEvent(QHoverEvent *)
{
    // Leaving clears both selection and crosshair, but only in hover mode.
    if (!m_selectOnTap)
        select(-1, std::nullopt);
}

void GrammarBarChartItem::mousePressEvent(QMouseEvent *event)
{
    pointAt(event->position());
    event->accept();
}

void GrammarBarChartItem::touchEvent(QTouchEvent *event)
{
    // Begin and update points move the selection. End and cancel leave the last selection in
    // place, so lifting the finger keeps the bar selected.
    if (event->type() != QEvent::TouchEnd && event->type() != QEvent::TouchCancel && !event->points().isEmpty())
        pointAt(event->points().front().position());
    event->accept();
}
