#include "app/widgets/charts/core/chart_backends.h"
#include "app/widgets/charts/pie/pie_chart_console.h"
#include "app/widgets/charts/pie/pie_chart_cubit.h"
#include "app/widgets/charts/pie/pie_geometry.h"
#include "support/console_capture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
QVariantMap item(const QString &name, const QVariant &value)
{
    return { { QStringLiteral("name"), name }, { QStringLiteral("value"), value } };
}
} // namespace

TEST(PieChartBackends, OneIsTheTouchPieTwoTheRingAnythingElseThePlainPie)
{
    const std::pair<int, ChartBackends::View> cases[] = { { 1, ChartBackends::View::Basic },
        { 2, ChartBackends::View::Suite },
        { 0, ChartBackends::View::Grammar },
        { 3, ChartBackends::View::Grammar },
        { -1, ChartBackends::View::Grammar } };
    for (const auto &[backend, view] : cases)
        EXPECT_EQ(ChartBackends::pieView(backend), view) << backend;
}

TEST(PieChartCubit, NewDataKeepsTheTouchedSliceAndTouchesWaitForData)
{
    PieChartCubit cubit;
    QSignalSpy states(&cubit, &StateHolder::stateChanged);
    // Nothing to touch before the first data.
    cubit.updateTouchedIndex(1);
    cubit.clearTouchedIndex();
    EXPECT_FALSE(cubit.state().isLoaded);
    EXPECT_EQ(states.count(), 0);

    const QVariantList first { item("A", 1), item("B", 2), item("C", 3) };
    cubit.updateData(first);
    EXPECT_TRUE(cubit.state().isLoaded);
    EXPECT_EQ(cubit.state().touchedIndex, -1);
    cubit.updateTouchedIndex(2);
    const QVariantList second { item("A", 4), item("B", 5), item("C", 6) };
    cubit.updateData(second);
    EXPECT_EQ(cubit.state().data, second);
    EXPECT_EQ(cubit.state().touchedIndex, 2);
    // The same data again is no new state.
    const int seen = states.count();
    cubit.updateData(second);
    EXPECT_EQ(states.count(), seen);
    cubit.clearTouchedIndex();
    EXPECT_EQ(cubit.state().touchedIndex, -1);
    // A new load starts untouched.
    cubit.updateTouchedIndex(0);
    cubit.loadData(first);
    EXPECT_EQ(cubit.state().touchedIndex, -1);

    cubit.close();
    cubit.updateTouchedIndex(1);
    EXPECT_EQ(cubit.state().touchedIndex, -1);
}

TEST(PieGeometry, SlicesShareTheTurnByValueFromTheTop)
{
    const auto slices = PieGeometry::slices({ 1, 1, 2, 0, -4 });
    ASSERT_EQ(slices.size(), 5u);
    EXPECT_DOUBLE_EQ(slices[0].start, 0);
    EXPECT_DOUBLE_EQ(slices[0].sweep, 90);
    EXPECT_DOUBLE_EQ(slices[1].start, 90);
    EXPECT_DOUBLE_EQ(slices[2].sweep, 180);
    // Nothing, or less than nothing, takes no room.
    EXPECT_DOUBLE_EQ(slices[3].sweep, 0);
    EXPECT_DOUBLE_EQ(slices[4].sweep, 0);

    // A gap comes off both ends of every slice, and never more than the slice has.
    const auto gapped = PieGeometry::slices({ 99, 1 }, 3.6);
    EXPECT_DOUBLE_EQ(gapped[0].start, 1.8);
    EXPECT_NEAR(gapped[0].sweep, 356.4 - 3.6, 1e-9);
    EXPECT_DOUBLE_EQ(gapped[1].sweep, 0);

    // An empty or all-zero pie has no slices with room.
    EXPECT_TRUE(PieGeometry::slices({}).empty());
    EXPECT_DOUBLE_EQ(PieGeometry::slices({ 0, 0 })[1].sweep, 0);
}

TEST(PieGeometry, HitTestsByAngleAndRadius)
{
    // Quarter, quarter, half: right-top, right-bottom, left.
    const auto slices = PieGeometry::slices({ 1, 1, 2 });
    const QPointF c(100, 100);
    const std::vector<double> outer { 90, 100, 90 };
    struct Case {
        QPointF point;
        int slice;
    };
    const Case cases[] = {
        { { 150, 60 }, 0 },
        { { 150, 140 }, 1 },
        { { 40, 100 }, 2 },
        // In the hole.
        { { 110, 110 }, -1 },
        // Beyond slice 0's edge but within the larger touched slice 1.
        { c + QPointF(67, -67), -1 },
        { c + QPointF(67, 67), 1 },
    };
    for (const Case &one : cases)
        EXPECT_EQ(PieGeometry::hitTest(slices, c, one.point, 40, outer), one.slice)
            << one.point.x() << "," << one.point.y();
}

TEST(PieGeometry, LabelsOfASideArePushedApartAndKeptInside)
{
    // Three labels wanted almost at one place move down to one pitch apart, in their order.
    const auto apart = PieGeometry::spreadLabels({ 102, 100, 101 }, 20, 0, 300);
    EXPECT_DOUBLE_EQ(apart[1], 100);
    EXPECT_DOUBLE_EQ(apart[2], 120);
    EXPECT_DOUBLE_EQ(apart[0], 140);
    // Near the bottom they are pushed up instead.
    const auto low = PieGeometry::spreadLabels({ 290, 295 }, 20, 0, 300);
    EXPECT_DOUBLE_EQ(low[1], 300);
    EXPECT_DOUBLE_EQ(low[0], 280);
    // Labels far apart stay where they are wanted.
    const auto free = PieGeometry::spreadLabels({ 50, 200 }, 20, 0, 300);
    EXPECT_DOUBLE_EQ(free[0], 50);
    EXPECT_DOUBLE_EQ(free[1], 200);
}

TEST(PieChartConsole, WritesTheTotalAndEachItemInFull)
{
    ConsoleCapture console;
    const double total = PieChartConsole::logBuild({ item("Cash", 1'500'000), item("Debt", 2.5) });
    EXPECT_DOUBLE_EQ(total, 1'500'002.5);
    EXPECT_EQ(console.lines(),
        QStringList(
            { "", "", "Build CustomPieChartWidget: total: 1500002.5", "  => Cash: 1500000", "  => Debt: 2.5" }));

    ConsoleCapture empty;
    EXPECT_DOUBLE_EQ(PieChartConsole::logBuild({}), 0.0);
    EXPECT_EQ(empty.lines(), QStringList({ "", "", "Build CustomPieChartWidget: total: 0.0" }));
}
