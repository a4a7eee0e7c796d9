#include "app/trevasca/renderer/main_renderer.h"
#include "app/trevasca/renderer/secondary_renderer.h"
#include "app/trevasca/renderer/vol_renderer.h"
#include "app/trevasca/utils/data_util.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Trevasca;

namespace
{
const ChartStyle style;
const ChartColors colors;
// The main pane as the painter lays it out: 30 pixels of text row above it, content inset by 5.
const QRectF mainRect(0, 30, 200, 120);
const QRectF volRect(0, 200, 200, 60);
const QRectF secondaryRect(0, 280, 200, 60);

QImage blank()
{
    QImage image(200, 360, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

MainRenderer mainRenderer(double max, double min, int fixedLength = 2, std::vector<int> maDays = { 5, 10, 20 })
{
    return MainRenderer(mainRect,
        max,
        min,
        style.topPadding,
        MainState::MA,
        fixedLength,
        style,
        colors,
        std::move(maDays),
        VerticalTextAlignment::left);
}

KLineEntity record(double open, double close, double high, double low, double vol = 100)
{
    return KLineEntity::fromCustom(0, open, high, low, close, vol);
}

// How many pixels a column is covered, summed over its rows (anti-aliased edges count in part).
double columnCoverage(const QImage &image, int x)
{
    double covered = 0;
    for (int y = 0; y < image.height(); ++y)
        covered += qAlpha(image.pixel(x, y)) / 255.0;
    return covered;
}

int paintedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

std::vector<QString> texts(const std::vector<PlacedText> &placed)
{
    std::vector<QString> out;
    for (const PlacedText &text : placed)
        out.push_back(text.text);
    return out;
}

std::vector<KLineEntity> calculated(int count)
{
    std::vector<KLineEntity> list;
    for (int i = 0; i < count; ++i) {
        const double close = 100 + i * 0.75 + (i % 3) * 0.5;
        list.push_back(record(close - 0.25, close, close + 1, close - 1, 1000 + i * 10));
    }
    DataUtil::calculate(list);
    return list;
}
} // namespace

TEST(MainRenderer, AFlatSeriesGetsARangeAroundItAndSitsInTheMiddle)
{
    const MainRenderer renderer = mainRenderer(100, 100);
    EXPECT_EQ(renderer.maxValue(), 150);
    EXPECT_EQ(renderer.minValue(), 50);
    EXPECT_DOUBLE_EQ(renderer.getY(100), mainRect.center().y());
    EXPECT_EQ(renderer.trendLineMapping(), (TrendLineMapping { 150, 110.0 / 100, 35 }));

    QImage image = blank();
    QPainter painter(&image);
    renderer.drawChart(record(100, 100, 100, 100), record(100, 100, 100, 100), painter, 100, 100);
    painter.end();
    // The unchanged candle's body runs 1.5 pixels down from the middle, 8.5 wide, in the rise colour.
    EXPECT_EQ(QColor(image.pixel(97, 90)), colors.riseColor);
    EXPECT_EQ(qAlpha(image.pixel(97, 89)), 0);
    EXPECT_EQ(qAlpha(image.pixel(94, 90)), 0);
    EXPECT_NEAR(columnCoverage(image, 97), 1.5, 0.02);
}

TEST(MainRenderer, BodiesStandAtLeastAWickHighInTheirDirectionsColour)
{
    // One pixel per price unit: 160 at the content top (35), so 100 is at 95.
    struct Case {
        const char *name;
        double open, close, high, low;
        QColor color;
        int fullRow; // a row the body covers whole
        double coverage; // body height in pixels, beside the wick
        double wick; // pixels covered in the wick's column: the wick from high to low, and the body
    };
    const Case cases[] = {
        // Wick and body both half cover row 94; anti-aliased over each other they cover it three quarters.
        { "rise of half a pixel", 100, 100.5, 100.5, 100, colors.riseColor, 95, 1.5, 1.75 },
        { "unchanged", 100, 100, 100, 100, colors.riseColor, 95, 1.5, 1.5 },
        { "fall of half a pixel", 100.5, 100, 100.5, 100, colors.fallColor, 94, 1.5, 1.5 },
        { "rise of ten", 100, 110, 112, 99, colors.riseColor, 90, 10, 13 },
        { "fall of ten", 110, 100, 112, 99, colors.fallColor, 90, 10, 13 },
    };
    const MainRenderer renderer = mainRenderer(160, 50);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = blank();
        QPainter painter(&image);
        // Centred on 100.5: the wick covers pixel column 100 whole, the body columns 97 to 103.
        renderer.drawCandle(record(c.open, c.close, c.high, c.low), painter, 100.5);
        painter.end();
        EXPECT_EQ(QColor(image.pixel(97, c.fullRow)), c.color);
        EXPECT_NEAR(columnCoverage(image, 97), c.coverage, 0.02);
        EXPECT_NEAR(columnCoverage(image, 100), c.wick, 0.02);
    }
}

TEST(MainRenderer, AverageSegmentsStartOnlyWhereThePreviousAverageExists)
{
    const auto list = calculated(8);
    const MainRenderer renderer = mainRenderer(110, 95);
    struct Case {
        size_t last, cur;
        bool drawn;
    };
    // Record 0 is its own previous record, with averages of 0; record 4 has the first 5-record average.
    const Case cases[] = { { 0, 0, false }, { 3, 4, false }, { 4, 5, true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cur);
        QImage image = blank();
        QPainter painter(&image);
        renderer.drawMaLine(list[c.last], list[c.cur], painter, 50, 61);
        painter.end();
        EXPECT_EQ(paintedPixels(image) > 0, c.drawn);
    }
}

TEST(MainRenderer, TextRowNamesThePeriodsTheAveragesCover)
{
    const auto list = calculated(20);
    // The home chart passes 5, 100 and 1000 days; the values are still the 5-, 10- and 20-record averages.
    const MainRenderer renderer = mainRenderer(120, 95, 3, { 5, 100, 1000 });
    const auto row = renderer.textRow(list[19]);
    ASSERT_EQ(row.size(), 3u);
    const QString labels[] = { QStringLiteral("MA5:"), QStringLiteral("MA10:"), QStringLiteral("MA20:") };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(row[i].text, labels[i] + renderer.format((*list[19].maValues)[i]) + QStringLiteral("    "));
        EXPECT_EQ(row[i].color, colors.maColor(i));
    }
    EXPECT_TRUE(row[0].text.contains(QRegularExpression(QStringLiteral("^MA5:\\d+\\.\\d{3}    $"))));
    // Averages not there yet are left out; without averages the row is empty.
    EXPECT_EQ(ChartText::joined(renderer.textRow(list[4])), "MA5:" + renderer.format((*list[4].maValues)[0]) + "    ");
    EXPECT_TRUE(renderer.textRow(record(1, 1, 1, 1)).empty());
}

TEST(MainRenderer, ValueLabelsStandAboveTheirGridLines)
{
    const MainRenderer renderer = mainRenderer(100, 100);
    const auto labels = renderer.verticalTexts(colors.defaultTextColor, 4);
    ASSERT_EQ(labels.size(), 5u);
    // Rows of 30 pixels over a price scale of 1.1 pixels per unit.
    EXPECT_EQ(texts(labels),
        (std::vector<QString> { QStringLiteral("159.09"),
            QStringLiteral("131.82"),
            QStringLiteral("104.55"),
            QStringLiteral("77.27"),
            QStringLiteral("50.00") }));
    const double height = ChartText::size(labels[1].text).height();
    EXPECT_EQ(labels[0].topLeft, QPointF(0, 30));
    EXPECT_EQ(labels[1].topLeft, QPointF(0, 60 - height));
    EXPECT_EQ(labels[4].color, colors.defaultTextColor);
}

// Each label stands just above its grid line, the first just below the top line: in a pane whose rows
// are lower than two labels the second label would run into the first and is left out; every other
// label that has room keeps its place.
TEST(MainRenderer, LabelsOfALowPaneNeverOverlap)
{
    const double height = ChartText::size(QStringLiteral("100.00")).height();
    const auto labelsOfRows = [&](double rowHeight) {
        const MainRenderer renderer(QRectF(0, 30, 200, 4 * rowHeight),
            100,
            50,
            style.topPadding,
            MainState::MA,
            2,
            style,
            colors,
            { 5, 10, 20 },
            VerticalTextAlignment::left);
        return renderer.verticalTexts(colors.defaultTextColor, 4);
    };
    const auto roomy = labelsOfRows(2 * height + 2);
    ASSERT_EQ(roomy.size(), 5u);
    // Rows 2 pixels taller than a label: the second row's label is left out, the others stay.
    const auto low = labelsOfRows(height + 2);
    ASSERT_EQ(low.size(), 4u);
    EXPECT_EQ(low.front().topLeft.y(), style.topPadding);
    EXPECT_EQ(low.back().text, "50.00");
    for (size_t i = 1; i < low.size(); ++i)
        EXPECT_GE(low[i].topLeft.y(), low[i - 1].topLeft.y() + height) << low[i].text.toStdString();
}

TEST(VolRenderer, BarsTakeTheirColourFromCloseAboveOpen)
{
    const VolRenderer renderer(volRect, 1000, 0, style.childPadding, 2, style, colors);
    struct Case {
        const char *name;
        double open, close, vol;
        std::optional<QColor> bar;
    };
    const Case cases[] = {
        { "rise", 100, 101, 500, colors.riseColor },
        { "close equal to open", 100, 100, 500, colors.fallColor },
        { "fall", 101, 100, 500, colors.fallColor },
        { "no volume", 101, 100, 0, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = blank();
        QPainter painter(&image);
        const KLineEntity point = record(c.open, c.close, 102, 99, c.vol);
        renderer.drawChart(point, point, painter, 100, 100);
        painter.end();
        if (!c.bar) {
            EXPECT_EQ(paintedPixels(image), 0);
            continue;
        }
        // Half the range: from the middle of the pane to its bottom.
        EXPECT_EQ(QColor(image.pixel(97, 245)), *c.bar);
        EXPECT_NEAR(columnCoverage(image, 97), 30, 0.02);
    }

    // An unchanged candle: rise-coloured body, fall-coloured bar.
    QImage image = blank();
    QPainter painter(&image);
    const KLineEntity unchanged = record(100, 100, 100, 100, 500);
    mainRenderer(100, 100).drawChart(unchanged, unchanged, painter, 100, 100);
    renderer.drawChart(unchanged, unchanged, painter, 100, 100);
    painter.end();
    EXPECT_EQ(QColor(image.pixel(97, 90)), colors.riseColor);
    EXPECT_EQ(QColor(image.pixel(97, 245)), colors.fallColor);
}

TEST(VolRenderer, TextRowAndLabel)
{
    const VolRenderer renderer(volRect, 1'500'000, 0, style.childPadding, 2, style, colors);
    KLineEntity point = record(1, 1, 1, 1, 0);
    EXPECT_EQ(
        renderer.textRow(point), (std::vector<TextSpan> { { QStringLiteral("VOL:0.0000    "), colors.volColor } }));
    point.vol = 25'000;
    point.volumeMa5 = 0.00004; // shows as 0 with four decimals: left out
    point.volumeMa10 = 12'000;
    EXPECT_EQ(renderer.textRow(point),
        (std::vector<TextSpan> { { QStringLiteral("VOL:25.00K    "), colors.volColor },
            { QStringLiteral("MA10:12.00K    "), colors.maSecondColor } }));

    const auto labels = renderer.verticalTexts(colors.defaultTextColor, 4);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "1.50M");
    EXPECT_EQ(labels[0].topLeft, QPointF(200 - ChartText::size("1.50M").width(), 188));
}

TEST(SecondaryRenderer, AFlatRsiGetsARangeAroundItWithPriceDecimals)
{
    const SecondaryRenderer renderer(
        secondaryRect, 100, 100, style.childPadding, SecondaryState::RSI, 2, style, colors);
    const auto labels = renderer.verticalTexts(colors.defaultTextColor, 4);
    EXPECT_EQ(texts(labels), (std::vector<QString> { QStringLiteral("150.00"), QStringLiteral("50.00") }));
    EXPECT_EQ(labels[0].topLeft.y(), 268);
    EXPECT_EQ(labels[1].topLeft.y() + ChartText::size(labels[1].text).height(), 340);
    EXPECT_EQ(labels[1].topLeft.x() + ChartText::size(labels[1].text).width(), 200);

    // A range of zeros has no scale: nothing is drawn and nothing fails.
    const SecondaryRenderer zeros(secondaryRect, 0, 0, style.childPadding, SecondaryState::RSI, 2, style, colors);
    KLineEntity point = record(1, 1, 1, 1);
    point.rsi = 0;
    QImage image = blank();
    QPainter painter(&image);
    zeros.drawChart(point, point, painter, 50, 61);
    painter.end();
    EXPECT_EQ(paintedPixels(image), 0);
    EXPECT_EQ(texts(zeros.verticalTexts(colors.defaultTextColor, 4)),
        (std::vector<QString> { QStringLiteral("0.00"), QStringLiteral("0.00") }));
}

TEST(SecondaryRenderer, TextRowsOfEachIndicator)
{
    KLineEntity point = record(1, 1, 1, 1);
    point.macd = 0;
    point.dif = 0.5;
    point.dea = -0.25;
    point.k = 33.333;
    point.d = 0;
    point.j = 11.1;
    point.wr = -15.789;
    struct Case {
        SecondaryState state;
        const char *row;
    };
    // Zeros are left out of the MACD and KDJ rows; an unset value shows as 0.00.
    const Case cases[] = {
        { SecondaryState::MACD, "MACD(12,26,9)    DIF:0.50    DEA:-0.25    " },
        { SecondaryState::KDJ, "KDJ(9,1,3)    K:33.33    J:11.10    " },
        { SecondaryState::RSI, "RSI(14):0.00    " },
        { SecondaryState::WR, "WR(14):-15.79    " },
        { SecondaryState::CCI, "CCI(14):0.00    " },
    };
    for (const Case &c : cases) {
        const SecondaryRenderer renderer(secondaryRect, 100, 0, style.childPadding, c.state, 2, style, colors);
        EXPECT_EQ(ChartText::joined(renderer.textRow(point)), QString::fromUtf8(c.row))
            << toString(c.state).toStdString();
    }
    const SecondaryRenderer macd(secondaryRect, 1, -1, style.childPadding, SecondaryState::MACD, 2, style, colors);
    EXPECT_EQ(macd.textRow(point)[1].color, colors.difColor);
}

TEST(SecondaryRenderer, MacdBarsGrowFromZeroInTheirSignsColour)
{
    // 30 pixels per unit: 0 at the middle of the pane (310).
    const SecondaryRenderer renderer(secondaryRect, 1, -1, style.childPadding, SecondaryState::MACD, 2, style, colors);
    struct Case {
        double macd;
        int row;
        std::optional<QColor> color;
        double height;
    };
    const Case cases[] = {
        { 0.5, 300, colors.riseColor, 15 },
        { -0.5, 320, colors.fallColor, 15 },
        { 0, 310, std::nullopt, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.macd);
        KLineEntity point = record(1, 1, 1, 1);
        point.macd = c.macd;
        QImage image = blank();
        QPainter painter(&image);
        renderer.drawChart(point, point, painter, 100, 100);
        painter.end();
        EXPECT_NEAR(columnCoverage(image, 100), c.height, 0.02);
        if (c.color) {
            EXPECT_EQ(QColor(image.pixel(100, c.row)), *c.color);
        }
    }
}
