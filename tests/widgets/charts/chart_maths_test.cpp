/*
 * Checks the pure calculations behind the line and bar charts without a live widget: how gestures
 * change the visible ranges, which marks and selections are built, how QVariant points are read
 * into series, how data is laid out in pixels, smoothed, thinned and animated, how a frame paints
 * long lines, how ticks are chosen, and how bar chart titles, tooltips and colours are derived.
 * Reports records every range report as four numbers so tests can count reports and check what
 * each carried. chartMathsValues and chartMathsBars build the map and bar inputs these functions
 * read. Painting is checked on an offscreen QImage.
 */
#include "app/widgets/charts/bar/basic_bar_chart_item.h"
#include "app/widgets/charts/bar/components/bar_chart_title_widgets.h"
#include "app/widgets/charts/bar/components/bar_chart_tooltip.h"
#include "app/widgets/charts/bar/utils/bar_chart_data_builder.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/charts/core/chart_frame.h"
#include "app/widgets/charts/core/chart_points.h"
#include "app/widgets/charts/core/chart_scale.h"
#include "app/widgets/charts/core/chart_transition.h"
#include "app/widgets/charts/core/line_geometry.h"
#include "app/widgets/charts/line/components/basic_line_chart_item.h"
#include "app/widgets/charts/line/components/chart_marks_builder.h"
#include "app/widgets/charts/line/components/chart_range_updater.h"
#include "app/widgets/charts/line/components/chart_selections_builder.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QVariantMap>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace
{
using Event = ChartRangeUpdater::Event;

// One entry per report, in the order horizontal start, horizontal end, vertical start, vertical
// end.
struct Reports {
    std::vector<std::array<double, 4>> calls;
    ChartRangeUpdater::Report report()
    {
        // The callback captures this, so the Reports object must outlive every updater holding it.
        return [this](double hs, double he, double vs, double ve) { calls.push_back({ hs, he, vs, ve }); };
    }
};

QVariantList chartMathsValues(const std::vector<double> &list)
{
    // Every map has the name "x" and one given value, the shape spotsOf reads.
    QVariantList data;
    for (double v : list)
        data.append(QVariantMap { { QStringLiteral("name"), QStringLiteral("x") }, { QStringLiteral("value"), v } });
    return data;
}

std::vector<BarItem> chartMathsBars(std::initializer_list<double> list)
{
    // All bars share the name "b"; only the values matter to the bar calculations.
    std::vector<BarItem> items;
    for (double v : list)
        items.push_back({ QStringLiteral("b"), v });
    return items;
}
} // namespace

TEST(ChartRangeUpdater, APanMovesTheChartWithoutReportingAndADoubleTapGoesBack)
{
    Reports reports;
    // The ranges given here are the ones a double tap restores.
    const ChartRangeUpdater updater({ 0, 1 }, { 0, 1 }, reports.report());
    Event pan;
    pan.kind = Event::Kind::ScaleUpdate;
    pan.pointerCount = 1;
    // One pointer makes the scale update a pan; the horizontal shift is the delta over the chart
    // width, 140 / 1400 = 0.1, moving 0..1 to 0.1..1.1, and vertically 40 / 400 = 0.1.
    pan.focalPointDelta = QPointF(140, 40);
    pan.chartSize = QSizeF(1400, 400);
    auto [h, v] = updater.apply({ 0, 1 }, { 0, 1 }, pan);
    EXPECT_DOUBLE_EQ(h.start, 0.1);
    EXPECT_DOUBLE_EQ(h.end, 1.1);
    // Dragging down moves the data down: the vertical range moves the other way round.
    EXPECT_DOUBLE_EQ(v.start, -0.1);
    // Panning changes the ranges but sends no report.
    EXPECT_TRUE(reports.calls.empty());

    Event doubleTap;
    doubleTap.kind = Event::Kind::DoubleTap;
    // A double tap returns the construction ranges whatever the current ones are.
    std::tie(h, v) = updater.apply(h, v, doubleTap);
    EXPECT_EQ(h, (ChartRange { 0, 1 }));
    EXPECT_EQ(v, (ChartRange { 0, 1 }));

    // The built ranges are the zoom manager's, not necessarily 0 to 1.
    const ChartRangeUpdater zoomed({ -0.1, 1.1 }, { 0.1, 0.9 }, reports.report());
    std::tie(h, v) = zoomed.apply({ 0.3, 1.5 }, { 0, 1 }, doubleTap);
    EXPECT_EQ(h, (ChartRange { -0.1, 1.1 }));
    EXPECT_EQ(v, (ChartRange { 0.1, 0.9 }));

    // Neither a non-gesture nor another gesture changes the ranges it is given.
    for (Event::Kind other : { Event::Kind::NotAGesture, Event::Kind::OtherGesture }) {
        Event event;
        event.kind = other;
        EXPECT_EQ(updater.apply({ 0.2, 0.7 }, { 0, 1 }, event).first, (ChartRange { 0.2, 0.7 }));
    }
}

TEST(ChartRangeUpdater, APinchWidensTheRangeAndReportsBothDimensionsOnce)
{
    Reports reports;
    const ChartRangeUpdater updater({ 0, 1 }, { 0, 1 }, reports.report());
    Event pinch;
    pinch.kind = Event::Kind::ScaleUpdate;
    // Two pointers make a pinch; the horizontal scale moving from 1.0 to 1.2 widens 0..1 to width
    // 1.2 about its middle 0.5, giving −0.1..1.1.
    pinch.pointerCount = 2;
    pinch.previousHorizontalScale = 1.0;
    pinch.horizontalScale = 1.2;
    pinch.chartSize = QSizeF(1400, 400);
    const auto [h, v] = updater.apply({ 0, 1 }, { 0, 1 }, pinch);
    EXPECT_NEAR(h.start, -0.1, 1e-12);
    EXPECT_NEAR(h.end, 1.1, 1e-12);
    // With the vertical scale fields left at their defaults, the vertical range is untouched.
    EXPECT_EQ(v, (ChartRange { 0, 1 }));
    // A pinch reports once, carrying both the changed horizontal and the unchanged vertical range.
    ASSERT_EQ(reports.calls.size(), 1u);
    EXPECT_NEAR(reports.calls[0][0], -0.1, 1e-12);
    EXPECT_NEAR(reports.calls[0][1], 1.1, 1e-12);
    EXPECT_EQ(reports.calls[0][2], 0);
    EXPECT_EQ(reports.calls[0][3], 1);

    // Both dimensions pinched in one event: the one report carries both changes.
    pinch.previousVerticalScale = 1.0;
    // A vertical scale from 1.0 to 0.8 narrows 0..1 to width 0.8 about 0.5, giving 0.1..0.9.
    pinch.verticalScale = 0.8;
    updater.apply({ 0, 1 }, { 0, 1 }, pinch);
    ASSERT_EQ(reports.calls.size(), 2u);
    EXPECT_NEAR(reports.calls[1][1], 1.1, 1e-12);
    EXPECT_NEAR(reports.calls[1][2], 0.1, 1e-12);
    EXPECT_NEAR(reports.calls[1][3], 0.9, 1e-12);
}

TEST(ChartMarksBuilder, AreaLineAndPointsInThatOrder)
{
    const std::vector<QColor> colors { QColor(0xC5, 0xEE, 0x43), QColor(0xD6, 0x7C, 0xF5) };
    // With these flags the builder returns area, line and point marks; the area takes the first
    // colour at alpha 80, while the smooth line takes the full colour list, width 3 and unselected
    // alpha 100.
    const auto all = ChartMarksBuilder(false, true, colors).build();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].name(), QStringLiteral("area"));
    EXPECT_EQ(all[1].name(), QStringLiteral("line"));
    EXPECT_EQ(all[2].name(), QStringLiteral("point"));
    EXPECT_EQ(all[0].colors.front(), QColor(0xC5, 0xEE, 0x43, 80));
    EXPECT_EQ(all[1].lineWidth, 3);
    EXPECT_TRUE(all[1].smooth);
    EXPECT_EQ(all[1].unselectedAlpha, 100);
    EXPECT_EQ(all[1].colors, colors);

    // With the flags the other way round only the line mark is built.
    const auto bare = ChartMarksBuilder(true, false, colors).build();
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].name(), QStringLiteral("line"));
}

TEST(ChartSelectionsBuilder, MouseHoverAndTouchGesturesSelectTheNearestPointAndItsSeries)
{
    const auto selections = ChartSelectionsBuilder().build();
    ASSERT_EQ(selections.size(), 4u);
    // Hovering a mouse selects every point sharing the nearest point's name.
    EXPECT_EQ(selections.at(QStringLiteral("groupMouse")).selects, ChartSelection::Selects::SameName);
    using G = ChartSelection::Gesture;
    using D = ChartSelection::Device;
    // A mouse hover fires only the mouse selections and a touch tap-down only the touch ones;
    // crossing device and gesture fires none.
    EXPECT_EQ(ChartSelectionsBuilder::triggered(G::Hover, D::Mouse),
        (std::vector<QString> { QStringLiteral("groupMouse"), QStringLiteral("tooltipMouse") }));
    EXPECT_EQ(ChartSelectionsBuilder::triggered(G::TapDown, D::Touch),
        (std::vector<QString> { QStringLiteral("groupTouch"), QStringLiteral("tooltipTouch") }));
    EXPECT_TRUE(ChartSelectionsBuilder::triggered(G::Hover, D::Touch).empty());
    EXPECT_TRUE(ChartSelectionsBuilder::triggered(G::TapDown, D::Mouse).empty());
}

TEST(ChartPoints, MapsThatAreNotChartPointsAreLeftOut)
{
    const QDateTime date(QDate(2024, 1, 2), QTime(0, 0), Qt::UTC);
    const QVariantList data {
        QVariantMap { { QStringLiteral("date"), date },
            { QStringLiteral("value"), 1 },
            { QStringLiteral("name"), QStringLiteral("A") } },
        QVariantMap { { QStringLiteral("value"), 2 }, { QStringLiteral("name"), QStringLiteral("A") } },
        QVariantMap { { QStringLiteral("date"), date },
            { QStringLiteral("value"), QStringLiteral("3") },
            { QStringLiteral("name"), QStringLiteral("A") } },
        QVariantMap { { QStringLiteral("date"), date },
            { QStringLiteral("value"), std::nan("") },
            { QStringLiteral("name"), QStringLiteral("A") } },
        QVariantMap { { QStringLiteral("date"), QStringLiteral("2024-01-02") },
            { QStringLiteral("value"), 4 },
            { QStringLiteral("name"), QStringLiteral("A") } },
        QVariantMap { { QStringLiteral("date"), date }, { QStringLiteral("value"), 5 }, { QStringLiteral("name"), 7 } },
        QVariant(QStringLiteral("not a map")),
        QVariantMap { { QStringLiteral("date"), date.addDays(-1) },
            { QStringLiteral("value"), 6.5 },
            { QStringLiteral("name"), QStringLiteral("B") } },
        QVariantMap { { QStringLiteral("date"), date.addDays(-2) },
            { QStringLiteral("value"), 7 },
            { QStringLiteral("name"), QStringLiteral("A") } },
    };
    // Only three entries are read: the first A point, the B point and the last A point; the others
    // lack a date, hold a string or NaN value, a string date, a numeric name, or are not maps.
    const LineSeriesSet set = ChartPoints::readLinePoints(data);
    EXPECT_EQ(set.pointCount, 3u);
    ASSERT_EQ(set.series.size(), 2u);
    EXPECT_EQ(set.series[0].name, QStringLiteral("A"));
    // A series is drawn in time order.
    EXPECT_EQ(set.series[0].y, (std::vector<double> { 7, 1 }));
    EXPECT_EQ(set.yMin, 1);
    EXPECT_EQ(set.yMax, 7);

    // Bar maps are kept even when partial; a missing name or value is left empty rather than
    // dropping the item.
    const auto items = ChartPoints::readBarItems({ QVariantMap { { QStringLiteral("value"), 1500 } },
        QVariantMap { { QStringLiteral("name"), QStringLiteral("n") } } });
    EXPECT_FALSE(items[0].name);
    EXPECT_EQ(items[0].value, 1500);
    EXPECT_FALSE(items[1].value);
}

TEST(LineGeometry, NearestPointIsFoundInPixelsAcrossSeries)
{
    LineSeriesSet set;
    set.series = { { QStringLiteral("low"), { 0, 1, 2, 3 }, { 0, 0, 0, 0 } },
        { QStringLiteral("high"), { 0, 1, 2, 3 }, { 10, 10, 10, 10 } } };
    set.xMin = 0;
    set.xMax = 3;
    set.yMin = 0;
    set.yMax = 10;
    set.pointCount = 8;
    // The plot is 300 × 100 over x 0..3 and y 0..10, so x maps to 100 px per unit and series "low"
    // lies at pixel y 100, "high" at 0.
    const PlotMapping mapping(QRectF(0, 0, 300, 100), 0, 3, 0, 10, {}, {});
    struct Case {
        QPointF at;
        LineGeometry::PointRef expected;
    };
    // A reference is series then index; e.g. (160, 80) is 40 px from x = 2 and 60 px from x = 1,
    // and 20 px from "low" against 80 from "high", giving {0, 2}; points off the plot snap to the
    // nearest end.
    for (const Case &c : { Case { { 0, 100 }, { 0, 0 } },
             Case { { 210, 5 }, { 1, 2 } },
             Case { { 160, 80 }, { 0, 2 } },
             Case { { 500, 0 }, { 1, 3 } },
             Case { { -50, 60 }, { 0, 0 } } })
        EXPECT_EQ(LineGeometry::nearestPoint(set, mapping, c.at), c.expected) << c.at.x() << "," << c.at.y();
    // An empty set gives an invalid reference.
    EXPECT_FALSE(LineGeometry::nearestPoint({}, mapping, { 1, 1 }).isValid());
}

TEST(LineGeometry, PlotMappingLaysTheRangesAcrossThePlot)
{
    const QRectF plot(10, 20, 200, 100);
    // x runs left to right over 10..210 and y is flipped, so value 0 sits at the bottom 120 and 50
    // at the top 20.
    const PlotMapping full(plot, 0, 10, 0, 50, {}, {});
    EXPECT_DOUBLE_EQ(full.px(0), 10);
    EXPECT_DOUBLE_EQ(full.px(10), 210);
    EXPECT_DOUBLE_EQ(full.py(0), 120);
    EXPECT_DOUBLE_EQ(full.py(50), 20);
    // Zoomed in by a tenth on each side, the data's ends lie beyond the plot.
    const PlotMapping zoomed(plot, 0, 10, 0, 50, { -0.1, 1.1 }, { -0.1, 1.1 });
    EXPECT_DOUBLE_EQ(zoomed.px(0), -10);
    EXPECT_DOUBLE_EQ(zoomed.px(10), 230);
    EXPECT_NEAR(zoomed.visibleXMin(), 10.0 / 12, 1e-12);
    EXPECT_DOUBLE_EQ(zoomed.py(0), 130);
}

TEST(LineGeometry, MonotoneSmoothingNeverOvershootsThePoints)
{
    const std::vector<QPointF> points { { 0, 50 }, { 10, 10 }, { 20, 10 }, { 30, 90 }, { 40, 85 }, { 50, 90 } };
    // The six points lie between y 10 and 90; sampling the curve at 501 places must never leave
    // that band.
    const QPainterPath path = LineGeometry::monotonePath(points);
    for (int i = 0; i <= 500; ++i) {
        const QPointF at = path.pointAtPercent(i / 500.0);
        EXPECT_GE(at.y(), 10 - 1e-6);
        EXPECT_LE(at.y(), 90 + 1e-6);
    }
    // Five cubic segments after the first move: one element plus three per segment, 16 in all.
    EXPECT_EQ(path.elementCount(), 1 + 3 * 5);
}

TEST(LineGeometry, DecimationKeepsEachColumnsExtremesAndFollowsTheWidth)
{
    std::vector<QPointF> points;
    for (int i = 0; i < 10000; ++i)
        points.emplace_back(i * 0.1, std::sin(i * 0.37) * 100 + (i == 5003 ? 500 : 0));
    const auto kept = LineGeometry::decimateByColumn(points, 2);
    // Two extremes for each of about 500 columns of width 2 across the x span, plus the two end
    // points.
    EXPECT_LE(kept.size(), 2 * 500 + 2u);
    EXPECT_EQ(kept.front(), points.front());
    EXPECT_EQ(kept.back(), points.back());
    EXPECT_NE(std::find(kept.begin(), kept.end(), points[5003]), kept.end());
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); }));
}

TEST(LineGeometry, LinesAreSmoothedOnlyWherePointsLieFourPixelsApart)
{
    // Neighbours 4 px apart are not dense, a 3 px step makes the points dense, and one point alone
    // is never dense.
    EXPECT_FALSE(LineGeometry::isDense({ { 0, 0 }, { 4, 1 }, { 8, 0 } }));
    EXPECT_TRUE(LineGeometry::isDense({ { 0, 0 }, { 3, 1 }, { 7, 0 } }));
    EXPECT_FALSE(LineGeometry::isDense({ { 0, 0 } }));
}

TEST(ChartTransition, ValuesMoveFromTheirOldPlacesAndNewOnesShowAtOnce)
{
    using Values = std::vector<std::optional<double>>;
    struct Case {
        Values from;
        Values to;
        double progress;
        Values expected;
    };
    // Each value moves linearly from old to new, e.g. 10 to 20 at progress 0.25 gives 12.5;
    // progress past 1 holds the target; the result always has the target's length, so extra old
    // values are dropped.
    const Case cases[] = {
        { { 10, 20 }, { 20, 0 }, 0, { 10, 20 } },
        { { 10, 20 }, { 20, 0 }, 0.25, { 12.5, 15 } },
        { { 10, 20 }, { 20, 0 }, 1, { 20, 0 } },
        { { 10, 20 }, { 20, 0 }, 7, { 20, 0 } },
        // A longer list: the values past the old ones stand at once.
        { { 10 }, { 20, 30, 40 }, 0.5, { 15, 30, 40 } },
        { {}, { 5 }, 0, { 5 } },
        // An absent value on either side has no way to go.
        { { std::nullopt, 4 }, { 8, std::nullopt }, 0.5, { 8, std::nullopt } },
        { { 1, 2, 3 }, { 9 }, 0.5, { 5 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChartTransition::between(c.from, c.to, c.progress), c.expected) << c.progress;
}

TEST(ChartTransition, ALineIsCutWhereItCrossesTheEdge)
{
    // Four points zig-zag between y 0 and 10 every 10 px along x.
    const QPainterPath line = LineGeometry::straightPath({ { 0, 0 }, { 10, 10 }, { 20, 0 }, { 30, 10 } });
    const auto points = [](const QPainterPath &path) {
        std::vector<QPointF> found;
        for (int i = 0; i < path.elementCount(); ++i)
            found.emplace_back(path.elementAt(i));
        return found;
    };
    // Cutting inside a segment ends the path on the crossing, here halfway from (10, 10) to (20,
    // 0) at (15, 5); a cut on a vertex adds no extra point.
    EXPECT_EQ(points(ChartTransition::cutAtX(line, 15)), (std::vector<QPointF> { { 0, 0 }, { 10, 10 }, { 15, 5 } }));
    EXPECT_EQ(points(ChartTransition::cutAtX(line, 20)), (std::vector<QPointF> { { 0, 0 }, { 10, 10 }, { 20, 0 } }));
    // A cut past the end keeps the whole path and a cut before its start leaves nothing.
    EXPECT_EQ(points(ChartTransition::cutAtX(line, 100)), points(line));
    EXPECT_TRUE(ChartTransition::cutAtX(line, -1).isEmpty());
}

// A long line is stroked in runs; the runs must join into the whole line, with no gap at their seams.
TEST(ChartFrame, ALongLineIsDrawnWholeWhenStrokedInRuns)
{
    std::vector<QPointF> zigzag;
    // 401 points alternate between y 40 and 60 one pixel apart, drawn 3 px wide with bevel joins.
    for (int i = 0; i <= 400; ++i)
        zigzag.emplace_back(5 + i, 50 + (i % 2 == 0 ? -10 : 10));
    ChartFrame frame;
    frame.plot = QRectF(0, 0, 410, 100);
    frame.addShape({ LineGeometry::straightPath(zigzag),
        QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin),
        Qt::NoBrush,
        QStringLiteral("line") });
    QImage image(410, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    frame.paint(painter);
    painter.end();
    // Columns 6..404 and rows 38..62 cover the zig-zag with a 2 px margin for the pen; a pixel
    // counts only when more than half opaque.
    for (int x = 6; x < 405; ++x) {
        // Every column the line crosses has ink between its lowest and highest point.
        bool inked = false;
        for (int y = 38; y <= 62 && !inked; ++y)
            inked = qAlpha(image.pixel(x, y)) > 128;
        EXPECT_TRUE(inked) << x;
    }
}

TEST(ChartScale, ValueTicksAndYearTicks)
{
    // Steps of 20 over 0..100 give six ticks, both ends included.
    EXPECT_EQ(ChartScale::linearTicks(0, 100, 5), (std::vector<double> { 0, 20, 40, 60, 80, 100 }));
    // A domain is widened outward to round ends, and a zero-width one is opened by 0.5 on each
    // side.
    EXPECT_EQ(ChartScale::niceDomain(3, 97, 5), (std::pair<double, double> { 0, 100 }));
    EXPECT_EQ(ChartScale::niceDomain(5, 5, 5), (std::pair<double, double> { 4.5, 5.5 }));

    // Few yearly points tick on themselves, labelled with their own year.
    std::vector<double> yearEnds;
    for (int year = 2020; year <= 2024; ++year)
        yearEnds.push_back(
            static_cast<double>(QDateTime(QDate(year, 12, 31), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch()));
    // Given five year-end points on 800 px, each becomes a tick labelled with its year.
    const auto few = ChartScale::yearTicks(yearEnds.front(), yearEnds.back(), 800, 70, yearEnds);
    ASSERT_EQ(few.size(), 5u);
    EXPECT_EQ(few.front().label, QStringLiteral("2020"));
    EXPECT_EQ(few.back().label, QStringLiteral("2024"));

    // Ten years of days tick on 1 January, thinned to the width.
    const double from = static_cast<double>(QDateTime(QDate(2015, 3, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
    const double to = static_cast<double>(QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
    // 1 January falls ten times between the two dates, 2016 first; 1400 px keeps all ten, while
    // 200 px leaves at most three.
    const auto wide = ChartScale::yearTicks(from, to, 1400, 70, {});
    EXPECT_EQ(wide.size(), 10u);
    EXPECT_EQ(wide.front().label, QStringLiteral("2016"));
    const auto narrow = ChartScale::yearTicks(from, to, 200, 70, {});
    EXPECT_LE(narrow.size(), 3u);
}

TEST(BasicLineChart, RedWhenTheFirstValueIsAboveTheLastElseGreen)
{
    // Equal ends, as in 4, 9, 4, and a single value count as not falling, hence green.
    const std::pair<std::vector<double>, QColor> cases[] = {
        { { 5, 4, 3 }, ChartColors::red },
        { { 3, 4, 5 }, ChartColors::green },
        { { 4, 9, 4 }, ChartColors::green },
        { { 4 }, ChartColors::green },
    };
    for (const auto &[list, color] : cases)
        EXPECT_EQ(BasicLineChartItem::lineColorOf(BasicLineChartItem::spotsOf(chartMathsValues(list))), color);
    // No points give grey.
    EXPECT_EQ(BasicLineChartItem::lineColorOf({}), ChartColors::grey);
    // An absent value counts as 0: 0 then 3 is rising.
    const QVariantList absent { QVariantMap {}, chartMathsValues({ 3 })[0] };
    EXPECT_EQ(BasicLineChartItem::spotsOf(absent)[0], QPointF(0, 0));
    EXPECT_EQ(BasicLineChartItem::lineColorOf(BasicLineChartItem::spotsOf(absent)), ChartColors::green);
}

TEST(BasicBarChart, TitlesEveryThirdOfTheLargestFromNineTenthsOfTheSmallest)
{
    const auto items = chartMathsBars({ 30, 60, 90 });
    EXPECT_EQ(BarChartDataBuilder::calculateMaxValue(items), 90);
    EXPECT_EQ(BarChartDataBuilder::calculateMinValue(items), 30);
    // The axis runs from nine tenths of the smallest value, 0.9 × 30 = 27, up to the largest, 90.
    const auto [low, high] = BasicBarChartItem::axisRangeOf(items);
    EXPECT_DOUBLE_EQ(low, 27);
    EXPECT_DOUBLE_EQ(high, 90);
    // Titles fall on thirds of the largest value, 30, 60 and 90, all above the axis start 27.
    const auto titles = BarChartTitleWidgets::leftTitleValues(low, high, 90);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_DOUBLE_EQ(titles[0], 30);
    EXPECT_DOUBLE_EQ(titles[2], 90);
    // 1499.6 is shown in thousands to one decimal, 1.5K.
    EXPECT_EQ(BarChartTitleWidgets::buildLeftTitle(1499.6).text, QStringLiteral("1.5K"));
    // A largest value of 0 or below gives no left titles.
    EXPECT_TRUE(BarChartTitleWidgets::leftTitleValues(-10, 0, 0).empty());
    EXPECT_TRUE(BarChartTitleWidgets::leftTitleValues(-10, 0, -5).empty());
}

TEST(BasicBarChart, ColoursCycleAndAbsentNamesReadUnknown)
{
    // Colours repeat every six bars, so bar 6 takes bar 0's colour.
    EXPECT_EQ(BarChartDataBuilder::colorAt(0), ChartColors::purple);
    EXPECT_EQ(BarChartDataBuilder::colorAt(5), ChartColors::red);
    EXPECT_EQ(BarChartDataBuilder::colorAt(6), ChartColors::purple);
    // The rod runs from 0 to the given value with a fixed width of 22.
    const BarRod rod = BarChartDataBuilder::buildGroupData(ChartColors::yellow, 1, 60);
    EXPECT_EQ(rod.width, 22);
    EXPECT_EQ(rod.fromY, 0);
    EXPECT_EQ(rod.toY, 60);

    const std::vector<BarItem> items { { std::nullopt, 1500 }, { QStringLiteral("AAPL"), 2 } };
    // Position 0.6 names bar 0, not bar 1, and a bar without a name reads "Unknown".
    EXPECT_EQ(BarChartTitleWidgets::buildBottomTitle(items, 0.6).text, QStringLiteral("Unknown"));
    EXPECT_EQ(BarChartTitleWidgets::buildBottomTitle(items, 1).text, QStringLiteral("AAPL"));
    const auto tooltip = BarChartTooltip::buildTooltipData(items, 0, 1500);
    EXPECT_EQ(tooltip.title, QStringLiteral("Unknown"));
    // The tooltip value uses the same thousands format as the axis titles.
    EXPECT_EQ(tooltip.value, QStringLiteral("1.5K"));
    EXPECT_EQ(tooltip.valueColor, ChartColors::yellow);
}
