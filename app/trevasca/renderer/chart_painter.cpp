/*
 * Draws a full frame on top of the layout BaseChartPainter computed. paint clips to the view and
 * calls the steps in a fixed order. Background and grid come first, then, when there are records,
 * candles and indicators, labels, dates, text rows, extremes and the selection's price and date
 * boxes. Candles, highlight, cross line and trend lines are drawn inside one transform from chart
 * space to view x. Every label is drawn in view pixels afterwards, so the zoom does not stretch
 * its text. Each step rebuilds the pane renderers it needs from the painter's stored ranges.
 */
#include "app/trevasca/renderer/chart_painter.h"

#include "app/utils/number_format.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Trevasca
{

namespace
{
const QColor trendCursorColor(0xFF, 0x98, 0x00); // orange
const QColor trendCrossColor(0xFF, 0xAB, 0x40); // orange accent
const QColor trendLineColor(0xFF, 0xEB, 0x3B); // yellow

QPen pen(const QColor &color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::FlatCap);
}
} // namespace

double ChartPainter::getMainY(double price) const
{
    return mainRenderer().getY(price);
}

void ChartPainter::paint(QPainter &canvas) const
{
    // save and restore bracket the clip and render hints, so the caller's painter state is left as
    // it was.
    canvas.save();
    canvas.setClipRect(QRectF(QPointF(0, 0), m_size));
    canvas.setRenderHint(QPainter::Antialiasing);
    drawBg(canvas);
    drawGrid(canvas);
    // An empty list has no index range, so only the background and grid are drawn.
    if (!m_state.candles.empty()) {
        drawChart(canvas);
        drawVerticalText(canvas);
        drawDate(canvas);
        drawText(canvas);
        drawMaxAndMin(canvas);
        if (m_state.isLongPress || m_state.isOnTap)
            drawCrossLineText(canvas);
    }
    canvas.restore();
}

void ChartPainter::drawBg(QPainter &canvas) const
{
    const auto &colors = m_state.chartColors.backgroundColors;
    const ChartStyle &style = m_state.chartStyle;
    const double width = m_size.width();
    // Four bands: the main pane with the top padding above it, the volume and secondary panes each
    // with their child padding, and the date strip at the bottom.
    const QRectF blocks[] = {
        QRectF(0, 0, mainRect().width(), mainRect().height() + style.topPadding),
        QRectF(QPointF(0, volRect().top() - style.childPadding), QPointF(width, volRect().bottom())),
        QRectF(QPointF(0, secondaryRect().top() - style.childPadding), QPointF(width, secondaryRect().bottom())),
        QRectF(QPointF(0, m_size.height() - style.bottomPadding), QPointF(width, m_size.height())),
    };
    for (const QRectF &block : blocks) {
        // Bottom to top.
        QLinearGradient gradient(block.center().x(), block.bottom(), block.center().x(), block.top());
        for (size_t i = 0; i < colors.size(); ++i)
            gradient.setColorAt(colors.size() > 1 ? double(i) / double(colors.size() - 1) : 0, colors[i]);
        canvas.fillRect(block, gradient);
    }
}

void ChartPainter::drawGrid(QPainter &canvas) const
{
    const ChartStyle &style = m_state.chartStyle;
    mainRenderer().drawGrid(canvas, style.gridRows, style.gridColumns);
    volRenderer().drawGrid(canvas, style.gridRows, style.gridColumns);
    secondaryRenderer().drawGrid(canvas, style.gridRows, style.gridColumns);
}

void ChartPainter::drawChart(QPainter &canvas) const
{
    const double scaleX = m_state.scaleX;
    canvas.save();
    // Translate, then scale: a chart-space x maps to (x + translateX) * scaleX, the same as
    // toViewX; heights are not scaled.
    canvas.translate(translateX() * scaleX, 0);
    canvas.scale(scaleX, 1);
    const MainRenderer main = mainRenderer();
    const VolRenderer vol = volRenderer();
    const SecondaryRenderer secondary = secondaryRenderer();
    const auto &candles = m_state.candles;
    for (int i = startIndex(); i <= stopIndex(); ++i) {
        const KLineEntity &cur = candles[size_t(i)];
        // The first record has no predecessor, so it is paired with itself and its segments have
        // zero length.
        const KLineEntity &last = i == 0 ? cur : candles[size_t(i - 1)];
        const double curX = getX(i);
        const double lastX = i == 0 ? curX : getX(i - 1);
        main.drawChart(last, cur, canvas, lastX, curX);
        vol.drawChart(last, cur, canvas, lastX, curX);
        // Without any indicator value in view, the secondary renderer's range is 0 to 0, so its
        // records are not drawn.
        if (secondaryRange())
            secondary.drawChart(last, cur, canvas, lastX, curX);
    }
    drawHighlightDates(canvas);
    // Trend-line mode replaces the cross line with the trend cursor.
    if ((m_state.isLongPress || m_state.isOnTap) && !m_state.trendLineMode)
        drawCrossLine(canvas);
    if (m_state.trendLineMode)
        drawTrendLines(canvas);
    canvas.restore();
}

void ChartPainter::drawHighlightDates(QPainter &canvas) const
{
    if (!highlight())
        return;
    const auto [startX, endX] = *highlight();
    // The band spans the main pane and the top padding, in chart space, from the first highlighted
    // centre to the last.
    const QRectF band(QPointF(startX, 0), QPointF(endX, mainRect().height() + m_state.chartStyle.topPadding));
    QLinearGradient gradient(band.center().x(), band.bottom(), band.center().x(), band.top());
    QColor color = highlightColor();
    // Alpha is 0.3 at the bottom, fading to 0.2 at the top.
    color.setAlphaF(0.3f);
    gradient.setColorAt(0, color);
    color.setAlphaF(0.2f);
    gradient.setColorAt(1, color);
    canvas.fillRect(band, gradient);
}

void ChartPainter::drawVerticalText(QPainter &canvas) const
{
    const QColor &color = m_state.chartColors.defaultTextColor;
    const int rows = m_state.chartStyle.gridRows;
    // The labels stand over the candles at the chart's edge: a plate of the background, slightly see-through,
    // keeps their digits readable.
    const auto &background = m_state.chartColors.backgroundColors;
    QColor backing = background.empty() ? QColor(Qt::black) : background.front();
    backing.setAlphaF(0.85f);
    mainRenderer().drawVerticalText(canvas, color, rows, backing);
    volRenderer().drawVerticalText(canvas, color, rows, backing);
    // Without an indicator value in view the pane has no range to label.
    if (secondaryRange())
        secondaryRenderer().drawVerticalText(canvas, color, rows, backing);
}

void ChartPainter::drawDate(QPainter &canvas) const
{
    const int columns = m_state.chartStyle.gridColumns;
    const double columnSpace = m_size.width() / columns;
    const double half = m_state.chartStyle.pointWidth / 2;
    const double bottomPadding = m_state.chartStyle.bottomPadding;
    for (int i = 0; i <= columns; ++i) {
        const double x = columnSpace * i;
        const double chartX = toChartX(x);
        // Columns outside the drawn candles, allowing half a candle of margin, get no date.
        if (chartX < getX(startIndex()) - half || chartX > getX(stopIndex()) + half)
            continue;
        const QString text = getDate(m_state.candles[size_t(indexOfTranslateX(chartX))].time);
        const QSizeF size = ChartText::size(text);
        // The label is centred on its column line but pushed inside the view at both edges.
        const double left = std::clamp(x - size.width() / 2, 0.0, std::max(0.0, m_size.width() - size.width()));
        const double top = m_size.height() - (bottomPadding - size.height()) / 2 - size.height();
        ChartText::paint(canvas, { text, m_state.chartColors.defaultTextColor, QPointF(left, top) });
    }
}

void ChartPainter::drawText(QPainter &canvas) const
{
    const bool selecting = m_state.isLongPress || m_state.isOnTap;
    // The text rows show the selected record while selecting and the newest record otherwise.
    const KLineEntity &point = m_state.candles[selecting ? size_t(selectedIndex()) : m_state.candles.size() - 1];
    mainRenderer().drawText(canvas, point, 5);
    volRenderer().drawText(canvas, point, 5);
    secondaryRenderer().drawText(canvas, point, 5);
}

void ChartPainter::drawMaxAndMin(QPainter &canvas) const
{
    const ChartColors &colors = m_state.chartColors;
    const auto mark = [&](int index, double value, const QColor &textColor) {
        const double x = toViewX(getX(index));
        const double y = getMainY(value);
        const QString text = NumberFormat::qFixed(value, fixedLength());
        const QSizeF size = ChartText::size(text);
        // Marks in the right half of the view point left, so their text stays inside the view.
        const bool toTheLeft = x >= m_size.width() / 2;
        canvas.setPen(pen(colors.minColor, 1));
        canvas.drawLine(QPointF(x, y), QPointF(toTheLeft ? x - 20 : x + 20, y));
        // A 20-pixel stub, then a 5-pixel gap before the text.
        const double left = toTheLeft ? x - size.width() - 20 - 5 : x + 20 + 5;
        ChartText::paint(canvas, { text, textColor, QPointF(left, y - size.height() / 2) });
    };
    mark(mainMinIndex(), mainLowMinValue(), colors.minColor);
    mark(mainMaxIndex(), mainHighMaxValue(), colors.maxColor);
}

void ChartPainter::drawAcross(QPainter &canvas, double y) const
{
    // The line spans exactly the visible chart-space width: from the view's left edge at
    // -translateX across width / scaleX.
    canvas.drawLine(QPointF(-translateX(), y), QPointF(-translateX() + m_size.width() / m_state.scaleX, y));
}

void ChartPainter::drawCrossLine(QPainter &canvas) const
{
    const ChartStyle &style = m_state.chartStyle;
    const ChartColors &colors = m_state.chartColors;
    const double x = getX(selectedIndex());
    const double y = getMainY(m_state.candles[size_t(selectedIndex())].close);
    canvas.setPen(pen(colors.vCrossColor, style.vCrossWidth));
    canvas.drawLine(QPointF(x, style.topPadding), QPointF(x, m_size.height() - style.bottomPadding));
    canvas.setPen(pen(colors.hCrossColor, style.hCrossWidth));
    drawAcross(canvas, y);
    // A round dot on screen, whatever the horizontal zoom.
    const double scaleX = m_state.scaleX;
    // The canvas is stretched by scaleX horizontally, so the radii are pre-divided. At scale 2 the
    // ellipse is 2 wide and 4 tall in chart units, which draws as 4 by 4 on screen. At scale 0.5
    // it is 4 by 2, which draws as 2 by 2.
    const double height = scaleX >= 1 ? 2 * scaleX : 2;
    const double width = scaleX >= 1 ? 2 : 2 / scaleX;
    canvas.setBrush(colors.hCrossColor);
    canvas.drawEllipse(QPointF(x, y), width / 2, height / 2);
    canvas.setBrush(Qt::NoBrush);
}

void ChartPainter::drawCrossLineText(QPainter &canvas) const
{
    const ChartColors &colors = m_state.chartColors;
    const KLineEntity &point = m_state.candles[size_t(selectedIndex())];
    const QString price = NumberFormat::qShortest(point.close);
    const QSizeF priceSize = ChartText::size(price);
    const double w = priceSize.width(), h = priceSize.height();
    const double y = getMainY(point.close);
    const double x = toViewX(getX(selectedIndex()));
    const double width = m_size.width();
    const QPen border = pen(colors.selectBorderColor, 0.5);

    QPainterPath box;
    QPointF textAt;
    // In the right half, the price box hugs the right edge and points left; otherwise it hugs the
    // left edge and points right. The 3-pixel margins frame the text's height.
    if (x >= width / 2) {
        const double a = width - w - 14;
        box.moveTo(a, y);
        box.lineTo(a + 3, y + h / 2 + 3);
        box.lineTo(width - 2, y + h / 2 + 3);
        box.lineTo(width - 2, y - h / 2 - 3);
        box.lineTo(a + 3, y - h / 2 - 3);
        textAt = QPointF(a + 8, y - h / 2);
    } else {
        box.moveTo(1, y - h / 2 - 3);
        box.lineTo(1, y + h / 2 + 3);
        box.lineTo(w + 10, y + h / 2 + 3);
        box.lineTo(w + 13, y);
        box.lineTo(w + 10, y - h / 2 - 3);
        textAt = QPointF(6, y - h / 2);
    }
    box.closeSubpath();
    canvas.fillPath(box, colors.selectFillColor);
    canvas.strokePath(box, border);
    ChartText::paint(canvas, { price, colors.crossTextColor, textAt });

    const QString date = getDate(point.time);
    const double dw = ChartText::size(date).width();
    double centre = x;
    // The date box is centred under the selection but moved inward when it comes within its width
    // plus 10 pixels of either edge.
    if (x < dw + 10)
        centre = dw / 2 + 6;
    else if (width - x < dw + 10)
        centre = width - 1 - dw / 2 - 5;
    const double top = m_size.height() - m_state.chartStyle.bottomPadding;
    const QRectF dateBox(QPointF(centre - dw / 2 - 5, top), QPointF(centre + dw / 2 + 5, top + h));
    canvas.fillRect(dateBox, colors.selectFillColor);
    canvas.setPen(border);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(dateBox);
    ChartText::paint(canvas, { date, colors.crossTextColor, QPointF(centre - dw / 2, top) });
}

void ChartPainter::drawTrendLines(QPainter &canvas) const
{
    const ChartStyle &style = m_state.chartStyle;
    // Only reached in trend-line mode, where calculateValue has set trendLineX.
    const double x = *trendLineX();
    const double y = m_state.selectY;
    canvas.setPen(pen(trendCursorColor, 1));
    canvas.drawLine(QPointF(x, style.topPadding), QPointF(x, m_size.height() - style.bottomPadding));
    canvas.setPen(pen(trendCrossColor, 1));
    drawAcross(canvas, y);
    const double scaleX = m_state.scaleX;
    // The same zoom compensation as the cross dot keeps the ring round: 15 × scaleX pixels across
    // from zoom 1 up, and 10 pixels below that.
    const double height = scaleX >= 1 ? 15 * scaleX : 10;
    const double width = scaleX >= 1 ? 15 : 10 / scaleX;
    canvas.setPen(QPen(trendCursorColor, 1, Qt::SolidLine, Qt::RoundCap));
    canvas.drawEllipse(QPointF(x, y), width / 2, height / 2);

    // Recorded points keep their prices: back to a price with the line's mapping,
    // then to this frame's.
    const TrendLineMapping &now = trendLineMapping();
    const auto remap = [&](const TrendLine &line, QPointF point) {
        // Inverts the mapping the line was recorded with to get a price, then applies this frame's
        // mapping. For example, recorded with maxValue 110 and scale 2, a y at contentTop + 20
        // gives price 100. That price now draws at (now.maxValue - 100) * now.scaleY + contentTop.
        const double price = -(point.y() - now.contentTop) / line.scale + line.maxValue;
        return QPointF(point.x(), (now.maxValue - price) * now.scaleY + now.contentTop);
    };
    canvas.setPen(pen(trendLineColor, 2));
    for (const TrendLine &line : m_state.lines) {
        // An open line's end follows the cursor point, which is already in this frame's
        // coordinates and is not remapped.
        const QPointF end = line.isOpen() ? QPointF(x, y) : remap(line, line.end);
        canvas.drawLine(remap(line, line.start), end);
    }
}

} // namespace Trevasca
