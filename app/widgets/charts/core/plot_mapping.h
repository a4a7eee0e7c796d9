#pragma once

#include "app/widgets/charts/core/chart_range.h"

#include <QPointF>
#include <QRectF>

// The affine map from data values to the item's pixels: the data's extent (xMin..xMax, yMin..yMax)
// laid across the plot rectangle through the two coordinate ranges. y grows upwards in data and
// downwards in pixels.
class PlotMapping
{
public:
    PlotMapping() = default;
    PlotMapping(
        QRectF plot, double xMin, double xMax, double yMin, double yMax, ChartRange horizontal, ChartRange vertical);

    double px(double x) const { return m_ax * x + m_bx; }
    double py(double y) const { return m_ay * y + m_by; }
    QPointF map(double x, double y) const { return { px(x), py(y) }; }
    double xAt(double px) const { return (px - m_bx) / m_ax; }
    double yAt(double py) const { return (py - m_by) / m_ay; }
    const QRectF &plot() const { return m_plot; }
    // The data values seen at the plot's edges.
    double visibleXMin() const { return xAt(m_plot.left()); }
    double visibleXMax() const { return xAt(m_plot.right()); }
    double visibleYMin() const { return yAt(m_plot.bottom()); }
    double visibleYMax() const { return yAt(m_plot.top()); }

private:
    QRectF m_plot;
    double m_ax = 1;
    double m_bx = 0;
    double m_ay = -1;
    double m_by = 0;
};
