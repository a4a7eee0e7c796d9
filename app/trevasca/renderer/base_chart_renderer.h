#pragma once

#include "app/trevasca/entity/k_line_entity.h"
#include "app/trevasca/renderer/chart_text.h"

#include <QColor>
#include <QRectF>
#include <optional>
#include <vector>

class QPainter;

namespace Trevasca
{

// One pane of the candlestick chart: maps values to heights within the pane and draws the pane's grid,
// its records (in chart space, oldest first), its value labels and its text row. Made afresh for every
// frame with the pane and the value range of the records in view.
class BaseChartRenderer
{
public:
    // An empty range (maxValue == minValue) is widened to 1.5 x max .. min / 2.
    BaseChartRenderer(const QRectF &chartRect,
        double maxValue,
        double minValue,
        double topPadding,
        int fixedLength,
        const QColor &gridColor);
    virtual ~BaseChartRenderer() = default;

    virtual void drawGrid(QPainter &canvas, int gridRows, int gridColumns) const = 0;
    // lastPoint is the previous record (the record itself for the first one); lastX and curX are centres.
    virtual void drawChart(const KLineEntity &lastPoint,
        const KLineEntity &curPoint,
        QPainter &canvas,
        double lastX,
        double curX) const = 0;
    // The value labels at their places.
    virtual std::vector<PlacedText> verticalTexts(const QColor &textColor, int gridRows) const = 0;
    // The text row above the pane for one record.
    virtual std::vector<TextSpan> textRow(const KLineEntity &point) const = 0;

    // The value labels, each on a plate of `backing` so that candles and bars behind it do not show
    // through its digits.
    void drawVerticalText(QPainter &canvas, const QColor &textColor, int gridRows, const QColor &backing) const;
    // The text row with its left edge at x, in the strip above the pane.
    void drawText(QPainter &canvas, const KLineEntity &point, double x) const;

    virtual double getY(double value) const;
    // The value with the pane's decimals; "0.00" when unset or not a number.
    QString format(std::optional<double> value) const;
    // A segment from the previous value to the current one; nothing when either is unset or lies off the
    // number line (an empty range of zeros has no scale).
    void drawLine(std::optional<double> lastValue,
        std::optional<double> curValue,
        QPainter &canvas,
        double lastX,
        double curX,
        const QColor &color) const;

    const QRectF &chartRect() const { return m_chartRect; }
    double maxValue() const { return m_maxValue; }
    double minValue() const { return m_minValue; }
    double scaleY() const { return m_scaleY; }
    double topPadding() const { return m_topPadding; }
    int fixedLength() const { return m_fixedLength; }

protected:
    // Horizontal lines at the given heights and the grid's column lines from top to the pane bottom.
    void drawGridLines(QPainter &canvas, std::span<const double> rows, int gridColumns, double columnTop) const;
    void fillBar(QPainter &canvas, double left, double right, double top, double bottom, const QColor &color) const;

    QRectF m_chartRect;
    double m_maxValue;
    double m_minValue;
    double m_scaleY;
    double m_topPadding;
    int m_fixedLength;
    QColor m_gridColor;
};

} // namespace Trevasca
