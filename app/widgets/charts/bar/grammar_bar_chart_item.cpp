#include "app/widgets/charts/bar/grammar_bar_chart_item.h"

#include "app/widgets/charts/core/chart_colors.h"

GrammarBarChartItem::GrammarBarChartItem(QQuickItem *parent)
    : BarChartItem(parent)
{
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
}

void GrammarBarChartItem::setBarWidth(int width)
{
    if (width == m_barWidth)
        return;
    m_barWidth = width;
    Q_EMIT barWidthChanged();
    invalidate();
}

BarPlotSpec GrammarBarChartItem::plotSpec() const
{
    BarPlotSpec spec;
    spec.size = size();
    spec.items = &items();
    spec.transposed = transposed();
    spec.thickness = m_barWidth;
    spec.cornerRadius = 6;
    spec.fill = BarPlotSpec::Fill::Gradient;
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
    return spec;
}

void GrammarBarChartItem::pointAt(QPointF at)
{
    select(itemAt(at), transposed() ? at.y() : at.x());
}

void GrammarBarChartItem::hoverMoveEvent(QHoverEvent *event)
{
    pointAt(event->position());
}

void GrammarBarChartItem::hoverLeaveEvent(QHoverEvent *)
{
    select(-1, std::nullopt);
}

void GrammarBarChartItem::touchEvent(QTouchEvent *event)
{
    if (event->type() != QEvent::TouchEnd && event->type() != QEvent::TouchCancel && !event->points().isEmpty())
        pointAt(event->points().front().position());
    event->accept();
}
