#pragma once

#include "app/widgets/charts/core/chart_frame.h"
#include "app/widgets/charts/core/chart_points.h"

#include <QFont>
#include <functional>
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
    // Bar i is filled with colour i when there is one (and it is valid), else by `fill`.
    std::vector<QColor> barColors;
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
    // Value texts of the axis and the bars; unset: the compact form.
    std::function<QString(double)> valueText;
    // No value written on a bar of exactly 0.
    bool hideZeroLabels = false;
    // Bars are drawn at this share of their length (from 0), for their entrance; the axes stay.
    double grow = 1;
    // Grouped bars (items with a "group") are filled with their group's colour, in order of first
    // appearance; none: the fill above.
    std::vector<QColor> groupColors;
};

class BarPlotLayout
{
public:
    BarPlotLayout(const BarPlotSpec &spec);

    const QRectF &plot() const { return m_plot; }
    bool transposed() const { return m_transposed; }
    // The middle of band i (one per name; per item unless the items are grouped) along the names'
    // dimension.
    double bandCentre(size_t index) const;
    double bandWidth() const;
    size_t bandCount() const { return m_count; }
    // Item i's band, its place among the band's bars, and the number of groups (1 ungrouped).
    size_t bandOf(size_t item) const { return m_band[item]; }
    size_t groupOf(size_t item) const { return m_group[item]; }
    size_t groupCount() const { return m_groups; }
    // The middle of item i's bar along the names' dimension.
    double barCentre(size_t item) const;
    // The width each bar of a band may take.
    double slotWidth() const;
    // A value's position along the values' dimension.
    double valuePosition(double value) const;
    double valueMin() const { return m_valueMin; }
    // The room kept between the plot and the names for the texts of negative bars (0 without them).
    double negativeRoom() const { return m_negativeRoom; }
    double valueMax() const { return m_valueMax; }
    // The item whose bar lies nearest the point within its band, or -1.
    int itemAt(QPointF at) const;
    // Where a bar's value end lies (the tooltip's anchor).
    QPointF barEnd(size_t index, double value) const;

private:
    QRectF m_plot;
    bool m_transposed = false;
    size_t m_count = 0;
    size_t m_groups = 1;
    std::vector<size_t> m_band;
    std::vector<size_t> m_group;
    double m_valueMin = 0;
    double m_valueMax = 1;
    double m_negativeRoom = 0;
};

namespace BarPlotFrame
{
ChartFrame build(const BarPlotSpec &spec, const BarPlotLayout &layout);
// The name shown for an item (an absent name reads as the empty text).
QString nameOf(const BarItem &item);
} // namespace BarPlotFrame
