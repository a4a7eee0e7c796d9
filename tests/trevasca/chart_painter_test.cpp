#include "app/trevasca/renderer/chart_painter.h"
#include "app/trevasca/utils/data_util.h"

#include "support/scoped_time_zone.h"
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Trevasca;

namespace
{
constexpr int64_t hour = 3'600'000;
constexpr int64_t day = 24 * hour;
// Tuesday 5 March 2024, 14:30 in New York.
constexpr int64_t march5 = 1709667000000;

class ChartPainterTest : public testing::Test
{
    ScopedTimeZone m_zone { "America/New_York" };
};

// `count` candles `step` apart, the last at `last`, prices on a gentle walk.
std::vector<KLineEntity> candles(int count, int64_t step = day, int64_t last = march5)
{
    std::vector<KLineEntity> list;
    for (int i = 0; i < count; ++i) {
        const double close = 100 + (i % 7) * 0.5 + i * 0.1;
        list.push_back(KLineEntity::fromCustom(
            last - (count - 1 - i) * step, close - 0.3, close + 1, close - 1, close, 1000.0 + i));
    }
    return list;
}

ChartPainterState stateOf(const std::vector<KLineEntity> &list, double rightPadding = 70)
{
    ChartPainterState state;
    state.candles = list;
    state.rightPadding = rightPadding;
    return state;
}
} // namespace

TEST_F(ChartPainterTest, ScrollLimitAndTheNewestCandlesPlace)
{
    const auto list = candles(170);
    const ChartPainter painter(stateOf(list), QSizeF(400, 300));
    EXPECT_DOUBLE_EQ(painter.maxScrollX(), 170 * 11 - 400 + 5.5 + 70);
    EXPECT_DOUBLE_EQ(400 - painter.toViewX(painter.getX(169)), 81);
    EXPECT_EQ(painter.stopIndex(), 169);
    // View x 0 is chart x 1545.5, candle 140's centre.
    EXPECT_EQ(painter.startIndex(), 140);

    // At the limit the oldest candle's centre stands half a step from the left
    // edge.
    ChartPainterState scrolled = stateOf(list);
    scrolled.scrollX = painter.maxScrollX();
    scrolled.scaleX = 1;
    const ChartPainter atOldest(scrolled, QSizeF(400, 300));
    EXPECT_DOUBLE_EQ(atOldest.toViewX(atOldest.getX(0)), 5.5);
    EXPECT_EQ(atOldest.startIndex(), 0);

    // Ten candles in a wide view: drawn from the left, no scrolling.
    const auto ten = candles(10);
    const ChartPainter wide(stateOf(ten), QSizeF(1400, 300));
    EXPECT_EQ(wide.maxScrollX(), 0);
    EXPECT_DOUBLE_EQ(wide.toViewX(wide.getX(0)), 5.5);
    EXPECT_EQ(wide.startIndex(), 0);
    EXPECT_EQ(wide.stopIndex(), 9);
}

TEST_F(ChartPainterTest, PanesShareTheHeightBelowTheTextRowAboveTheDates)
{
    const auto list = candles(3);
    const ChartPainter painter(stateOf(list), QSizeF(400, 550));
    // 500 pixels: 300 for the candles, 100 each for volume and indicator with
    // their 12-pixel text rows.
    EXPECT_EQ(painter.mainRect(), QRectF(0, 30, 400, 300));
    EXPECT_EQ(painter.volRect(), QRectF(0, 342, 400, 88));
    EXPECT_EQ(painter.secondaryRect(), QRectF(0, 442, 400, 88));
    EXPECT_TRUE(painter.isInMainRect(QPointF(0, 30)));
    EXPECT_FALSE(painter.isInMainRect(QPointF(400, 100)));
    EXPECT_FALSE(painter.isInMainRect(QPointF(10, 330)));
    EXPECT_TRUE(painter.isInSecondaryRect(QPointF(10, 529)));
    EXPECT_FALSE(painter.isInSecondaryRect(QPointF(10, 530)));
}

TEST_F(ChartPainterTest, DateTokensFollowTheCandleStep)
{
    struct Case {
        int count;
        int64_t step;
        const char *date;
    };
    const Case cases[] = {
        { 30, day, "24-03-05" },
        { 30, 28 * day, "24-03" },
        { 30, 30 * 60'000, "03-05 14:30" },
        { 1, day, "2024-03-05 14:30" },
    };
    for (const Case &c : cases) {
        const auto list = candles(c.count, c.step);
        const ChartPainter painter(stateOf(list), QSizeF(400, 300));
        EXPECT_EQ(painter.getDate(list.back().time), QString::fromUtf8(c.date)) << c.step;
    }
}

TEST_F(ChartPainterTest, RangesCoverTheCandlesInViewAndTiesKeepTheEarlierRecord)
{
    auto list = candles(60);
    DataUtil::calculate(list);
    list[40].high = 200;
    list[45].high = 200;
    list[50].low = 50;
    list[2].high = 500; // out of view
    const ChartPainter painter(stateOf(list, 0), QSizeF(330, 300));
    ASSERT_EQ(painter.startIndex(), 30);
    EXPECT_EQ(painter.mainMaxIndex(), 40);
    EXPECT_EQ(painter.mainHighMaxValue(), 200);
    EXPECT_EQ(painter.mainMinIndex(), 50);
    EXPECT_EQ(painter.mainMaxValue(), 200);
    EXPECT_EQ(painter.mainMinValue(), 50);
    double rsiMax = 0;
    for (int i = 30; i < 60; ++i)
        rsiMax = std::max(rsiMax, *list[size_t(i)].rsi);
    ASSERT_TRUE(painter.secondaryRange());
    EXPECT_EQ(painter.secondaryRange()->first, rsiMax);
    EXPECT_EQ(painter.fixedLength(), 1);
}

TEST_F(ChartPainterTest, NoIndicatorInViewLeavesThePaneWithoutARange)
{
    const auto list = candles(20); // not calculated
    const ChartPainter painter(stateOf(list), QSizeF(400, 300));
    EXPECT_FALSE(painter.secondaryRange());
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter canvas(&image);
    painter.paint(canvas);
}

TEST_F(ChartPainterTest, HighlightRunsFromTheFirstCandleOfTheRangeToTheLastBeforeItsEnd)
{
    // Daily candles at 14:30 up to Tuesday 5 March, every day of the week
    // (weekends too).
    const auto list = candles(40);
    const int64_t last = list.back().time;
    struct Case {
        const char *name;
        int64_t from, until;
        std::optional<std::pair<int, int>> band; // first and last candle
    };
    const Case cases[] = {
        { "visible candle to now", list[30].time, last + 2 * hour, std::pair(30, 39) },
        { "start within 12 hours", list[30].time - 11 * hour, list[35].time, std::pair(30, 35) },
        // No candle lies within 12 hours of this start (as after a weekend): the
        // band begins at the next candle, not at the left end of the data.
        { "start between candles", list[30].time - 12 * hour, list[35].time, std::pair(30, 35) },
        { "start left of the drawn candles", list[0].time - 400 * day, list[35].time, std::pair(10, 35) },
        { "start after the end", last + 2 * day, last + 3 * day, std::nullopt },
        { "end before every drawn candle", list[0].time - 10 * day, list[10].time - 12 * hour, std::nullopt },
        { "no start", 0, last, std::nullopt },
        { "no end", list[30].time, 0, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ChartPainterState state = stateOf(list);
        state.highlightFrom = c.from;
        state.highlightUntil = c.until;
        const ChartPainter painter(state, QSizeF(400, 300));
        ASSERT_EQ(painter.startIndex(), 10);
        ASSERT_EQ(bool(painter.highlight()), bool(c.band));
        if (c.band) {
            EXPECT_EQ(*painter.highlight(), std::pair(painter.getX(c.band->first), painter.getX(c.band->second)));
        }
    }
}

TEST_F(ChartPainterTest, SelectionPicksTheNearestCandleAndTheInfoWindowsSide)
{
    const auto list = candles(170);
    struct Case {
        double selectX;
        int index;
        bool isLeft;
    };
    const Case cases[] = {
        { 319, 169, true }, // the newest candle, right half: the window goes left
        { 313.5, 169, true }, // halfway: a tie goes to the later candle
        { 313, 168, true },
        { 10, 141, false },
        { -50, 140, false }, // clamped to the candles in view
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selectX);
        ChartPainterState state = stateOf(list);
        state.isOnTap = true;
        state.selectX = c.selectX;
        const ChartPainter painter(state, QSizeF(400, 300));
        EXPECT_EQ(painter.selectedIndex(), c.index);
        ASSERT_TRUE(painter.info());
        EXPECT_EQ(*painter.info(), (InfoWindowEntity { size_t(c.index), c.isLeft }));
        EXPECT_FALSE(painter.trendLineX());
    }
    // No selection, no info window; in trend-line mode the cursor starts at the
    // leftmost candle.
    ChartPainterState trend = stateOf(list);
    trend.trendLineMode = true;
    const ChartPainter painter(trend, QSizeF(400, 300));
    EXPECT_FALSE(painter.info());
    EXPECT_EQ(painter.trendLineX(), painter.getX(140));
    EXPECT_EQ(painter.trendLineMapping(), painter.mainRenderer().trendLineMapping());
    EXPECT_EQ(painter.trendLineMapping().contentTop, 35);
}

TEST_F(ChartPainterTest, AFramePaintsTheBandBetweenItsCandlesOverTheBackground)
{
    auto list = candles(40);
    DataUtil::calculate(list);
    ChartPainterState state = stateOf(list);
    state.highlightFrom = list[20].time;
    state.highlightUntil = list[30].time;
    const ChartPainter painter(state, QSizeF(400, 300));
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter canvas(&image);
    painter.paint(canvas);
    canvas.end();
    const int startX = int(painter.toViewX(painter.getX(20)));
    const int endX = int(painter.toViewX(painter.getX(30)));
    const QColor background = state.chartColors.backgroundColors[0];
    ASSERT_EQ(startX, 110);
    ASSERT_EQ(endX, 220);
    // Below the text row above the main pane: purple-tinted inside the band, the
    // background outside.
    EXPECT_EQ(QColor(image.pixel(startX - 3, 27)), background);
    EXPECT_EQ(QColor(image.pixel(endX + 3, 27)), background);
    const QColor inside = image.pixel((startX + endX) / 2, 27);
    EXPECT_GT(inside.red(), background.red() + 20);
    EXPECT_GT(inside.blue(), background.blue() + 20);
    // The date strip is background too.
    EXPECT_EQ(QColor(image.pixel(1, 299)), background);
}

// A value label over candles stands on a plate of the background: no candle's colour shows inside its
// box.
TEST_F(ChartPainterTest, ValueLabelsStandOnAPlateOverTheCandles)
{
    auto list = candles(40);
    // Tall candles across the whole price range at the left edge, under the labels.
    for (size_t i = 0; i < 6; ++i) {
        list[i].high = 130;
        list[i].low = 95;
        list[i].open = i % 2 == 0 ? 96 : 129;
        list[i].close = i % 2 == 0 ? 129 : 96;
    }
    DataUtil::calculate(list);
    const ChartPainter painter(stateOf(list), QSizeF(400, 300));
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter canvas(&image);
    painter.paint(canvas);
    canvas.end();
    const ChartColors colors;
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
    };
    const auto labels = painter.mainRenderer().verticalTexts(colors.defaultTextColor, 4);
    ASSERT_FALSE(labels.empty());
    for (const PlacedText &label : labels) {
        const QRectF box(label.topLeft, ChartText::size(label.text));
        for (int x = int(box.left()) + 1; x < int(box.right()); ++x) {
            for (int y = int(box.top()) + 1; y < int(box.bottom()); ++y) {
                const QColor pixel = image.pixel(x, y);
                EXPECT_FALSE(near(pixel, colors.riseColor) || near(pixel, colors.fallColor))
                    << label.text.toStdString() << " at " << x << "," << y;
            }
        }
    }
}
