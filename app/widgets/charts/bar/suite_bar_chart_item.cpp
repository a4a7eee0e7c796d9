/*
 * Sets up the suite chart as a transposed plot with solid bars and selection by press or first
 * touch. reveal is clamped to 0..1 and passed to the spec as grow, so an animation can stretch the
 * bars while the axes stay put.
 */
#include "app/widgets/charts/bar/suite_bar_chart_item.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"

#include <algorithm>

SuiteBarChartItem::SuiteBarChartItem(QQuickItem *parent)
    : BarChartItem(parent)
{
    // Names lie on the vertical axis, so the selection handlers pass y as the crosshair
    // coordinate.
    setTransposed(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void SuiteBarChartItem::setReveal(double reveal)
{
    // The value is clamped before the comparison: setting 1.4 while already at 1 stores 1 and
    // emits nothing.
    reveal = std::clamp(reveal, 0.0, 1.0);
    if (reveal == m_reveal)
        return;
    m_reveal = reveal;
    Q_EMIT revealChanged();
    invalidate();
}

QStringList SuiteBarChartItem::tooltipLines() const
{
    if (selectedIndex() < 0)
        return {};
    const BarItem &item = items()[selectedIndex()];
    const QString value = item.value ? NumberFormat::qCompact(*item.value) : QString();
    // An absent value leaves the text after " : " empty, for example "Gold : ".
    return { BarPlotFrame::nameOf(item) + QStringLiteral(" : ") + value };
}

BarPlotSpec SuiteBarChartItem::plotSpec() const
{
    BarPlotSpec spec;
    spec.size = size();
    spec.items = &items();
    spec.transposed = transposed();
    spec.cornerRadius = 4;
    spec.fill = BarPlotSpec::Fill::Solid;
    spec.solidColor = ChartColors::barCycle().front();
    spec.margin = 10;
    QFont axis;
    axis.setPixelSize(11);
    spec.axisFont = axis;
    spec.axisColor = labelColor();
    spec.crosshairAt = crosshair();
    spec.grow = m_reveal;
    return spec;
}

void SuiteBarChartItem::mousePressEvent(QMouseEvent *event)
{
    const int index = itemAt(event->position());
    // A press that misses every bar passes -1 from itemAt.
    select(index, transposed() ? event->position().y() : event->position().x());
    event->accept();
}

void SuiteBarChartItem::touchEvent(QTouchEvent *event)
{
    // Only the first point of a touch begin selects; moving the finger afterwards does not change
    // the selection.
    if (event->type() == QEvent::TouchBegin && !event->points().isEmpty()) {
        const QPointF at = event->points().front().position();
        select(itemAt(at), transposed() ? at.y() : at.x());
    }
    event->accept();
}
