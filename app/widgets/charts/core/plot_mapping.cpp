#include "app/widgets/charts/core/plot_mapping.h"

PlotMapping::PlotMapping(
    QRectF plot, double xMin, double xMax, double yMin, double yMax, ChartRange horizontal, ChartRange vertical)
    : m_plot(plot)
{
    // A single value along an axis still needs an extent to lay across the plot.
    const double xSpan = xMax > xMin ? xMax - xMin : 1;
    const double ySpan = yMax > yMin ? yMax - yMin : 1;
    const double xOrigin = xMax > xMin ? xMin : xMin - 0.5;
    const double yOrigin = yMax > yMin ? yMin : yMin - 0.5;
    // px = left + width * toPlot((x - xOrigin) / xSpan), written as ax * x + bx.
    m_ax = plot.width() * horizontal.width() / xSpan;
    m_bx = plot.left() + plot.width() * horizontal.start - m_ax * xOrigin;
    m_ay = -plot.height() * vertical.width() / ySpan;
    m_by = plot.bottom() - plot.height() * vertical.start - m_ay * yOrigin;
}
