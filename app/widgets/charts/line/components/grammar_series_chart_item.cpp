/*
 * Draws one line per group of QML rows. rebuild turns the rows into a line series set sorted along
 * x, and records for each point the row it came from. plotSpec and mapping turn that set and the
 * style settings into a frame and a pixel mapping. Hover picks the nearest point, a press toggles
 * a selected group, and tooltipLines reads fields from the hovered point's source row. Setters go
 * through assignSpec, which rebuilds the series only when a field changes and otherwise just
 * redraws.
 */
#include "app/widgets/charts/line/components/grammar_series_chart_item.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/charts/core/chart_points.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <algorithm>
#include <numeric>

namespace
{
QString cellText(const QVariant &value)
{
    // A value that numberOf reads as a number gets two decimals, unless it is a string. A string
    // such as "7" keeps its own text; 3.14159 becomes qFixed(3.14159, 2).
    if (const auto number = ChartPoints::numberOf(value); number && value.typeId() != QMetaType::QString)
        return NumberFormat::qFixed(*number, 2);
    return value.toString();
}

} // namespace

GrammarSeriesChartItem::GrammarSeriesChartItem(QQuickItem *parent)
    : ChartItem(parent)
{
    // These three calls enable hoverMoveEvent, touchEvent and mousePressEvent below.
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void GrammarSeriesChartItem::setRows(const QVariantList &rows)
{
    // Unchanged rows skip the full rebuild.
    if (rows == m_rows)
        return;
    m_rows = rows;
    rebuild();
    Q_EMIT rowsChanged();
}

void GrammarSeriesChartItem::setXField(const QString &value)
{
    assignSpec(&GrammarSeriesChartItem::m_xField, value, Rebuild::Series);
}

void GrammarSeriesChartItem::setYField(const QString &value)
{
    assignSpec(&GrammarSeriesChartItem::m_yField, value, Rebuild::Series);
}

void GrammarSeriesChartItem::setGroupField(const QString &value)
{
    assignSpec(&GrammarSeriesChartItem::m_groupField, value, Rebuild::Series);
}

void GrammarSeriesChartItem::setStyleField(const QString &value)
{
    assignSpec(&GrammarSeriesChartItem::m_styleField, value, Rebuild::Series);
}

void GrammarSeriesChartItem::setStyles(const QVariantMap &value)
{
    assignSpec(&GrammarSeriesChartItem::m_styles, value, Rebuild::Frame);
}

void GrammarSeriesChartItem::setColors(const QVariantList &value)
{
    assignSpec(&GrammarSeriesChartItem::m_colors, value, Rebuild::Frame);
}

void GrammarSeriesChartItem::setFallbackColor(const QColor &value)
{
    assignSpec(&GrammarSeriesChartItem::m_fallbackColor, value, Rebuild::Frame);
}

void GrammarSeriesChartItem::setLineWidth(double value)
{
    assignSpec(&GrammarSeriesChartItem::m_lineWidth, value, Rebuild::Frame);
}

void GrammarSeriesChartItem::setShowPoints(bool value)
{
    assignSpec(&GrammarSeriesChartItem::m_showPoints, value, Rebuild::Frame);
}

void GrammarSeriesChartItem::setXLabels(XLabels value)
{
    assignSpec(&GrammarSeriesChartItem::m_xLabels, value, Rebuild::Frame);
}

void GrammarSeriesChartItem::setYDecimals(int value)
{
    assignSpec(&GrammarSeriesChartItem::m_yDecimals, value, Rebuild::Frame);
}

void GrammarSeriesChartItem::setUnselectedAlpha(int value)
{
    assignSpec(&GrammarSeriesChartItem::m_unselectedAlpha, value, Rebuild::Frame);
}

void GrammarSeriesChartItem::setCrosshair(bool value)
{
    assignSpec(&GrammarSeriesChartItem::m_crosshair, value, Rebuild::Frame);
}

template <typename T>
void GrammarSeriesChartItem::assignSpec(T GrammarSeriesChartItem::*member, const T &value, Rebuild rebuild)
{
    // The same value is ignored, so nothing is emitted or redrawn.
    if (this->*member == value)
        return;
    this->*member = value;
    // Fields decide the lines themselves; the rest only how the frame draws them.
    if (rebuild == Rebuild::Series)
        this->rebuild();
    changed();
}

void GrammarSeriesChartItem::setRuleAt(double at)
{
    // NaN never equals itself, so two NaNs are compared separately. A NaN rule position means no
    // rule is drawn.
    if (at == m_ruleAt || (std::isnan(at) && std::isnan(m_ruleAt)))
        return;
    m_ruleAt = at;
    changed();
}

void GrammarSeriesChartItem::changed()
{
    Q_EMIT specChanged();
    invalidate();
}

void GrammarSeriesChartItem::rebuild()
{
    // m_set.series, m_rowOf and m_styleKey are parallel, indexed by group, and must be cleared and
    // grown together.
    m_set = {};
    m_rowOf.clear();
    m_styleKey.clear();
    QHash<QString, size_t> groupAt;
    for (int r = 0; r < m_rows.size(); ++r) {
        const QVariantMap row = m_rows[r].toMap();
        const auto x = ChartPoints::numberOf(row.value(m_xField));
        const auto y = ChartPoints::numberOf(row.value(m_yField));
        // A row without both numbers is no point (the caller's fault); the others still draw.
        if (!x || !y)
            continue;
        // Without a group field, every row falls into one series with an empty name.
        const QString name = m_groupField.isEmpty() ? QString() : row.value(m_groupField).toString();
        auto found = groupAt.constFind(name);
        // Groups are numbered in order of first appearance. The style key is taken from the
        // group's first row only.
        if (found == groupAt.constEnd()) {
            found = groupAt.insert(name, m_set.series.size());
            m_set.series.push_back({ name, {}, {} });
            m_rowOf.emplace_back();
            m_styleKey.push_back(m_styleField.isEmpty() ? QString() : row.value(m_styleField).toString());
        }
        LineSeries &series = m_set.series[*found];
        series.x.push_back(*x);
        series.y.push_back(*y);
        m_rowOf[*found].push_back(r);
        // The first point seeds the bounds, so no sentinel values are needed.
        if (m_set.pointCount == 0) {
            m_set.xMin = m_set.xMax = *x;
            m_set.yMin = m_set.yMax = *y;
        }
        m_set.xMin = std::min(m_set.xMin, *x);
        m_set.xMax = std::max(m_set.xMax, *x);
        m_set.yMin = std::min(m_set.yMin, *y);
        m_set.yMax = std::max(m_set.yMax, *y);
        ++m_set.pointCount;
    }
    // Lines and the nearest-point search go along x.
    for (size_t s = 0; s < m_set.series.size(); ++s) {
        LineSeries &series = m_set.series[s];
        // The sort is stable, so equal x values keep row order. The source rows move with the
        // points; for example, x values 3, 1, 3 give the order 1, 0, 2.
        std::vector<size_t> order(series.x.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return series.x[a] < series.x[b]; });
        LineSeries sorted { series.name, {}, {} };
        std::vector<int> rowOf;
        for (size_t i : order) {
            sorted.x.push_back(series.x[i]);
            sorted.y.push_back(series.y[i]);
            rowOf.push_back(m_rowOf[s][i]);
        }
        series = std::move(sorted);
        m_rowOf[s] = std::move(rowOf);
    }
    // Old hover and group indices may not fit the new set, so both are reset.
    m_hovered = {};
    m_group = -1;
    Q_EMIT selectionChanged();
    invalidate();
}

QStringList GrammarSeriesChartItem::groups() const
{
    QStringList names;
    for (const LineSeries &series : m_set.series)
        names.append(series.name);
    return names;
}

GrammarSeriesChartItem::Style GrammarSeriesChartItem::styleOf(size_t group) const
{
    // Without a style field, colours come from the palette by group index, with the common line
    // width.
    if (m_styleField.isEmpty())
        return { ChartColors::seriesColor(ChartColors::fromList(m_colors), group), m_lineWidth };
    // Styles are looked up by the group's key. A missing colour uses the fallback, and a missing
    // width uses lineWidth.
    const QVariantMap style = m_styles.value(m_styleKey[group]).toMap();
    const QColor color = style.contains(QStringLiteral("color")) ? style.value(QStringLiteral("color")).value<QColor>()
                                                                 : m_fallbackColor;
    return { color, style.value(QStringLiteral("width"), m_lineWidth).toDouble() };
}

QString GrammarSeriesChartItem::dayLabel(double day)
{
    // Days are rounded to whole numbers; for example, -2.6 gives "-3d" and 0.4 gives "Today".
    const long long whole = std::llround(day);
    return whole == 0 ? QStringLiteral("Today") : QString::number(whole) + QLatin1Char('d');
}

LinePlotSpec GrammarSeriesChartItem::plotSpec() const
{
    LinePlotSpec spec;
    spec.size = size();
    spec.set = &m_set;
    std::vector<QColor> colors;
    std::vector<double> widths;
    for (size_t s = 0; s < m_set.series.size(); ++s) {
        const Style style = styleOf(s);
        colors.push_back(style.color);
        widths.push_back(style.width);
    }
    // Lines are drawn straight, with a width per series. Points reuse the same colours.
    ChartMark line { ChartMark::Kind::Line, colors, m_unselectedAlpha, m_lineWidth, false };
    line.lineWidths = std::move(widths);
    spec.marks.push_back(std::move(line));
    if (m_showPoints)
        spec.marks.push_back({ ChartMark::Kind::Point, colors, m_unselectedAlpha, 0, false });
    spec.timeAxis = LinePlotSpec::TimeAxis::Numbers;
    if (m_xLabels == XLabels::DaysFromToday)
        spec.xLabel = &GrammarSeriesChartItem::dayLabel;
    if (m_yDecimals >= 0)
        spec.yLabel = [decimals = m_yDecimals](double value) { return NumberFormat::qFixed(value, decimals); };
    if (!std::isnan(m_ruleAt))
        spec.ruleX = m_ruleAt;
    QFont font;
    font.setPixelSize(10);
    spec.labelFont = font;
    if (m_group >= 0) {
        // Group selection highlights the whole series; the point index 0 only fills the reference.
        spec.selected = { m_group, 0 };
        spec.dimUnselected = true;
    }
    if (m_crosshair && m_hovered.isValid())
        spec.crosshairX = mapping().px(m_set.series[m_hovered.series].x[m_hovered.index]);
    return spec;
}

PlotMapping GrammarSeriesChartItem::mapping() const
{
    // This mapping carries only size, set, y labels and font. Hit testing, the crosshair and the
    // tooltip anchor use it, while buildFrame maps from the full plotSpec.
    LinePlotSpec spec;
    spec.size = size();
    spec.set = &m_set;
    if (m_yDecimals >= 0)
        spec.yLabel = [decimals = m_yDecimals](double value) { return NumberFormat::qFixed(value, decimals); };
    QFont font;
    font.setPixelSize(10);
    spec.labelFont = font;
    return LinePlotFrame::mapping(spec);
}

ChartFrame GrammarSeriesChartItem::buildFrame() const
{
    const LinePlotSpec spec = plotSpec();
    return LinePlotFrame::build(spec, LinePlotFrame::mapping(spec));
}

QStringList GrammarSeriesChartItem::tooltipLines() const
{
    if (!m_hovered.isValid())
        return {};
    // m_rowOf maps the sorted point back to its source row, so the tooltip shows that row's
    // fields.
    const QVariantMap row = m_rows[m_rowOf[m_hovered.series][m_hovered.index]].toMap();
    QStringList lines;
    for (const QString &field : m_tooltipFields)
        lines.append(cellText(row.value(field)));
    return lines;
}

QPointF GrammarSeriesChartItem::tooltipAnchor() const
{
    // The tooltip anchors at the plot area's top-left corner, not at the point.
    return mapping().plot().topLeft();
}

QString GrammarSeriesChartItem::selectedGroup() const
{
    return m_group >= 0 ? m_set.series[m_group].name : QString();
}

QPointF GrammarSeriesChartItem::pointPosition(int group, int index) const
{
    // An out-of-range group or index returns a default point.
    if (group < 0 || size_t(group) >= m_set.series.size() || index < 0 || size_t(index) >= m_set.series[group].x.size())
        return {};
    const LineSeries &series = m_set.series[group];
    return mapping().map(series.x[index], series.y[index]);
}

void GrammarSeriesChartItem::hoverAt(QPointF at)
{
    // An empty set has no nearest point, so hover is cleared.
    const LineGeometry::PointRef nearest
        = m_set.empty() ? LineGeometry::PointRef {} : LineGeometry::nearestPoint(m_set, mapping(), at);
    if (nearest == m_hovered)
        return;
    m_hovered = nearest;
    Q_EMIT selectionChanged();
    invalidate();
}

void GrammarSeriesChartItem::pressAt(QPointF at)
{
    // hoverAt runs first, so the press acts on the point under it. Pressing the selected group
    // again, or empty space, clears the group; pressing another group selects it.
    hoverAt(at);
    const int group = m_hovered.isValid() && m_hovered.series != m_group ? m_hovered.series : -1;
    if (group == m_group)
        return;
    m_group = group;
    Q_EMIT selectionChanged();
    invalidate();
}

void GrammarSeriesChartItem::leave()
{
    if (!m_hovered.isValid())
        return;
    m_hovered = {};
    Q_EMIT selectionChanged();
    invalidate();
}

void GrammarSeriesChartItem::hoverMoveEvent(QHoverEvent *event)
{
    hoverAt(event->position());
}

void GrammarSeriesChartItem::hoverLeaveEvent(QHoverEvent *)
{
    leave();
}

void GrammarSeriesChartItem::mousePressEvent(QMouseEvent *event)
{
    pressAt(event->position());
    event->accept();
}

void GrammarSeriesChartItem::touchEvent(QTouchEvent *event)
{
    // A touch begin acts as a press and a touch update as hover, both using the first touch point
    // only.
    if (event->type() == QEvent::TouchBegin && !event->points().isEmpty())
        pressAt(event->points().front().position());
    else if (event->type() == QEvent::TouchUpdate && !event->points().isEmpty())
        hoverAt(event->points().front().position());
    event->accept();
}
