/*
 * Holds the items, label colour, orientation and selection shared by the bar charts derived from
 * it. It hands geometry to BarPlotLayout and drawing to BarPlotFrame through the BarPlotSpec from
 * plotSpec(), which subclasses may override. The spec points at m_items rather than holding its
 * own list.
 */
#include "app/widgets/charts/bar/components/bar_chart_item.h"

#include "app/utils/number_format.h"

BarChartItem::BarChartItem(QQuickItem *parent)
    : ChartItem(parent)
{
}

void BarChartItem::setChartData(const QVariantList &data)
{
    if (data == m_chartData)
        return;
    m_chartData = data;
    m_items = ChartPoints::readBarItems(data);
    // Indices of the old items may not match the new ones, so selection and crosshair go.
    m_selected = -1;
    m_crosshair.reset();
    Q_EMIT chartDataChanged();
    Q_EMIT selectionChanged();
    invalidate();
}

void BarChartItem::setLabelColor(const QColor &color)
{
    if (color == m_labelColor)
        return;
    m_labelColor = color;
    Q_EMIT labelColorChanged();
    invalidate();
}

void BarChartItem::setTransposed(bool transposed)
{
    if (transposed == m_transposed)
        return;
    m_transposed = transposed;
    Q_EMIT transposedChanged();
    // The anchor and crosshair coordinate lie along the other axis after a flip, so the selection
    // is dropped.
    select(-1, std::nullopt);
    invalidate();
}

QStringList BarChartItem::tooltipLines() const
{
    if (m_selected < 0)
        return {};
    const BarItem &item = m_items[m_selected];
    // A missing value shows as 0.
    return { BarPlotFrame::nameOf(item), NumberFormat::qCompact(item.value.value_or(0)) };
}

QPointF BarChartItem::tooltipAnchor() const
{
    if (m_selected < 0)
        return {};
    return BarPlotLayout(plotSpec()).barEnd(m_selected, m_items[m_selected].value.value_or(0));
}

BarPlotSpec BarChartItem::plotSpec() const
{
    BarPlotSpec spec;
    spec.size = size();
    spec.items = &m_items;
    spec.transposed = m_transposed;
    return spec;
}

ChartFrame BarChartItem::buildFrame() const
{
    const BarPlotSpec spec = plotSpec();
    return BarPlotFrame::build(spec, BarPlotLayout(spec));
}

int BarChartItem::itemAt(QPointF at) const
{
    return BarPlotLayout(plotSpec()).itemAt(at);
}

void BarChartItem::select(int index, std::optional<double> pointerAlong)
{
    // Nothing is signalled when both the index and the crosshair are unchanged.
    if (index == m_selected && pointerAlong == m_crosshair)
        return;
    m_selected = index;
    // A crosshair is kept only together with a selected bar.
    m_crosshair = index >= 0 ? pointerAlong : std::nullopt;
    Q_EMIT selectionChanged();
    invalidate();
}
