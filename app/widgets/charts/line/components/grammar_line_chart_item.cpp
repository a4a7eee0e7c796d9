/*
 * Implements the grammar line chart item. Setters store label, mark and range settings, then emit
 * and invalidate. plotSpec gathers those settings with the series, the secondary series and the
 * selection into the spec for each frame. Pointer callbacks go through select, which asks
 * ChartSelectionsBuilder what the gesture triggers and stores the nearest point, the group state
 * and the pointer. New chart data clears the selection and rereads the secondary series, new built
 * ranges reset the current ranges, and pinches leave through rangeUpdate.
 */
#include "app/widgets/charts/line/components/grammar_line_chart_item.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/line/components/chart_marks_builder.h"

#include <QDateTime>
#include <QLocale>
#include <QVariantMap>

QString LineLabelFormat::date(double msecs) const
{
    // The time is read in UTC, so labels do not depend on the local time zone. An empty pattern
    // gives the bare year.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msecs), Qt::UTC);
    if (dateFormat.isEmpty())
        return QString::number(at.date().year());
    // A fixed English locale keeps month names independent of the system locale.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(at, dateFormat);
}

QString LineLabelFormat::value(double value) const
{
    // A negative decimal count selects the compact form. Zero or more gives fixed decimals, and
    // the suffix is appended either way.
    const QString number
        = valueDecimals < 0 ? NumberFormat::qCompact(value) : NumberFormat::qFixed(value, valueDecimals);
    return number + valueSuffix;
}

GrammarLineChartItem::GrammarLineChartItem(QQuickItem *parent)
    : LineChartItem(parent)
{
    // The old selected index may not exist in the new data, so the selection is cleared before
    // anything reads it.
    connect(this, &LineChartItem::chartDataChanged, this, [this] {
        m_selected = {};
        readSecondary();
        Q_EMIT selectionChanged();
    });
}

void GrammarLineChartItem::readSecondary()
{
    QVariantList points;
    // Only points carrying the key contribute. Each is recast as a date/value/name map named by
    // the key, so readLinePoints receives a single series. An empty key, or no matching points,
    // yields an empty set.
    if (!m_secondaryKey.isEmpty()) {
        for (const QVariant &point : chartData()) {
            const QVariantMap map = point.toMap();
            if (map.contains(m_secondaryKey))
                points.append(QVariantMap { { QStringLiteral("date"), map.value(QStringLiteral("date")) },
                    { QStringLiteral("value"), map.value(m_secondaryKey) },
                    { QStringLiteral("name"), m_secondaryKey } });
        }
    }
    m_secondary = ChartPoints::readLinePoints(points);
}

void GrammarLineChartItem::setSecondaryValueKey(const QString &key)
{
    if (key == m_secondaryKey)
        return;
    m_secondaryKey = key;
    // The secondary series must be reread, because the key decides which values form it.
    readSecondary();
    Q_EMIT marksChanged();
    invalidate();
}

void GrammarLineChartItem::setSecondaryColor(const QColor &color)
{
    if (color == m_secondaryColor)
        return;
    m_secondaryColor = color;
    Q_EMIT marksChanged();
    invalidate();
}

void GrammarLineChartItem::setDateLabels(bool on)
{
    if (on == m_dateLabels)
        return;
    m_dateLabels = on;
    Q_EMIT marksChanged();
    invalidate();
}

void GrammarLineChartItem::setHideArea(bool hide)
{
    if (hide == m_hideArea)
        return;
    m_hideArea = hide;
    Q_EMIT marksChanged();
    invalidate();
}

void GrammarLineChartItem::setShowPoints(bool show)
{
    if (show == m_showPoints)
        return;
    m_showPoints = show;
    Q_EMIT marksChanged();
    invalidate();
}

void GrammarLineChartItem::setLabels(LineLabelFormat labels)
{
    if (labels == m_labels)
        return;
    m_labels = std::move(labels);
    // selectionChanged is emitted too, because tooltipLines is formatted with these labels.
    Q_EMIT labelFormatChanged();
    Q_EMIT selectionChanged();
    invalidate();
}

void GrammarLineChartItem::setDateFormat(const QString &format)
{
    // Each of the three label setters copies the whole format and changes one field. It then goes
    // through setLabels, so the equality check and the signals live in one place.
    LineLabelFormat labels = m_labels;
    labels.dateFormat = format;
    setLabels(std::move(labels));
}

void GrammarLineChartItem::setValueDecimals(int decimals)
{
    LineLabelFormat labels = m_labels;
    labels.valueDecimals = decimals;
    setLabels(std::move(labels));
}

void GrammarLineChartItem::setValueSuffix(const QString &suffix)
{
    LineLabelFormat labels = m_labels;
    labels.valueSuffix = suffix;
    setLabels(std::move(labels));
}

void GrammarLineChartItem::setHorizontalStart(double value)
{
    // Each range setter replaces one end and keeps the other three values. Setting start and end
    // separately makes two setBuilt calls, and each resets the ranges.
    setBuilt({ value, m_builtHorizontal.end }, m_builtVertical);
}

void GrammarLineChartItem::setHorizontalEnd(double value)
{
    setBuilt({ m_builtHorizontal.start, value }, m_builtVertical);
}

void GrammarLineChartItem::setVerticalStart(double value)
{
    setBuilt(m_builtHorizontal, { value, m_builtVertical.end });
}

void GrammarLineChartItem::setVerticalEnd(double value)
{
    setBuilt(m_builtHorizontal, { m_builtVertical.start, value });
}

void GrammarLineChartItem::setBuilt(ChartRange horizontal, ChartRange vertical)
{
    if (horizontal == m_builtHorizontal && vertical == m_builtVertical)
        return;
    m_builtHorizontal = horizontal;
    m_builtVertical = vertical;
    Q_EMIT builtRangesChanged();
    // New ranges from the zoom manager put the chart back on them: a pan made since is lost.
    resetRanges();
}

QStringList GrammarLineChartItem::tooltipTexts(const LineSeries &series, size_t index, const LineLabelFormat &labels)
{
    // The index must lie within both series.x and series.y.
    return { labels.date(series.x[index]), labels.value(series.y[index]), series.name };
}

QStringList GrammarLineChartItem::tooltipLines() const
{
    if (!m_selected.isValid())
        return {};
    // m_selected indexes the current data; it stays in range because a data change clears it.
    return tooltipTexts(series().series[m_selected.series], m_selected.index, m_labels);
}

QStringList GrammarLineChartItem::markNames() const
{
    QStringList names;
    // The marks are rebuilt from the current settings on every call, in drawing order.
    for (const ChartMark &mark : ChartMarksBuilder(m_hideArea, m_showPoints, seriesColors()).build())
        names.append(mark.name());
    return names;
}

LinePlotSpec GrammarLineChartItem::plotSpec() const
{
    LinePlotSpec spec;
    spec.size = size();
    spec.set = &series();
    spec.marks = ChartMarksBuilder(m_hideArea, m_showPoints, seriesColors()).build();
    spec.horizontal = horizontal();
    spec.vertical = vertical();
    // dateLabels takes precedence over dateFormat for the x labels. Days come unpadded, for
    // example 2024-3-5. With neither set, xLabel stays empty.
    spec.timeAxis = m_dateLabels ? LinePlotSpec::TimeAxis::Dates : LinePlotSpec::TimeAxis::Years;
    if (m_dateLabels)
        spec.xLabel = [](double msecs) {
            // Ticks fall on UTC midnights.
            const QDate day = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msecs), Qt::UTC).date();
            return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
        };
    else if (!m_labels.dateFormat.isEmpty())
        spec.xLabel = [labels = m_labels](double msecs) { return labels.date(msecs); };
    // A y label function is installed only when the format differs from the default, meaning fixed
    // decimals or a suffix.
    if (m_labels.valueDecimals >= 0 || !m_labels.valueSuffix.isEmpty())
        spec.yLabel = [labels = m_labels](double value) { return labels.value(value); };
    spec.secondary = &m_secondary;
    spec.secondaryColor = m_secondaryColor;
    QFont font;
    font.setPixelSize(10);
    spec.labelFont = font;
    spec.selected = m_selected;
    // Other series are dimmed only while a group selection is active, not for tooltip-only
    // selections.
    spec.dimUnselected = m_groupActive;
    if (m_selected.isValid())
        spec.crosshairX = m_pointer.x();
    return spec;
}

void GrammarLineChartItem::reportPinch(ChartRange horizontal, ChartRange vertical)
{
    Q_EMIT rangeUpdate(horizontal.start, horizontal.end, vertical.start, vertical.end);
}

void GrammarLineChartItem::select(QPointF at, ChartSelection::Gesture gesture, ChartSelection::Device device)
{
    bool tooltip = false;
    bool group = false;
    // The flags are ORed over every triggered name. Mouse hover and touch tap down each trigger
    // both a tooltip and a group selection.
    for (const QString &name : ChartSelectionsBuilder::triggered(gesture, device)) {
        tooltip = tooltip || ChartSelectionsBuilder::isTooltipSelection(name);
        group = group || ChartSelectionsBuilder::isGroupSelection(name);
    }
    // A gesture that triggers no selection yields an invalid reference, which clears the
    // selection.
    const LineGeometry::PointRef nearest = tooltip || group ? nearestPointAt(at) : LineGeometry::PointRef {};
    // The pointer is compared too, so the crosshair and the pointer property follow moves that
    // stay on the same point.
    if (nearest == m_selected && group == m_groupActive && at == m_pointer)
        return;
    m_selected = nearest;
    // The group state holds only while a point is actually selected.
    m_groupActive = group && nearest.isValid();
    m_pointer = at;
    Q_EMIT selectionChanged();
    invalidate();
}

void GrammarLineChartItem::pointerHovered(QPointF at)
{
    select(at, ChartSelection::Gesture::Hover, ChartSelection::Device::Mouse);
}

void GrammarLineChartItem::pointerTapped(QPointF at, bool touch)
{
    // Mouse taps are ignored; for the mouse, selection comes from hover alone.
    if (touch)
        select(at, ChartSelection::Gesture::TapDown, ChartSelection::Device::Touch);
}

void GrammarLineChartItem::pointerLeft()
{
    // With no selection there is nothing to clear or redraw.
    if (!m_selected.isValid())
        return;
    m_selected = {};
    m_groupActive = false;
    Q_EMIT selectionChanged();
    invalidate();
}
