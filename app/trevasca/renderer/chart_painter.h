#pragma once

#include "app/trevasca/renderer/base_chart_painter.h"

class QPainter;

namespace Trevasca
{

// Draws one frame of the candlestick chart from its layout: background, grid,
// candles with their averages, volume and indicator panes, value labels, dates,
// text rows, the highest and lowest marks, the highlighted range, and the cross
// line with its boxes or the trend cursor and trend lines. Drawing reads the
// layout only and changes nothing, so it may run on the render thread.
class ChartPainter : public BaseChartPainter
{
public:
    using BaseChartPainter::BaseChartPainter;

    void paint(QPainter &canvas) const;

    // The purple of the highlighted range.
    static QColor highlightColor() { return QColor(0x9C, 0x27, 0xB0); }

private:
    void drawBg(QPainter &canvas) const;
    void drawGrid(QPainter &canvas) const;
    void drawChart(QPainter &canvas) const;
    void drawHighlightDates(QPainter &canvas) const;
    void drawVerticalText(QPainter &canvas) const;
    void drawDate(QPainter &canvas) const;
    void drawText(QPainter &canvas) const;
    void drawMaxAndMin(QPainter &canvas) const;
    void drawCrossLine(QPainter &canvas) const;
    void drawCrossLineText(QPainter &canvas) const;
    void drawTrendLines(QPainter &canvas) const;
    // A horizontal line across the whole view at y, in chart space.
    void drawAcross(QPainter &canvas, double y) const;
    double getMainY(double price) const;
};

} // namespace Trevasca
