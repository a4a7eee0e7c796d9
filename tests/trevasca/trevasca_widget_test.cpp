#include "app/trevasca/widget/trevasca_widget.h"

#include "support/scoped_time_zone.h"
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Trevasca;

namespace
{
constexpr int64_t trevascaWidgetDay = 86'400'000;
// Tuesday 5 March 2024, 14:30 in New York.
constexpr int64_t trevascaWidgetMarch5 = 1709667000000;

// `count` daily candles, the last on 5 March 2024, prices on a gentle walk.
KLineSeries series(int count)
{
    std::vector<KLineEntity> list;
    for (int i = 0; i < count; ++i) {
        const double close = 100 + (i % 7) * 0.5 + i * 0.1;
        list.push_back(KLineEntity::fromCustom(trevascaWidgetMarch5 - (count - 1 - i) * trevascaWidgetDay,
            close - 0.3,
            close + 1,
            close - 1,
            close,
            1000.0 + i));
    }
    return KLineSeries(std::move(list));
}

class TrevascaWidgetTest : public testing::Test
{
protected:
    TrevascaWidgetTest()
    {
        chart.setSize(QSizeF(400, 300));
        chart.setCandles(series(170));
    }

    // A pinch from the current zoom by `factor`.
    void pinch(double factor)
    {
        chart.pinchStart();
        chart.pinchUpdate(factor);
        chart.pinchEnd();
    }
    void drag(double by)
    {
        chart.dragStart(0);
        chart.dragUpdate(by);
    }
    // Runs the fling to `ms` milliseconds (or to its end).
    void flingTo(int ms)
    {
        QVariantAnimation *fling = chart.flingAnimation();
        ASSERT_NE(fling, nullptr);
        if (fling->state() == QAbstractAnimation::Running)
            fling->setCurrentTime(ms);
    }

    ScopedTimeZone zone { "America/New_York" };
    TrevascaWidget chart;
};
} // namespace

TEST_F(TrevascaWidgetTest, DragScrollsByTheUnzoomedDistanceWithinItsLimits)
{
    // 170 candles in 400 pixels at zoom 1 with 70 of padding.
    EXPECT_DOUBLE_EQ(chart.layout().maxScrollX(), 1545.5);
    pinch(2);
    ASSERT_EQ(chart.scaleX(), 2);
    const double max = chart.layout().maxScrollX();

    drag(100);
    EXPECT_DOUBLE_EQ(chart.scrollX(), 50);
    EXPECT_TRUE(chart.isDrag());
    chart.dragUpdate(60); // 40 back: newer candles again
    EXPECT_DOUBLE_EQ(chart.scrollX(), 30);
    chart.dragUpdate(-1000);
    EXPECT_EQ(chart.scrollX(), 0);
    chart.dragUpdate(1e6);
    EXPECT_DOUBLE_EQ(chart.scrollX(), max);
    chart.dragCancel();
    EXPECT_FALSE(chart.isDrag());
}

TEST_F(TrevascaWidgetTest, FewCandlesInAWideViewDoNotScroll)
{
    chart.setCandles(series(10));
    chart.setSize(QSizeF(1400, 600));
    EXPECT_EQ(chart.layout().maxScrollX(), 0);
    drag(300);
    EXPECT_EQ(chart.scrollX(), 0);
}

TEST_F(TrevascaWidgetTest, AFlingDeceleratesTowardsHalfTheVelocityAndStopsAtAnEdge)
{
    drag(400);
    ASSERT_DOUBLE_EQ(chart.scrollX(), 400);
    chart.dragEnd(-3000);
    QVariantAnimation *fling = chart.flingAnimation();
    ASSERT_NE(fling, nullptr);
    EXPECT_EQ(fling->duration(), 600);
    EXPECT_DOUBLE_EQ(fling->endValue().toDouble(), -1100);
    // 1 - (1 - t)^2 at t = 0.1: 19 % of the way.
    flingTo(60);
    EXPECT_NEAR(chart.scrollX(), 400 - 1500 * 0.19, 1e-9);
    EXPECT_TRUE(chart.isDrag());

    // Scroll 0 comes before the end: the fling stops there and the drag is over.
    flingTo(300);
    EXPECT_EQ(chart.scrollX(), 0);
    EXPECT_FALSE(chart.isFlinging());
    EXPECT_FALSE(chart.isDrag());

    // The other way it stops at the scroll limit.
    drag(1000);
    chart.dragEnd(3000);
    flingTo(600);
    EXPECT_DOUBLE_EQ(chart.scrollX(), chart.layout().maxScrollX());
    EXPECT_FALSE(chart.isFlinging());
}

TEST_F(TrevascaWidgetTest, ANewDragStopsTheFling)
{
    drag(400);
    chart.dragEnd(1000);
    flingTo(100);
    const double at = chart.scrollX();
    chart.dragStart(0);
    EXPECT_FALSE(chart.isFlinging());
    EXPECT_EQ(chart.scrollX(), at);
}

TEST_F(TrevascaWidgetTest, PinchAndWheelZoomWithinTheLimits)
{
    struct Case {
        double from;
        double factor;
        double expected;
    };
    for (const Case &c : { Case { 2, 1.5, 2.2 }, Case { 1, 0.4, 0.5 }, Case { 1, 1.5, 1.5 } }) {
        TrevascaWidget fresh;
        fresh.setSize(QSizeF(400, 300));
        fresh.setCandles(series(170));
        fresh.pinchStart();
        fresh.pinchUpdate(c.from);
        fresh.pinchEnd();
        // A pinch scales the zoom at its start, not the one of its last update.
        fresh.pinchStart();
        fresh.pinchUpdate(c.factor * 0.9);
        fresh.pinchUpdate(c.factor);
        fresh.pinchEnd();
        EXPECT_DOUBLE_EQ(fresh.scaleX(), c.expected) << c.from << " x " << c.factor;
    }

    // The wheel: a notch in zooms by a tenth, and a pinch goes on from there.
    chart.wheelZoom(120);
    EXPECT_DOUBLE_EQ(chart.scaleX(), 1.1);
    pinch(2);
    EXPECT_DOUBLE_EQ(chart.scaleX(), 2.2);
    chart.wheelZoom(-120 * 20);
    EXPECT_DOUBLE_EQ(chart.scaleX(), 0.5);

    // Nothing zooms while a drag runs.
    drag(10);
    chart.pinchStart();
    chart.pinchUpdate(3);
    chart.wheelZoom(120);
    EXPECT_DOUBLE_EQ(chart.scaleX(), 0.5);
}

TEST_F(TrevascaWidgetTest, InfoWindowValuesAndColours)
{
    struct Case {
        const char *name;
        KLineEntity record;
        QStringList values;
    };
    const int64_t time = trevascaWidgetMarch5;
    const std::vector<Case> cases {
        { "derived fall",
            KLineEntity::fromCustom(time, 100, 101, 94, 95, 1),
            { "2024-03-05", "100.00", "101.00", "94.00", "95.00", "-5.00", "-5.00%" } },
        { "derived rise with amount cut",
            KLineEntity::fromCustom(time, 50, 56, 49, 55, 1, 12345.9),
            { "2024-03-05", "50.00", "56.00", "49.00", "55.00", "+5.00", "+10.00%", "12345" } },
        { "given change and ratio",
            KLineEntity::fromCustom(time, 50, 56, 49, 55, 1, std::nullopt, -2.0, 0.0),
            { "2024-03-05", "50.00", "56.00", "49.00", "55.00", "-2.00", "0.00%" } },
        // No open: no percentage rather than "inf%" or "NaN%".
        { "open 0",
            KLineEntity::fromCustom(time, 0, 3, 0, 2, 1),
            { "2024-03-05", "0.00", "3.00", "0.00", "2.00", "+2.00", "—" } },
        { "open and close 0",
            KLineEntity::fromCustom(time, 0, 0, 0, 0, 1),
            { "2024-03-05", "0.00", "0.00", "0.00", "0.00", "0.00", "—" } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(TrevascaWidget::infoValues(c.record), c.values) << c.name;

    // Shown after a tap on the candle: rows titled in order, signs pick the colours.
    chart.setCandles(KLineSeries({ cases[0].record }));
    chart.tap(QPointF(200, 100));
    chart.layout();
    const QVariantMap info = chart.infoWindow();
    ASSERT_TRUE(info["visible"].toBool());
    EXPECT_EQ(
        info["titles"].toStringList(), QStringList({ "Date", "Open", "High", "Low", "Close", "Change", "Change%" }));
    const QVariantList colors = info["valueColors"].toList();
    const ChartColors palette;
    EXPECT_EQ(colors[1].value<QColor>(), palette.infoValueColor);
    EXPECT_EQ(colors[5].value<QColor>(), palette.infoFallColor);
    EXPECT_EQ(colors[6].value<QColor>(), palette.infoFallColor);
}

TEST_F(TrevascaWidgetTest, ATapSelectsInTheMainPaneWithTheInfoWindowOnTheOtherSide)
{
    chart.tap(QPointF(350, 100));
    chart.layout();
    EXPECT_TRUE(chart.isOnTap());
    EXPECT_TRUE(chart.crossLineVisible());
    EXPECT_TRUE(chart.infoWindow()["isLeft"].toBool());

    chart.tap(QPointF(120, 100));
    chart.layout();
    EXPECT_FALSE(chart.infoWindow()["isLeft"].toBool());
    EXPECT_EQ(chart.layout().selectedIndex(), chart.layout().calculateSelectedX(120));

    // A drag drops the tapped selection.
    chart.dragStart(0);
    chart.layout();
    EXPECT_FALSE(chart.crossLineVisible());
    EXPECT_FALSE(chart.infoWindow()["visible"].toBool());
}

TEST_F(TrevascaWidgetTest, ATapInTheIndicatorPaneCallsBackAndSelectsNothing)
{
    QSignalSpy secondary(&chart, &TrevascaWidget::secondaryTapped);
    const QRectF pane = chart.layout().secondaryRect();
    chart.tap(pane.center());
    EXPECT_EQ(secondary.count(), 1);
    EXPECT_FALSE(chart.isOnTap());
    // Between the panes (the volume pane's text row) nothing happens.
    chart.tap(QPointF(100, chart.layout().volRect().top() - 2));
    EXPECT_EQ(secondary.count(), 1);
    EXPECT_FALSE(chart.isOnTap());
}

TEST_F(TrevascaWidgetTest, ALongPressMovesTheCrossLineUntilReleased)
{
    chart.longPressStart(QPointF(100, 80));
    chart.layout();
    EXPECT_TRUE(chart.crossLineVisible());
    const int first = chart.layout().selectedIndex();
    chart.longPressMove(QPointF(300, 90));
    EXPECT_GT(chart.layout().selectedIndex(), first);
    // A drag does not scroll under a long press.
    chart.dragUpdate(200);
    EXPECT_EQ(chart.scrollX(), 0);
    chart.pressReleased();
    chart.layout();
    EXPECT_FALSE(chart.isLongPress());
    EXPECT_FALSE(chart.crossLineVisible());
    EXPECT_FALSE(chart.infoWindow()["visible"].toBool());
}

TEST_F(TrevascaWidgetTest, TrendModeRecordsALineFromTwoPressedPoints)
{
    chart.setTrendLineMode(true);
    // Before any long press has ended a tap records nothing.
    chart.tap(QPointF(100, 100));
    EXPECT_EQ(chart.trendLineCount(), 0);
    // The cursor shows without a selection, and no cross line.
    EXPECT_TRUE(chart.layout().trendLineX().has_value());
    EXPECT_FALSE(chart.crossLineVisible());

    chart.longPressStart(QPointF(100, 80));
    chart.longPressEnd();
    chart.tap(QPointF(5, 5));
    ASSERT_EQ(chart.trendLineCount(), 1);
    const TrendLine open = chart.lines()[0];
    EXPECT_TRUE(open.isOpen());
    const ChartPainter &frame = chart.layout();
    EXPECT_EQ(open.start, QPointF(frame.getX(frame.calculateSelectedX(100)), 80));
    EXPECT_EQ(open.maxValue, frame.trendLineMapping().maxValue);
    EXPECT_EQ(open.scale, frame.trendLineMapping().scaleY);
    // A second tap without a new long press records nothing.
    chart.tap(QPointF(5, 5));
    EXPECT_TRUE(chart.lines()[0].isOpen());

    // The second press moves the cursor from where it stood by the finger's travel.
    chart.longPressStart(QPointF(300, 200));
    chart.longPressMove(QPointF(355, 230));
    chart.longPressEnd();
    chart.tap(QPointF(5, 5));
    ASSERT_EQ(chart.trendLineCount(), 1);
    const TrendLine closed = chart.lines()[0];
    EXPECT_FALSE(closed.isOpen());
    EXPECT_EQ(closed.start, open.start);
    const ChartPainter &after = chart.layout();
    EXPECT_EQ(closed.end, QPointF(after.getX(after.calculateSelectedX(155)), 110));
}

TEST_F(TrevascaWidgetTest, AnEmptyListResetsTheViewAndGesturesShowNothing)
{
    pinch(2);
    drag(100);
    chart.setCandles(KLineSeries());
    chart.layout();
    EXPECT_EQ(chart.scaleX(), 1);
    EXPECT_EQ(chart.scrollX(), 0);
    EXPECT_EQ(chart.maxScrollX(), 0);
    chart.tap(QPointF(200, 100));
    chart.longPressStart(QPointF(200, 100));
    chart.layout();
    EXPECT_FALSE(chart.crossLineVisible());
    EXPECT_FALSE(chart.infoWindow()["visible"].toBool());
}
