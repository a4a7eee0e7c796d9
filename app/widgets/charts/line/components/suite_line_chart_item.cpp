/*
 * Extends the line chart with a legend that hides series, a reveal that cuts lines at a fraction
 * of the plot, wheel zoom and a trackball placed by taps. Hidden flags and the trackball are reset
 * with each data change. The trackball is kept as a pixel x; trackballTips turns it into data x
 * with the current map and finds each shown series' nearest point. plotSpec passes the hidden
 * flags and the trackball x on to LinePlotFrame, which draws the shown lines and the crosshair.
 */
#include "app/widgets/charts/line/components/suite_line_chart_item.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/charts/core/chart_transition.h"

#include <QDateTime>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace
{
constexpr double seriesLineWidth = 2;
// Zoom of one wheel notch.
constexpr double wheelFactor = 1.15;

// A range scaled by `factor` about the plot fraction `at`, which stays where it is.
ChartRange scaledAbout(ChartRange range, double at, double factor)
{
    return { at - (at - range.start) * factor, at + (range.end - at) * factor };
}
} // namespace

SuiteLineChartItem::SuiteLineChartItem(QQuickItem *parent)
    : LineChartItem(parent)
{
    connect(this, &LineChartItem::chartDataChanged, this, [this] {
        // New data shows every series again and drops the trackball, because indexes and positions
        // referred to the old series.
        m_hidden.assign(series().series.size(), false);
        m_trackballX.reset();
        Q_EMIT legendChanged();
        Q_EMIT trackballChanged();
    });
    connect(this, &LineChartItem::colorsChanged, this, &SuiteLineChartItem::legendChanged);
    // A pan or zoom moves the points under the trackball, so the tips must be read again.
    connect(this, &LineChartItem::currentRangesChanged, this, &SuiteLineChartItem::trackballChanged);
}

bool SuiteLineChartItem::isShown(size_t index) const
{
    // An index past the flags counts as shown, for example before any data has arrived.
    return index >= m_hidden.size() || !m_hidden[index];
}

QVariantList SuiteLineChartItem::legendEntries() const
{
    QVariantList entries;
    for (size_t i = 0; i < series().series.size(); ++i) {
        entries.append(QVariantMap {
            { QStringLiteral("name"), series().series[i].name },
            { QStringLiteral("color"), ChartColors::seriesColor(seriesColors(), i) },
            { QStringLiteral("shown"), isShown(i) },
        });
    }
    return entries;
}

void SuiteLineChartItem::toggleSeries(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_hidden.size())
        return;
    m_hidden[index] = !m_hidden[index];
    Q_EMIT legendChanged();
    Q_EMIT trackballChanged();
    invalidate();
}

void SuiteLineChartItem::setReveal(double reveal)
{
    // Values are clamped first, so any reveal above 1 equals a stored 1 and changes nothing.
    reveal = std::clamp(reveal, 0.0, 1.0);
    if (reveal == m_reveal)
        return;
    m_reveal = reveal;
    Q_EMIT revealChanged();
    invalidate();
}

ChartFrame SuiteLineChartItem::buildFrame() const
{
    ChartFrame frame = LineChartItem::buildFrame();
    if (m_reveal >= 1)
        return frame;
    // With the plot's left edge at 40, a width of 400 and a reveal of 0.25, lines end at x = 140.
    const double edge = frame.plot.left() + frame.plot.width() * m_reveal;
    for (ChartFrame::Shape &shape : frame.shapes) {
        // Only shapes with the role "line" are cut; axes, grid and crosshair stay whole.
        if (shape.role == QLatin1String("line"))
            shape.path = ChartTransition::cutAtX(shape.path, edge);
    }
    return frame;
}

QString SuiteLineChartItem::trackballText(double msecs, double value)
{
    // UTC keeps the shown date independent of the local time zone; values are grouped to 2
    // decimals.
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msecs), Qt::UTC);
    return date.toString(QStringLiteral("MMM d, yyyy")) + QStringLiteral(" : ") + NumberFormat::qGrouped(value, 2);
}

QVariantList SuiteLineChartItem::trackballTips() const
{
    QVariantList tips;
    if (!m_trackballX)
        return tips;
    const PlotMapping mapping = currentMapping();
    // The trackball's pixel x turned into data x under the current map.
    const double target = mapping.xAt(*m_trackballX);
    for (size_t s = 0; s < series().series.size(); ++s) {
        const LineSeries &line = series().series[s];
        if (!isShown(s) || line.x.empty())
            continue;
        auto it = std::lower_bound(line.x.begin(), line.x.end(), target);
        // lower_bound finds the first x at or above the target, which needs x sorted ascending.
        // Step back at the end, or when the previous point is strictly closer. With x 10 and 20
        // and a target of 14, 14 - 10 = 4 is less than 6, so 10 is chosen; ties go to the later
        // point.
        if (it == line.x.end() || (it != line.x.begin() && target - *(it - 1) < *it - target))
            --it;
        const size_t i = it - line.x.begin();
        const QPointF at = mapping.map(line.x[i], line.y[i]);
        tips.append(QVariantMap {
            { QStringLiteral("text"), trackballText(line.x[i], line.y[i]) },
            { QStringLiteral("x"), at.x() },
            { QStringLiteral("y"), at.y() },
            { QStringLiteral("color"), ChartColors::seriesColor(seriesColors(), s) },
        });
    }
    return tips;
}

LinePlotSpec SuiteLineChartItem::plotSpec() const
{
    LinePlotSpec spec;
    spec.size = size();
    spec.set = &series();
    spec.marks = { { ChartMark::Kind::Line, seriesColors(), 255, seriesLineWidth, false } };
    spec.horizontal = horizontal();
    spec.vertical = vertical();
    spec.timeAxis = LinePlotSpec::TimeAxis::Dates;
    spec.margin = margin;
    QFont font;
    font.setPixelSize(11);
    spec.labelFont = font;
    // A solid grid, unlike the dashed default.
    spec.dashedGrid = false;
    for (size_t s = 0; s < series().series.size(); ++s)
        spec.seriesShown.push_back(isShown(s));
    // The crosshair is drawn at the same pixel x the tips are measured from.
    spec.crosshairX = m_trackballX;
    return spec;
}

void SuiteLineChartItem::pointerTapped(QPointF at, bool)
{
    // Mouse and touch taps both place the trackball at the pointer's x; y is not used.
    m_trackballX = at.x();
    Q_EMIT trackballChanged();
    invalidate();
}

void SuiteLineChartItem::wheelEvent(QWheelEvent *event)
{
    // A standard notch is 120; a purely horizontal wheel gives 0 and is left unhandled.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0)
        return;
    const QRectF plot = currentMapping().plot();
    const double factor = std::pow(wheelFactor, notches);
    // The pointer becomes plot fractions, with y measured from the bottom. Range {0,1} about 0.5
    // with one notch (factor 1.15) becomes {-0.075, 1.075}.
    const double atX = (event->position().x() - plot.left()) / plot.width();
    const double atY = (plot.bottom() - event->position().y()) / plot.height();
    setCurrentRanges(scaledAbout(horizontal(), atX, factor), scaledAbout(vertical(), atY, factor));
    event->accept();
}
