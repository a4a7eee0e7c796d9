/*
 * Builds the drawable ChartFrame of a line plot from a LinePlotSpec. mapping measures the widest
 * label of the nice value domain and the font's height, then carves the plot rectangle out of the
 * item. build then adds shapes in this order: value grid and labels, horizontal axis and labels,
 * optional rule, marks, the secondary set and the crosshair. secondaryMapping keeps the primary
 * plot and time extent but uses the secondary set's own value domain. The item's lookups and build
 * have to be given the same map for marks and hits to line up.
 */
#include "app/widgets/charts/line/components/line_plot_frame.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/charts/core/chart_scale.h"

#include <QFontMetricsF>
#include <algorithm>

namespace LinePlotFrame
{
namespace
{
// Five ticks are asked for in the domain, the label-width measurement and the grid alike, so the
// measured labels are the ones drawn.
constexpr int lineValueTicks = 5;
constexpr double axisLabelGap = 7.5;
constexpr double pointRadius = 3;
// Also the width of each horizontal label's box.
constexpr double minTimeLabelSpacing = 70;

std::pair<double, double> valueDomain(const LineSeriesSet &set)
{
    return ChartScale::niceDomain(set.yMin, set.yMax, lineValueTicks);
}

bool shown(const LinePlotSpec &spec, size_t series)
{
    // An empty list shows every series; with a list, a series past its end is hidden. With {true,
    // false}, series 2 is not drawn.
    return spec.seriesShown.empty() || (series < spec.seriesShown.size() && spec.seriesShown[series]);
}

QString valueText(const LinePlotSpec &spec, double value)
{
    // yLabel also formats the secondary labels and the texts measured for the margins.
    return spec.yLabel ? spec.yLabel(value) : NumberFormat::qCompact(value);
}

QPen dashedGridPen(bool dashed)
{
    QPen pen(ChartColors::grid, 1);
    // Dashes of 5 on and 5 off, in units of the pen's width.
    if (dashed)
        pen.setDashPattern({ 5, 5 });
    return pen;
}

void addValueAxis(ChartFrame &frame, const LinePlotSpec &spec, const PlotMapping &mapping)
{
    const QRectF &plot = mapping.plot();
    // Ticks span the visible values after pans and pinches, not the built domain, so the grid
    // follows a zoom.
    for (double tick : ChartScale::linearTicks(mapping.visibleYMin(), mapping.visibleYMax(), lineValueTicks)) {
        const double y = mapping.py(tick);
        QPainterPath line;
        line.moveTo(plot.left(), y);
        line.lineTo(plot.right(), y);
        frame.addShape({ line, dashedGridPen(spec.dashedGrid), Qt::NoBrush, QStringLiteral("grid") });
        // The label box runs from the item's left edge to the gap before the plot, 16 px tall and
        // centred on the tick.
        const QRectF box(0, y - 8, plot.left() - axisLabelGap, 16);
        frame.addText({ box,
            valueText(spec, tick),
            spec.labelFont,
            ChartColors::axisLabel,
            Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("valueLabel") });
    }
}

void addTimeAxis(ChartFrame &frame, const LinePlotSpec &spec, const PlotMapping &mapping)
{
    const QRectF &plot = mapping.plot();
    QPainterPath axis;
    axis.moveTo(plot.left(), plot.bottom());
    axis.lineTo(plot.right(), plot.bottom());
    frame.addShape({ axis, QPen(ChartColors::crosshair, 1), Qt::NoBrush, QStringLiteral("axis") });
    const double from = mapping.visibleXMin();
    const double to = mapping.visibleXMax();
    std::vector<ChartScale::TimeTick> ticks;
    switch (spec.timeAxis) {
    case LinePlotSpec::TimeAxis::Years:
        // Year ticks also get the set's distinct times.
        ticks = ChartScale::yearTicks(from, to, plot.width(), minTimeLabelSpacing, spec.set->distinctTimes());
        break;
    case LinePlotSpec::TimeAxis::Dates:
        ticks = ChartScale::autoDateTicks(from, to, plot.width(), minTimeLabelSpacing);
        break;
    case LinePlotSpec::TimeAxis::Numbers: {
        // One label per 70 px, at least 2 and at most 8: a 400 px plot asks for 5, and a 1000 px
        // plot asks for 14, which is capped at 8.
        const int wanted = std::max(2, static_cast<int>(plot.width() / minTimeLabelSpacing));
        for (double tick : ChartScale::linearTicks(from, to, std::min(wanted, 8)))
            ticks.push_back({ tick, spec.xLabel ? spec.xLabel(tick) : NumberFormat::qCompact(tick) });
        break;
    }
    }
    // Time ticks keep their places and take the caller's labels.
    if (spec.xLabel && spec.timeAxis != LinePlotSpec::TimeAxis::Numbers)
        for (ChartScale::TimeTick &tick : ticks)
            tick.label = spec.xLabel(tick.msecs);
    for (const ChartScale::TimeTick &tick : ticks) {
        const double x = mapping.px(tick.msecs);
        // A 70 px box centred on the tick, 4 px below the plot.
        const QRectF box(x - minTimeLabelSpacing / 2, plot.bottom() + 4, minTimeLabelSpacing, 16);
        frame.addText({ box,
            tick.label,
            spec.labelFont,
            ChartColors::axisLabel,
            Qt::AlignHCenter | Qt::AlignTop,
            QStringLiteral("timeLabel") });
    }
}

QColor markColor(const ChartMark &mark, const LinePlotSpec &spec, size_t series)
{
    const QColor color = ChartColors::seriesColor(mark.colors, series);
    // Dimming needs both the flag and a valid selection. The selected series keeps its full
    // colour, and so does every series while nothing is selected.
    if (spec.dimUnselected && spec.selected.isValid() && static_cast<int>(series) != spec.selected.series)
        return ChartColors::withAlpha(color, mark.unselectedAlpha);
    return color;
}

void addMarks(ChartFrame &frame, const LinePlotSpec &spec, const PlotMapping &mapping)
{
    const LineSeriesSet &set = *spec.set;
    // Pixels are computed once for each shown series and shared by all marks.
    std::vector<std::vector<QPointF>> pixels(set.series.size());
    std::vector<QPainterPath> paths(set.series.size());
    for (size_t s = 0; s < set.series.size(); ++s) {
        if (!shown(spec, s))
            continue;
        pixels[s] = LineGeometry::visiblePixels(set.series[s], mapping);
    }
    // The area closes at the bottom of the value domain in pixels, which is not necessarily zero.
    const double base = mapping.py(valueDomain(set).first);
    for (const ChartMark &mark : spec.marks) {
        const QString role = mark.name();
        for (size_t s = 0; s < set.series.size(); ++s) {
            if (!shown(spec, s) || pixels[s].empty())
                continue;
            // The first mark that reaches a series builds its path, and later marks reuse it, so
            // that first mark's smooth flag decides. A dense pixel run always gets straight
            // segments.
            if (paths[s].isEmpty())
                paths[s] = mark.smooth && !LineGeometry::isDense(pixels[s]) ? LineGeometry::monotonePath(pixels[s])
                                                                            : LineGeometry::straightPath(pixels[s]);
            ChartFrame::Shape shape;
            shape.role = role;
            shape.index = static_cast<int>(s);
            shape.clipped = true;
            switch (mark.kind) {
            case ChartMark::Kind::Area:
                // The area lies under the first series only.
                if (s != 0)
                    continue;
                shape.path = LineGeometry::areaUnder(paths[s], pixels[s], base);
                // The fill takes the mark's first colour, so an area mark needs at least one
                // colour.
                shape.brush = mark.colors.front();
                break;
            case ChartMark::Kind::Line:
                shape.path = paths[s];
                // Bevel joins: round ones double the cost of stroking a dense line.
                shape.pen = QPen(markColor(mark, spec, s),
                    s < mark.lineWidths.size() ? mark.lineWidths[s] : mark.lineWidth,
                    Qt::SolidLine,
                    Qt::RoundCap,
                    Qt::BevelJoin);
                break;
            case ChartMark::Kind::Point:
                // All dots of a series go into one path, which makes them a single shape.
                for (const QPointF &p : pixels[s])
                    shape.path.addEllipse(p, pointRadius, pointRadius);
                shape.brush = markColor(mark, spec, s);
                break;
            }
            frame.addShape(std::move(shape));
        }
    }
}
bool hasSecondary(const LinePlotSpec &spec)
{
    return spec.secondary && !spec.secondary->empty();
}

double secondaryLabelWidth(const LinePlotSpec &spec)
{
    if (!hasSecondary(spec))
        return 0;
    const auto [low, high] = valueDomain(*spec.secondary);
    const QFontMetricsF metrics(spec.labelFont);
    double width = 0;
    for (double tick : ChartScale::linearTicks(low, high, lineValueTicks))
        width = std::max(width, metrics.horizontalAdvance(valueText(spec, tick)));
    // The widest secondary label plus the gap; 0 without a secondary set, so the right margin
    // shrinks back.
    return width + axisLabelGap;
}

void addSecondary(ChartFrame &frame, const LinePlotSpec &spec, const PlotMapping &primary)
{
    const PlotMapping mapping = secondaryMapping(spec, primary);
    const QRectF &plot = mapping.plot();
    for (double tick : ChartScale::linearTicks(mapping.visibleYMin(), mapping.visibleYMax(), lineValueTicks)) {
        const QRectF box(plot.right() + axisLabelGap, mapping.py(tick) - 8, secondaryLabelWidth(spec), 16);
        frame.addText({ box,
            valueText(spec, tick),
            spec.labelFont,
            ChartColors::axisLabel,
            Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("secondaryValueLabel") });
    }
    for (size_t s = 0; s < spec.secondary->series.size(); ++s) {
        const std::vector<QPointF> pixels = LineGeometry::visiblePixels(spec.secondary->series[s], mapping);
        if (pixels.empty())
            continue;
        ChartFrame::Shape shape;
        shape.role = QStringLiteral("secondaryLine");
        shape.index = static_cast<int>(s);
        shape.clipped = true;
        // Unlike the marks, secondary lines are always smooth unless their pixels are dense.
        shape.path
            = LineGeometry::isDense(pixels) ? LineGeometry::straightPath(pixels) : LineGeometry::monotonePath(pixels);
        // A fixed 2 px pen in the spec's single secondary colour.
        shape.pen = QPen(spec.secondaryColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
        frame.addShape(std::move(shape));
    }
}
} // namespace

PlotMapping secondaryMapping(const LinePlotSpec &spec, const PlotMapping &mapping)
{
    const auto [low, high] = valueDomain(*spec.secondary);
    // The x extent comes from the primary set and the same ranges are applied, so secondary lines
    // pan and zoom with the primary ones.
    return PlotMapping(mapping.plot(), spec.set->xMin, spec.set->xMax, low, high, spec.horizontal, spec.vertical);
}

PlotMapping mapping(const LinePlotSpec &spec)
{
    const LineSeriesSet &set = *spec.set;
    const auto [yMin, yMax] = valueDomain(set);
    const QFontMetricsF metrics(spec.labelFont);
    double labelWidth = 0;
    for (double tick : ChartScale::linearTicks(yMin, yMax, lineValueTicks))
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(valueText(spec, tick)));
    // With margin 0 and a widest label of 30 px: 0 + 30 + 7.5 + 4 = 41.5 px to the plot's left
    // edge.
    const double left = spec.margin + labelWidth + axisLabelGap + 4;
    // The bottom keeps one font height plus 8 px for the horizontal labels.
    const double bottom = spec.margin + metrics.height() + 8;
    const double top = spec.margin + 8;
    const double right = spec.margin + 16 + secondaryLabelWidth(spec);
    const QRectF plot(
        left, top, std::max(1.0, spec.size.width() - left - right), std::max(1.0, spec.size.height() - top - bottom));
    return PlotMapping(plot, set.xMin, set.xMax, yMin, yMax, spec.horizontal, spec.vertical);
}

ChartFrame build(const LinePlotSpec &spec, const PlotMapping &mapping)
{
    ChartFrame frame;
    frame.plot = mapping.plot();
    // No points: the axes only.
    if (spec.set->empty()) {
        QPainterPath axis;
        axis.moveTo(frame.plot.bottomLeft());
        axis.lineTo(frame.plot.bottomRight());
        axis.moveTo(frame.plot.bottomLeft());
        axis.lineTo(frame.plot.topLeft());
        frame.addShape({ axis, QPen(ChartColors::crosshair, 1), Qt::NoBrush, QStringLiteral("axis") });
        return frame;
    }
    addValueAxis(frame, spec, mapping);
    addTimeAxis(frame, spec, mapping);
    // The rule is given in data x, so it moves with pans and zooms.
    if (spec.ruleX) {
        const double x = mapping.px(*spec.ruleX);
        QPainterPath line;
        line.moveTo(x, frame.plot.top());
        line.lineTo(x, frame.plot.bottom());
        ChartFrame::Shape shape { line, dashedGridPen(true), Qt::NoBrush, QStringLiteral("rule") };
        shape.clipped = true;
        frame.addShape(std::move(shape));
    }
    addMarks(frame, spec, mapping);
    if (hasSecondary(spec))
        addSecondary(frame, spec, mapping);
    // The crosshair x is already in pixels and is used without mapping.
    if (spec.crosshairX) {
        QPainterPath line;
        line.moveTo(*spec.crosshairX, frame.plot.top());
        line.lineTo(*spec.crosshairX, frame.plot.bottom());
        ChartFrame::Shape shape { line, QPen(ChartColors::crosshair, 1), Qt::NoBrush, QStringLiteral("crosshair") };
        // onTop keeps the crosshair above the marks added before it.
        shape.onTop = true;
        shape.clipped = true;
        frame.addShape(std::move(shape));
    }
    return frame;
}

} // namespace LinePlotFrame
