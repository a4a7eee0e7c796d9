/*
 * Draws the candle pane one record at a time: drawChart gets a record, its predecessor and their x
 * positions, paints the candle, then joins each moving average to the previous record's value.
 * Prices map to y through m_scaleY, which the constructor fixes from the pane's value range, so
 * getY, the value labels and trendLineMapping all share one scale. Labels are returned as spans
 * and placed texts for the caller to draw.
 */
#include "app/trevasca/renderer/main_renderer.h"

#include "app/trevasca/utils/data_util.h"

#include <QPainter>
#include <cmath>
#include <limits>

namespace Trevasca
{

MainRenderer::MainRenderer(const QRectF &mainRect,
    double maxValue,
    double minValue,
    double topPadding,
    MainState state,
    int fixedLength,
    const ChartStyle &style,
    const ChartColors &colors,
    std::vector<int> maDays,
    VerticalTextAlignment alignment)
    : BaseChartRenderer(mainRect, maxValue, minValue, topPadding, fixedLength, colors.gridColor)
    , m_contentRect(mainRect.adjusted(0, 5, 0, -5))
    , m_state(state)
    , m_style(style)
    , m_colors(colors)
    , m_maDays(std::move(maDays))
    , m_alignment(alignment)
{
    // Pixels per price unit over the inset height: a 200-pixel pane leaves 190 pixels, and a range
    // of 100..110 gives 19.
    m_scaleY = m_contentRect.height() / (m_maxValue - m_minValue);
}

double MainRenderer::getY(double value) const
{
    // Higher prices get smaller y: with the numbers above, 105 lands 5 * 19 = 95 pixels below the
    // content top.
    return (m_maxValue - value) * m_scaleY + m_contentRect.top();
}

void MainRenderer::drawChart(
    const KLineEntity &lastPoint, const KLineEntity &curPoint, QPainter &canvas, double lastX, double curX) const
{
    drawCandle(curPoint, canvas, curX);
    drawMaLine(lastPoint, curPoint, canvas, lastX, curX);
}

void MainRenderer::drawCandle(const KLineEntity &point, QPainter &canvas, double curX) const
{
    const double high = getY(point.high);
    const double low = getY(point.low);
    double open = getY(point.open);
    const double close = getY(point.close);
    // A NaN in any of the four coordinates skips the whole candle rather than drawing part of it.
    if (std::isnan(high) || std::isnan(low) || std::isnan(open) || std::isnan(close))
        return;
    const double r = m_style.candleWidth / 2;
    const double lineR = m_style.candleLineWidth / 2;
    const double least = m_style.candleLineWidth;
    QColor color;
    double top = 0, bottom = 0;
    if (open >= close) { // a rise or no change: the body stands at least `least` high
        // A flat candle (open equal to close) gets a body running from the close down by the wick
        // width, so it still shows.
        if (open - close < least)
            open = close + least;
        color = m_colors.riseColor;
        top = close;
        bottom = open;
    } else {
        if (close - open < least)
            open = close - least;
        color = m_colors.fallColor;
        top = open;
        bottom = close;
    }
    // The body is drawn first, then the wick, candleLineWidth wide from high to low, over it in
    // the same colour.
    fillBar(canvas, curX - r, curX + r, top, bottom, color);
    fillBar(canvas, curX - lineR, curX + lineR, high, low, color);
}

void MainRenderer::drawMaLine(
    const KLineEntity &lastPoint, const KLineEntity &curPoint, QPainter &canvas, double lastX, double curX) const
{
    // If either record lacks averages, no segment is drawn for this pair.
    if (!curPoint.maValues || !lastPoint.maValues)
        return;
    for (size_t i = 0; i < curPoint.maValues->size(); ++i) {
        // A 0 is an average whose period was not full yet.
        if ((*lastPoint.maValues)[i] == 0)
            continue;
        // Segment i joins the previous record's slot i to this record's slot i, in that slot's
        // colour.
        drawLine((*lastPoint.maValues)[i], (*curPoint.maValues)[i], canvas, lastX, curX, m_colors.maColor(i));
    }
}

std::vector<TextSpan> MainRenderer::textRow(const KLineEntity &point) const
{
    std::vector<TextSpan> row;
    if (!point.maValues)
        return row;
    for (size_t i = 0; i < point.maValues->size(); ++i) {
        const double value = (*point.maValues)[i];
        if (value == 0)
            continue;
        row.push_back({ QStringLiteral("MA") + QString::number(DataUtil::maPeriods[i]) + u':' + format(value)
                + QStringLiteral("    "),
            m_colors.maColor(i) });
    }
    return row;
}

std::vector<PlacedText> MainRenderer::verticalTexts(const QColor &textColor, int gridRows) const
{
    std::vector<PlacedText> texts;
    const double rowSpace = m_chartRect.height() / gridRows;
    double takenUntil = -std::numeric_limits<double>::infinity();
    for (int i = 0; i <= gridRows; ++i) {
        // Row i's label is the value at its grid line counted up from the bottom: row gridRows
        // shows m_minValue and row 0 the highest value.
        const QString text = format((gridRows - i) * rowSpace / m_scaleY + m_minValue);
        const QSizeF size = ChartText::size(text);
        const double x
            = m_alignment == VerticalTextAlignment::left ? m_chartRect.left() : m_chartRect.right() - size.width();
        // Each label sits just above its grid line, the first just below the top line; in a pane too low
        // for every row's label, one that would run into the label above it is left out.
        const double y = i == 0 ? m_topPadding : rowSpace * i - size.height() + m_topPadding;
        // For example, with labels 12 pixels high and 20 pixels between rows, row 1 starts 8
        // pixels below row 0, but row 0 fills up to 12. So row 1 is dropped and row 2, 28 pixels
        // down, is kept.
        if (y < takenUntil)
            continue;
        texts.push_back({ text, textColor, QPointF(x, y) });
        takenUntil = y + size.height();
    }
    return texts;
}

void MainRenderer::drawGrid(QPainter &canvas, int gridRows, int gridColumns) const
{
    const double rowSpace = m_chartRect.height() / gridRows;
    std::vector<double> rows;
    for (int i = 0; i <= gridRows; ++i)
        rows.push_back(rowSpace * i + m_topPadding);
    drawGridLines(canvas, rows, gridColumns, m_topPadding / 3);
}

} // namespace Trevasca
