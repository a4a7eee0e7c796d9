/*
 * Checks the skeleton placeholders: the pure geometry in SkeletonGeometry that builds Drawing
 * parts for bar, line, pie, table, treemap and mini-line shapes. It also checks SkeletonShimmer's
 * diagonal gradient band and which areas it reaches. Finally it checks SkeletonAnimationCubit,
 * whose timer-driven offset between -2 and 2 is the same kind of value gradient takes. The
 * geometry tests need no event loop; the cubit test waits on real ticks.
 */
#include "app/widgets/loading/skeletons/skeleton_animation_cubit.h"
#include "app/widgets/loading/skeletons/skeleton_geometry.h"
#include "app/widgets/loading/skeletons/skeleton_shimmer.h"
#include "support/await_task.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace SkeletonGeometry;

TEST(SkeletonBarGraph, FourBarsStandAtTheirShareOfTheHeightWithEqualGaps)
{
    const QSizeF area(400, 200);
    const double shares[] = { 0.3, 0.5, 0.7, 0.3 };
    double previousRight = 0;
    for (int i = 0; i < 4; ++i) {
        // Four bars of width 40 in 400 leave 240 for five equal gaps of 48. Heights are fixed
        // shares of the area height, and the bars stand on its bottom.
        const QRectF bar = barRect(area, 4, 40, i);
        EXPECT_DOUBLE_EQ(bar.height(), shares[i] * 200) << i;
        EXPECT_DOUBLE_EQ(bar.bottom(), 200) << i;
        EXPECT_DOUBLE_EQ(bar.width(), 40) << i;
        // (400 - 4 * 40) / 5 before each bar and after the last.
        EXPECT_DOUBLE_EQ(bar.left() - previousRight, 48) << i;
        previousRight = bar.right();
    }
    EXPECT_DOUBLE_EQ(400 - previousRight, 48);
}

TEST(SkeletonBarGraph, LabelBarsReachOutsideTheArea)
{
    const Drawing drawing = barGraph(QSizeF(400, 200), 4, 40);
    QRectF reach;
    for (const Part &part : drawing)
        reach |= part.path.boundingRect();
    // The label bars reach 35 left of the area and 18 below its bottom at 200.
    EXPECT_DOUBLE_EQ(reach.left(), -35);
    EXPECT_DOUBLE_EQ(reach.bottom(), 218);
}

TEST(SkeletonLineGraph, ThreeLinesZigzagAboutBaseLinesTheMiddleOneMirrored)
{
    const QSizeF area(800, 400);
    const double bases[] = { 120, 180, 240 };
    for (int i = 0; i < 3; ++i) {
        // At height 400 the base lines are 120, 180 and 240. Each line has 9 points, 100 apart
        // across 800, swinging 40 either side of its base.
        EXPECT_DOUBLE_EQ(lineBase(400, i), bases[i]);
        const auto points = linePoints(area, i);
        ASSERT_EQ(points.size(), 9u);
        // Line 0 and 2 start below their base line (larger y), line 1 above it.
        const double firstSwing = i == 1 ? -40 : 40;
        for (size_t j = 0; j < points.size(); ++j) {
            EXPECT_DOUBLE_EQ(points[j].x(), j * 100.0);
            EXPECT_DOUBLE_EQ(points[j].y(), bases[i] + (j % 2 == 0 ? firstSwing : -firstSwing)) << i << " " << j;
        }
    }
}

TEST(SkeletonLineGraph, TheCurveIsLevelAtEveryPoint)
{
    const auto points = linePoints(QSizeF(800, 400), 0);
    // Each segment's two control points take the y of its own start and end. The curve is
    // therefore level where it passes through every point.
    const QPainterPath curve = levelCurve(points);
    // moveTo, then three elements (two control points and the end) per segment.
    ASSERT_EQ(curve.elementCount(), 1 + 3 * 8);
    for (int segment = 0; segment < 8; ++segment) {
        const int at = 1 + 3 * segment;
        EXPECT_DOUBLE_EQ(curve.elementAt(at).y, points[segment].y());
        EXPECT_DOUBLE_EQ(curve.elementAt(at + 1).y, points[segment + 1].y());
        EXPECT_DOUBLE_EQ(curve.elementAt(at + 2).x, points[segment + 1].x());
    }
}

TEST(SkeletonPieChart, SegmentsFillTheRadiusAndLabelsLieOutside)
{
    const QSizeF area(218, 218);
    // 218 / 2 = 109 for the centre, and the radius is 20 less, 89.
    EXPECT_DOUBLE_EQ(pieRadius(area), 89);
    const Drawing drawing = pieChart(area, 4);
    // Four sectors with a divider each, the centre disc and four label bars.
    ASSERT_EQ(drawing.size(), 13u);
    // Sectors are at the even indices 0 to 6 with their dividers between them, so the disc is 8
    // and the label bars are 9 to 12. Together the sectors span twice the radius, 178.
    const QRectF sectors = drawing[0].path.boundingRect() | drawing[2].path.boundingRect()
        | drawing[4].path.boundingRect() | drawing[6].path.boundingRect();
    EXPECT_NEAR(sectors.width(), 178, 0.5);
    // The first segment's label bar sits at the top right, 119 from the centre.
    const QPointF label = drawing[9].path.boundingRect().center();
    // 119 is the radius 89 plus 30.
    EXPECT_NEAR(QLineF(QPointF(109, 109), label).length(), 119, 1e-9);
    EXPECT_GT(label.x(), 109);
    EXPECT_LT(label.y(), 109);
}

TEST(SkeletonTable, TheFirstCellTakesTwoSharesAndNoGapFollowsTheLast)
{
    // 312 = 200 + 100 + one gap of 12. With four cells, 536 - 3 x 12 = 500 is split into five
    // shares of 100, and the first cell takes two of them.
    const auto two = tableCellWidths(312, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_DOUBLE_EQ(two[0], 200);
    EXPECT_DOUBLE_EQ(two[1], 100);
    const auto four = tableCellWidths(536, 4);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_DOUBLE_EQ(four[0] + four[1] + four[2] + four[3] + 3 * tableCellGap, 536);
    EXPECT_DOUBLE_EQ(four[0], 2 * four[3]);
}

TEST(SkeletonTreemap, TileBarsCycleByIndex)
{
    struct Case {
        std::vector<int> tiles;
        double upper;
        double lower;
    };
    const Case cases[] = { { { 0, 3, 6, 9 }, 60, 40 }, { { 1, 4, 7, 10 }, 90, 60 }, { { 2, 5, 8, 11 }, 30, 20 } };
    for (const Case &c : cases) {
        for (int tile : c.tiles) {
            // The bar pair repeats every three tiles, by index mod 3.
            EXPECT_EQ(treemapTileBars(tile), std::make_pair(c.upper, c.lower)) << tile;
        }
    }
    // Four tiles of 150 with three gaps of 2 make up 606.
    const QSizeF tile = treemapTileSize(606, 4);
    EXPECT_DOUBLE_EQ(tile.width(), 150);
    EXPECT_DOUBLE_EQ(tile.height(), 100);
}

TEST(SkeletonShimmer, TheBandRunsDiagonallyAndMovesByTheOffsetInWidths)
{
    struct Case {
        bool dark;
        QColor base;
        QColor highlight;
    };
    const Case cases[]
        = { { true, QColor("#424242"), QColor("#616161") }, { false, QColor("#E0E0E0"), QColor("#F5F5F5") } };
    const QRectF bounds(10, 20, 200, 100);
    for (const Case &c : cases) {
        // At offset 0 the gradient runs from the top-left to the bottom-right corner of the
        // bounds. The highlight sits only at the middle stop, with base colour at 0.35 and 0.65
        // around it.
        const QLinearGradient still = SkeletonShimmer::gradient(bounds, 0, c.dark);
        EXPECT_EQ(still.start(), QPointF(10, 20));
        EXPECT_EQ(still.finalStop(), QPointF(210, 120));
        const QGradientStops stops = still.stops();
        ASSERT_EQ(stops.size(), 5);
        const double at[] = { 0, 0.35, 0.5, 0.65, 1 };
        for (int i = 0; i < 5; ++i) {
            EXPECT_DOUBLE_EQ(stops[i].first, at[i]);
            EXPECT_EQ(stops[i].second, i == 2 ? c.highlight : c.base) << c.dark << " " << i;
        }
        // The offset counts in widths: -1.5 x 200 = -300, so the start moves from x 10 to -290.
        const QLinearGradient moved = SkeletonShimmer::gradient(bounds, -1.5, c.dark);
        EXPECT_EQ(moved.start(), QPointF(-290, 20));
        EXPECT_EQ(moved.finalStop(), QPointF(-90, 120));
    }
}

// A part repaints only while the band reaches it; elsewhere it is plain base colour.
TEST(SkeletonShimmer, TheBandReachesOnlyTheAreasBetweenItsEdges)
{
    // Over 0,0 to 100,100 the band lies between the diagonals x + y = 70 and x + y = 130.
    const QRectF bounds(0, 0, 100, 100);
    // With the gradient from 0,0 to 100,100, a point's position along it is (x + y) / 200. The
    // stops at 0.35 and 0.65 are therefore the diagonals x + y = 70 and x + y = 130.
    struct Case {
        const char *name;
        double offset;
        QRectF area;
        bool reached;
    };
    // The 35x35 corner's largest x + y is exactly 70 and counts as not reached, while 36x35
    // reaches 71. The offset -1 case moves the band by 100 to between -130 and -70, which the part
    // left of the bounds crosses.
    const Case cases[] = {
        { "the whole area, band in the middle", 0, bounds, true },
        { "the top-left corner, short of the band", 0, QRectF(0, 0, 30, 30), false },
        { "a corner touching the band's start only", 0, QRectF(0, 0, 35, 35), false },
        { "a corner just inside it", 0, QRectF(0, 0, 36, 35), true },
        { "the bottom-right corner, past the band", 0, QRectF(70, 70, 30, 30), false },
        { "a strip across it", 0, QRectF(0, 45, 100, 10), true },
        { "the whole area, band moved off to the left", -1.5, bounds, false },
        { "the whole area, band moved off to the right", 1.5, bounds, false },
        { "a part left of the bounds the band moved onto", -1, QRectF(-100, 0, 100, 100), true },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SkeletonShimmer::bandReaches(SkeletonShimmer::gradient(bounds, c.offset, true), c.area), c.reached)
            << c.name;
    }
}

TEST(SkeletonAnimationCubit, TheOffsetEasesInAndOutFromMinusTwoToTwo)
{
    // The offset is -2 + 4 x ease(t). At a quarter, -2 + 4 x 0.12916 = -1.48335; the curve is
    // symmetric, so three quarters gives +1.48335.
    EXPECT_DOUBLE_EQ(SkeletonAnimationCubit::offsetAt(0), -2);
    EXPECT_NEAR(SkeletonAnimationCubit::offsetAt(0.5), 0, 1e-6);
    EXPECT_DOUBLE_EQ(SkeletonAnimationCubit::offsetAt(1), 2);
    // cubic-bezier(0.42, 0, 0.58, 1) at a quarter: 0.12916.
    EXPECT_NEAR(SkeletonAnimationCubit::offsetAt(0.25), -1.48335, 1e-3);
    EXPECT_NEAR(SkeletonAnimationCubit::offsetAt(0.75), 1.48335, 1e-3);
}

TEST(SkeletonAnimationCubit, TicksUntilClosedAndNeverAfter)
{
    SkeletonAnimationCubit cubit;
    EXPECT_FALSE(cubit.state().isRunning);
    QSignalSpy states(&cubit, &StateHolder::stateChanged);
    // awaitCondition runs the event loop until three states have come, which shows ticks arrive
    // from a timer rather than from initAnimation alone. Pausing and resuming switch ticking off
    // and on again.
    cubit.initAnimation();
    EXPECT_TRUE(cubit.ticking());
    awaitCondition([&] { return states.count() >= 3; });
    EXPECT_TRUE(cubit.state().isRunning);
    EXPECT_GE(cubit.state().offset, -2);
    EXPECT_LE(cubit.state().offset, 2);

    cubit.setPaused(true);
    EXPECT_FALSE(cubit.ticking());
    cubit.setPaused(false);
    EXPECT_TRUE(cubit.ticking());

    // After close the timer must stay stopped: 100 ms of waiting brings no new state, and
    // initAnimation does not restart it.
    cubit.close();
    EXPECT_FALSE(cubit.ticking());
    const int seen = states.count();
    QTest::qWait(100); // some frames' time in which no tick may come
    EXPECT_EQ(states.count(), seen);
    // Nothing starts again once closed.
    cubit.initAnimation();
    EXPECT_FALSE(cubit.ticking());
}

TEST(SkeletonMiniLine, ZigzagsFiveAboutTheMiddleWithLevelStartingCurves)
{
    // At 60 x 25 the four curves are 15 wide, and their ends alternate between 7.5 and 17.5, which
    // is 5 either side of the middle at 12.5.
    const Drawing drawing = miniLine(QSizeF(60, 25));
    ASSERT_EQ(drawing.size(), 1u);
    EXPECT_DOUBLE_EQ(drawing[0].strokeWidth, 1.5);
    const QPainterPath &path = drawing[0].path;
    // A move and four quadratic curves (each stored by Qt as a cubic: two control points and an end).
    ASSERT_EQ(path.elementCount(), 1 + 4 * 3);
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(0, 7.5));
    for (int i = 1; i <= 4; ++i) {
        const QPointF end = path.elementAt(3 * i);
        EXPECT_EQ(end, QPointF(i * 15.0, i % 2 ? 17.5 : 7.5)) << i;
        // The curve leaves level with the earlier point: its first cubic control point has that y.
        const QPointF control = path.elementAt(3 * i - 2);
        EXPECT_DOUBLE_EQ(control.y(), i % 2 ? 7.5 : 17.5) << i;
    }
}
