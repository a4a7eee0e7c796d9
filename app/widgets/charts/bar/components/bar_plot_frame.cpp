/*
 * Lays out and draws the bar plot shared by the bar charts. BarPlotLayout turns a BarPlotSpec into
 * the plot rectangle, a band per item or per name (with a slot per group when any item has a
 * group) and a value scale. BarPlotFrame::build walks the spec's items with that layout. It emits
 * a dashed value grid with labels, one name label per band, a rounded bar per valued item with an
 * optional raised shadow and text past its end, and an optional crosshair. The layout keeps index
 * maps built from the items, so both calls must see the same item list.
 */
#include "app/widgets/charts/bar/components/bar_plot_frame.h"

#include "app/utils/number_format.h"
#include "app/widgets/buttons/gradient_type.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/charts/core/chart_scale.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace
{
// Target tick count for both niceDomain and linearTicks, so the grid falls on the domain's nice
// steps.
constexpr int barValueTicks = 5;
// Negative: value labels end 7.5 left of the plot, and subtracting it in the layout adds that much
// room on the left.
constexpr double axisLabelShift = -7.5;
constexpr double valueLabelShift = 5;
constexpr double valueLabelGap = 4;
constexpr double raisedElevation = 5;

// Any text past the bars needs room reserved for it.
bool hasBarTexts(const BarPlotSpec &spec)
{
    return spec.valueLabels || !spec.barLabels.empty();
}

// The most lines any bar label has, e.g. "A\nB" counts 2; at least 1.
int barTextLines(const BarPlotSpec &spec)
{
    int lines = 1;
    for (const QString &label : spec.barLabels)
        lines = std::max(lines, int(label.count(QLatin1Char('\n'))) + 1);
    return lines;
}

std::pair<double, double> valueExtent(const std::vector<BarItem> &items)
{
    // Starting at 0 keeps the zero line inside the domain: values 3 and 17 ask niceDomain for 0 to
    // 17. Missing values count as 0.
    double low = 0;
    double high = 0;
    for (const BarItem &item : items) {
        low = std::min(low, item.value.value_or(0));
        high = std::max(high, item.value.value_or(0));
    }
    return ChartScale::niceDomain(low, high, barValueTicks);
}

QString valueTextOf(const BarPlotSpec &spec, double value)
{
    return spec.valueText ? spec.valueText(value) : NumberFormat::qCompact(value);
}

QBrush barFill(const BarPlotSpec &spec, size_t index, const QRectF &bar, size_t group)
{
    // Precedence: a valid per-bar colour, then the group's colour cycling through the list (group
    // 3 with 2 colours takes colour 1), then the solid colour, then the gradient.
    if (index < spec.barColors.size() && spec.barColors[index].isValid())
        return spec.barColors[index];
    if (!spec.groupColors.empty())
        return spec.groupColors[group % spec.groupColors.size()];
    if (spec.fill == BarPlotSpec::Fill::Solid)
        return spec.solidColor;
    // The app's primary gradient, its last colour first.
    const auto colours = GradientTypes::gradientColors(GradientType::Primary);
    // Runs diagonally from the bar's top-left to bottom-right; stop 0 gets the last colour.
    QLinearGradient gradient(bar.topLeft(), bar.bottomRight());
    for (size_t i = 0; i < colours.size(); ++i)
        gradient.setColorAt(GradientTypes::gradientStops[i], QColor::fromRgba(colours[colours.size() - 1 - i]));
    gradient.setSpread(QGradient::PadSpread);
    return gradient;
}
} // namespace

BarPlotLayout::BarPlotLayout(const BarPlotSpec &spec)
    : m_transposed(spec.transposed)
    , m_count(spec.items->size())
{
    // Grouped items share one band per name, a slot per group, both in order of first appearance.
    const std::vector<BarItem> &items = *spec.items;
    // One grouped item switches the whole plot to bands by name.
    const bool grouped = std::any_of(items.begin(), items.end(), [](const BarItem &i) { return i.group.has_value(); });
    std::vector<QString> names;
    std::vector<QString> groups;
    // Returns the key's first-appearance position, appending unseen keys. Names A, B, A with
    // groups x, x, y give bands 0, 1, 0 and groups 0, 0, 1; ungrouped items there share the
    // empty-string group.
    const auto indexIn = [](std::vector<QString> &list, const QString &key) {
        const auto found = std::find(list.begin(), list.end(), key);
        if (found != list.end())
            return size_t(found - list.begin());
        list.push_back(key);
        return list.size() - 1;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        m_band.push_back(grouped ? indexIn(names, BarPlotFrame::nameOf(items[i])) : i);
        m_group.push_back(grouped ? indexIn(groups, items[i].group.value_or(QString())) : 0);
    }
    if (grouped) {
        // The band count becomes the number of distinct names, and there is at least one group.
        m_count = names.size();
        m_groups = std::max<size_t>(1, groups.size());
    }
    // A fixed valueMax pins the range to 0 up to it; otherwise the nice extent of the data.
    std::tie(m_valueMin, m_valueMax) = spec.valueMax ? std::pair(0.0, *spec.valueMax) : valueExtent(*spec.items);
    const QFontMetricsF metrics(spec.axisFont);
    double nameWidth = 0;
    for (const BarItem &item : *spec.items)
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(BarPlotFrame::nameOf(item)));
    double valueWidth = 0;
    for (double tick : ChartScale::linearTicks(m_valueMin, m_valueMax, barValueTicks))
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(valueTextOf(spec, tick)));
    const double labelHeight = metrics.height() + 6;
    const double m = spec.margin;
    // Room for the value written past a bar's end.
    const QFontMetricsF valueMetrics(spec.valueLabelFont);
    // A typical compact value's width is reserved even when no bar label is wider.
    double labelWidth = valueMetrics.horizontalAdvance(QStringLiteral("000.0K"));
    for (const QString &label : spec.barLabels)
        for (const QString &line : label.split(QLatin1Char('\n')))
            labelWidth = std::max(labelWidth, valueMetrics.horizontalAdvance(line));
    // Transposed bars need the widest label plus its shift to their right. Upright bars need every
    // label line plus a gap above. Without texts, 8 suffices.
    const double valueRoom = hasBarTexts(spec)
        ? (m_transposed ? labelWidth + valueLabelShift : valueMetrics.height() * barTextLines(spec) + valueLabelGap)
        : 8;
    // A negative bar's text stands past its end too, between the plot and the names.
    m_negativeRoom = hasBarTexts(spec) && m_valueMin < 0 ? valueRoom : 0;
    // Upright example: margin 10, widest value label 30 gives 10 + 30 + 7.5 + 4 = 51.5.
    // Transposed, names are capped at 35% of the width and the negative room is added.
    const double left = m + (m_transposed ? std::min(nameWidth, spec.size.width() * 0.35) + m_negativeRoom : valueWidth)
        - axisLabelShift + 4;
    const double bottom = m + labelHeight + (m_transposed ? 0 : m_negativeRoom);
    const double top = m + (m_transposed ? 8 : valueRoom);
    const double right = m + (m_transposed ? valueRoom : 8);
    // Both sides stay at least 1 however small the item.
    m_plot = QRectF(
        left, top, std::max(1.0, spec.size.width() - left - right), std::max(1.0, spec.size.height() - top - bottom));
}

double BarPlotLayout::bandWidth() const
{
    const double extent = m_transposed ? m_plot.height() : m_plot.width();
    // With no bands the whole extent counts as one.
    return m_count > 0 ? extent / static_cast<double>(m_count) : extent;
}

double BarPlotLayout::bandCentre(size_t index) const
{
    const double offset = (static_cast<double>(index) + 0.5) * bandWidth();
    return m_transposed ? m_plot.top() + offset : m_plot.left() + offset;
}

double BarPlotLayout::valuePosition(double value) const
{
    const double fraction = (value - m_valueMin) / (m_valueMax - m_valueMin);
    // Example: domain 0 to 20, plot bottom 300, height 200; value 5 lies at 300 - 0.25 * 200 =
    // 250.
    return m_transposed ? m_plot.left() + fraction * m_plot.width() : m_plot.bottom() - fraction * m_plot.height();
}

double BarPlotLayout::slotWidth() const
{
    // Groups share 80% of a band: a band of 100 with 2 groups gives slots of 40.
    return m_groups > 1 ? bandWidth() * 0.8 / double(m_groups) : bandWidth();
}

double BarPlotLayout::barCentre(size_t item) const
{
    // Slots sit symmetrically about the band centre: with 2 groups of slot 40, group 0 is at -20
    // and group 1 at +20.
    const double offset = (double(m_group[item]) - double(m_groups - 1) / 2) * slotWidth();
    return bandCentre(m_band[item]) + offset;
}

int BarPlotLayout::itemAt(QPointF at) const
{
    if (m_count == 0 || !m_plot.contains(at))
        return -1;
    const double along = m_transposed ? at.y() : at.x();
    const double start = m_transposed ? m_plot.top() : m_plot.left();
    // The far edge computes to one past the last band and is clamped onto it; the nearest bar
    // centre within that band wins, and ties keep the earlier item.
    const auto band = std::clamp(static_cast<long>((along - start) / bandWidth()), 0L, static_cast<long>(m_count) - 1);
    int nearest = -1;
    for (size_t i = 0; i < m_band.size(); ++i)
        if (m_band[i] == size_t(band)
            && (nearest < 0 || std::abs(barCentre(i) - along) < std::abs(barCentre(size_t(nearest)) - along)))
            nearest = int(i);
    return nearest;
}

QPointF BarPlotLayout::barEnd(size_t index, double value) const
{
    // The point at the bar's value end on its centre line, where tooltips and labels anchor.
    return m_transposed ? QPointF(valuePosition(value), barCentre(index))
                        : QPointF(barCentre(index), valuePosition(value));
}

namespace BarPlotFrame
{

QString nameOf(const BarItem &item)
{
    // Nameless items use an empty string for labels, bands and width measuring.
    return item.name.value_or(QString());
}

ChartFrame build(const BarPlotSpec &spec, const BarPlotLayout &layout)
{
    ChartFrame frame;
    const QRectF &plot = layout.plot();
    frame.plot = plot;
    const bool t = layout.transposed();
    const QFontMetricsF metrics(spec.axisFont);
    // Value axis: labels and the dashed grid.
    QPen gridPen(ChartColors::grid, 1);
    gridPen.setDashPattern({ 5, 5 });
    for (double tick : ChartScale::linearTicks(layout.valueMin(), layout.valueMax(), barValueTicks)) {
        const double at = layout.valuePosition(tick);
        QPainterPath line;
        line.moveTo(t ? QPointF(at, plot.top()) : QPointF(plot.left(), at));
        line.lineTo(t ? QPointF(at, plot.bottom()) : QPointF(plot.right(), at));
        frame.addShape({ line, gridPen, Qt::NoBrush, QStringLiteral("grid") });
        const QString text = valueTextOf(spec, tick);
        // Transposed labels stand 4 under the plot in an 80-wide box centred on the tick. Upright
        // ones are right-aligned to end 7.5 left of the plot.
        const QRectF box = t ? QRectF(at - 40, plot.bottom() + 4, 80, metrics.height())
                             : QRectF(0, at - metrics.height() / 2, plot.left() + axisLabelShift, metrics.height());
        frame.addText({ box,
            text,
            spec.axisFont,
            spec.axisColor,
            t ? int(Qt::AlignHCenter | Qt::AlignTop) : int(Qt::AlignRight | Qt::AlignVCenter),
            QStringLiteral("valueLabel") });
    }
    const std::vector<BarItem> &items = *spec.items;
    // Grouped bars take 90% of their slot; an explicit thickness is capped at that space, and the
    // default is 70% of it. A band of 100 with 2 groups gives slot 36 and default thickness 25.2.
    const double slot = layout.groupCount() > 1 ? layout.slotWidth() * 0.9 : layout.bandWidth();
    const double thickness = spec.thickness > 0 ? std::min(spec.thickness, slot) : slot * 0.7;
    const QFontMetricsF valueMetrics(spec.valueLabelFont);
    // Tracks bands already named, so grouped items share one name at the band centre.
    std::vector<bool> named(layout.bandCount(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t band = layout.bandOf(i);
        const double centre = layout.barCentre(i);
        // Names, once per band: shifted left of the plot when they stand on the vertical axis.
        if (!named[band]) {
            named[band] = true;
            const double middle = layout.bandCentre(band);
            const QString name = nameOf(items[i]);
            // Transposed names end short of the plot by 7.5 plus the negative room. Upright names
            // sit under the plot below the negative room, with their band box shifted left by 7.5.
            const QRectF nameBox = t ? QRectF(0,
                                       middle - metrics.height() / 2,
                                       plot.left() + axisLabelShift - layout.negativeRoom(),
                                       metrics.height())
                                     : QRectF(middle - layout.bandWidth() / 2 + axisLabelShift,
                                         plot.bottom() + 4 + layout.negativeRoom(),
                                         layout.bandWidth(),
                                         metrics.height());
            frame.addText({ nameBox,
                metrics.elidedText(name, Qt::ElideRight, nameBox.width()),
                spec.axisFont,
                spec.axisColor,
                t ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignHCenter | Qt::AlignTop),
                QStringLiteral("nameLabel") });
        }
        if (!items[i].value)
            continue;
        const double value = *items[i].value;
        const double from = layout.valuePosition(0);
        // Bars run from the zero line to value times grow: grow 0.5 draws a value of 10 at 5.
        const double to = layout.valuePosition(value * spec.grow);
        const QRectF bar = t ? QRectF(QPointF(std::min(from, to), centre - thickness / 2),
                               QPointF(std::max(from, to), centre + thickness / 2))
                             : QRectF(QPointF(centre - thickness / 2, std::min(from, to)),
                                 QPointF(centre + thickness / 2, std::max(from, to)));
        // Capping at half the shorter side keeps the rounded rectangle valid for thin or short
        // bars.
        const double radius = std::min({ spec.cornerRadius, bar.width() / 2, bar.height() / 2 });
        // A raised bar lifts off its place, over a soft shadow where it lay.
        const bool raised = spec.raised == static_cast<int>(i);
        // Both orientations lift upward, transposed bars only half as far.
        const QPointF lift = raised ? (t ? QPointF(0, -raisedElevation / 2) : QPointF(0, -raisedElevation)) : QPointF();
        if (raised) {
            QPainterPath shadow;
            // The shadow stays where the bar lay, one unit wider on each side and one lower.
            shadow.addRoundedRect(bar.adjusted(-1, 1, 1, 1), radius, radius);
            frame.addShape(
                { shadow, Qt::NoPen, ChartColors::withAlpha(Qt::black, 90), QStringLiteral("shadow"), int(i) });
        }
        QPainterPath path;
        path.addRoundedRect(bar.translated(lift), radius, radius);
        frame.addShape(
            { path, Qt::NoPen, barFill(spec, i, bar, layout.groupOf(i)), QStringLiteral("bar"), static_cast<int>(i) });
        // hideZeroLabels drops text only for values exactly 0.
        if (hasBarTexts(spec) && !(spec.hideZeroLabels && value == 0)) {
            // Explicit bar labels replace the values; items past the end of that list get empty
            // text.
            const QString text = spec.barLabels.empty() ? valueTextOf(spec, value)
                : i < spec.barLabels.size()             ? spec.barLabels[i]
                                                        : QString();
            const QStringList lines = text.split(QLatin1Char('\n'));
            double width = 0;
            for (const QString &line : lines)
                width = std::max(width, valueMetrics.horizontalAdvance(line) + 2);
            const double height = valueMetrics.height() * lines.size();
            // The text follows both grow and the lift.
            const QPointF end = layout.barEnd(i, value * spec.grow) + lift;
            // Past the end: above or right of a bar for a value from 0 up, below or left for a negative.
            const bool negative = value < 0;
            // Upright example: end (100, 50), width 30, height 14, positive value; the box starts
            // at x 100 - 15 + 5 = 90 and y 50 - 14 - 4 = 32.
            const QRectF box = t ? QRectF(negative ? end.x() - valueLabelShift - width : end.x() + valueLabelShift,
                                   end.y() - height / 2,
                                   width,
                                   height)
                                 : QRectF(end.x() - width / 2 + valueLabelShift,
                                     negative ? end.y() + valueLabelGap : end.y() - height - valueLabelGap,
                                     width,
                                     height);
            frame.addText(
                { box, text, spec.valueLabelFont, spec.valueLabelColor, Qt::AlignCenter, QStringLiteral("barLabel") });
        }
    }
    if (spec.crosshairAt) {
        QPainterPath line;
        // Spans the whole plot across the bars at the given coordinate, and is marked onTop.
        line.moveTo(t ? QPointF(plot.left(), *spec.crosshairAt) : QPointF(*spec.crosshairAt, plot.top()));
        line.lineTo(t ? QPointF(plot.right(), *spec.crosshairAt) : QPointF(*spec.crosshairAt, plot.bottom()));
        ChartFrame::Shape shape { line, QPen(ChartColors::crosshair, 1), Qt::NoBrush, QStringLiteral("crosshair") };
        shape.onTop = true;
        frame.addShape(std::move(shape));
    }
    return frame;
}

} // namespace BarPlotFrame
