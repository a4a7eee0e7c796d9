#pragma once

#include "app/trevasca/chart_style.h"
#include "app/trevasca/renderer/base_chart_renderer.h"

namespace Trevasca
{

// The indicator pane (it reads the MACDEntity part): MACD bars with DIF and DEA, the KDJ lines, or the
// RSI, Williams %R or CCI line.
class SecondaryRenderer : public BaseChartRenderer
{
public:
    SecondaryRenderer(const QRectF &secondaryRect,
        double maxValue,
        double minValue,
        double topPadding,
        SecondaryState state,
        int fixedLength,
        const ChartStyle &style,
        const ChartColors &colors);

    void drawGrid(QPainter &canvas, int gridRows, int gridColumns) const override;
    void drawChart(const KLineEntity &lastPoint,
        const KLineEntity &curPoint,
        QPainter &canvas,
        double lastX,
        double curX) const override;
    std::vector<PlacedText> verticalTexts(const QColor &textColor, int gridRows) const override;
    std::vector<TextSpan> textRow(const KLineEntity &point) const override;

    SecondaryState state() const { return m_state; }

private:
    void drawMACD(
        const KLineEntity &lastPoint, const KLineEntity &curPoint, QPainter &canvas, double lastX, double curX) const;
    // "<title><value>    " in the colour; left out when `skipZero` and the value is 0 (unset is not 0).
    void addValue(std::vector<TextSpan> &row,
        const QString &title,
        std::optional<double> value,
        const QColor &color,
        bool skipZero) const;

    SecondaryState m_state;
    ChartStyle m_style;
    ChartColors m_colors;
};

} // namespace Trevasca
