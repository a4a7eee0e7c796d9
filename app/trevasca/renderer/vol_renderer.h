#pragma once

#include "app/trevasca/chart_style.h"
#include "app/trevasca/renderer/base_chart_renderer.h"

namespace Trevasca
{

// The volume pane (it reads the VolumeEntity part): bars that grow from 0 and the 5- and 10-record
// volume averages.
class VolRenderer : public BaseChartRenderer
{
public:
    VolRenderer(const QRectF &volRect,
        double maxValue,
        double minValue,
        double topPadding,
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

    // Bar heights: from 0 at the pane bottom whatever the pane's lowest value.
    double getVolY(double value) const;

private:
    ChartStyle m_style;
    ChartColors m_colors;
};

} // namespace Trevasca
