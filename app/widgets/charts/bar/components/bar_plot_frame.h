#pragma once

#include "app/widgets/charts/core/chart_frame.h"
#include "app/widgets/charts/core/chart_points.h"

#include <QFont>
#include <optional>

// The frame of a category-by-value bar plot, upright or transposed (names on the vertical axis, bars
// lying horizontally): value grid and labels, name labels, one rounded bar per item and its value
// label, and the crosshair. Grammar and suite bar charts both draw with it.
struct BarPlotSpec {
    enum class Fill { Gradient, Solid };

    QSizeF size;
    const std::vector<BarItem> *items = nullptr;
    bool transposed = false;
    // Bar thickness; 0: seven tenths of the band.
    double thickness = 0;
    double cornerRadius = 0;
    Fill fill = Fill::Gradient;
    QColor solidColor;
    double margin = 0;
    QFont axisFont;
    QColor axisColor;
    // The value written on each bar; off when the font's size is 0.
    bool valueLabels = false;
    QFont valueLabelFont;
    QColor valueLabelColor;
    // Texts written past each bar's end in place of its value (lines split at "\n"); empty: none.
    std::vector<QString> barLabels;
    // The value axis from 0 to this; unset: the items' extent widened to whole steps.
    std::optional<double> valueMax;
    // This bar is drawn raised, over a shadow.
    int raised = -1;
    // A crosshair across the plot at this coordinate of the names' dimension (pixels).
    std::optional<double> crosshairAt;
};

class BarPlotLayout
{
public:
    BarPlotLayout(const BarPlotSpec &spec);

    const QRectF &plot() const { return m_plot; }
    bool transposed() const { return m_transposed; }
    // The middle of item i's band along the names' dimension.
    double bandCentre(size_t index) const;
    double bandWidth() const;
    // A value's position along the values' dimension.
    double valuePosition(double value) const;
    double valueMin() const { return m_valueMin; }
    double valueMax() const { return m_valueMax; }
    // The item whose band holds the point, or -1.
    int itemAt(QPointF at) const;
    // Where a bar's value end lies (the tooltip's anchor).
    QPointF barEnd(size_t index, double value) const;

private:
    QRectF m_plot;
    bool m_transposed = false;
    size_t m_count = 0;
    double m_valueMin = 0;
    double m_valueMax = 1;
};

namespace BarPlotFrame
{
ChartFrame build(const BarPlotSpec &spec, const BarPlotLayout &layout);
// The name shown for an item (an absent name reads as the empty text).
QString nameOf(const BarItem &item);
} // namespace BarPlotFrame
