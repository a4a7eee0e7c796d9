#pragma once

#include "app/trevasca/chart_style.h"
#include "app/trevasca/renderer/base_chart_renderer.h"

#include <vector>

namespace Trevasca
{

// How the main pane maps prices to heights in a frame; trend lines recorded in one frame are redrawn in
// a later one through it.
struct TrendLineMapping {
    double maxValue = 0; // the price at the content top
    double scaleY = 0; // pixels per price unit
    double contentTop = 0;
    friend bool operator==(const TrendLineMapping &, const TrendLineMapping &) = default;
};

// The candle pane (it reads the CandleEntity part): candles, the moving-average lines and their labels.
// Prices map into the pane inset by 5 pixels at top and bottom.
class MainRenderer : public BaseChartRenderer
{
public:
    MainRenderer(const QRectF &mainRect,
        double maxValue,
        double minValue,
        double topPadding,
        MainState state,
        int fixedLength,
        const ChartStyle &style,
        const ChartColors &colors,
        std::vector<int> maDays,
        VerticalTextAlignment alignment);

    void drawGrid(QPainter &canvas, int gridRows, int gridColumns) const override;
    void drawChart(const KLineEntity &lastPoint,
        const KLineEntity &curPoint,
        QPainter &canvas,
        double lastX,
        double curX) const override;
    std::vector<PlacedText> verticalTexts(const QColor &textColor, int gridRows) const override;
    // "MA5:…", "MA10:…", "MA20:…" for the averages that are there: the labels name the periods the values
    // were computed over, whatever the day list says.
    std::vector<TextSpan> textRow(const KLineEntity &point) const override;

    double getY(double value) const override;
    TrendLineMapping trendLineMapping() const { return { m_maxValue, m_scaleY, m_contentRect.top() }; }

    void drawCandle(const KLineEntity &point, QPainter &canvas, double curX) const;
    void drawMaLine(
        const KLineEntity &lastPoint, const KLineEntity &curPoint, QPainter &canvas, double lastX, double curX) const;

    MainState state() const { return m_state; }
    // The day counts the caller shows elsewhere; the labels do not take them (see textRow).
    const std::vector<int> &maDays() const { return m_maDays; }

private:
    QRectF m_contentRect;
    MainState m_state;
    ChartStyle m_style;
    ChartColors m_colors;
    std::vector<int> m_maDays;
    VerticalTextAlignment m_alignment;
};

} // namespace Trevasca
