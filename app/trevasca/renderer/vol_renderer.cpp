/*
 * Draws the volume pane: one bar per record from the pane bottom up to its volume, plus 5- and
 * 10-record average lines joined to the previous record. Labels are formatted with
 * NumberUtil::format, and only the pane maximum gets a value label, placed above the pane.
 */
#include "app/trevasca/renderer/vol_renderer.h"

#include "app/trevasca/extension/num_ext.h"
#include "app/trevasca/utils/number_util.h"

#include <QPainter>

namespace Trevasca
{

VolRenderer::VolRenderer(const QRectF &volRect,
    double maxValue,
    double minValue,
    double topPadding,
    int fixedLength,
    const ChartStyle &style,
    const ChartColors &colors)
    : BaseChartRenderer(volRect, maxValue, minValue, topPadding, fixedLength, colors.gridColor)
    , m_style(style)
    , m_colors(colors)
{
}

double VolRenderer::getVolY(double value) const
{
    // 0 maps to the pane bottom and m_maxValue to its top. In a 100-pixel pane with a maximum of
    // 5000, a volume of 2500 sits (5000 - 2500) * 0.02 = 50 pixels above the bottom.
    return (m_maxValue - value) * (m_chartRect.height() / m_maxValue) + m_chartRect.top();
}

void VolRenderer::drawChart(
    const KLineEntity &lastPoint, const KLineEntity &curPoint, QPainter &canvas, double lastX, double curX) const
{
    // A record with no volume draws no bar, but its average lines can still be drawn.
    if (curPoint.vol != 0) {
        const double r = m_style.volWidth / 2;
        // A candle that closes at its open has a rise-coloured body but a fall-coloured bar.
        const QColor &color = curPoint.close > curPoint.open ? m_colors.riseColor : m_colors.fallColor;
        fillBar(canvas, curX - r, curX + r, getVolY(curPoint.vol), m_chartRect.bottom(), color);
    }
    // An average that is still 0 on the previous record (fewer than 5 or 10 records so far) starts
    // no segment.
    if (lastPoint.volumeMa5 != 0.0)
        drawLine(lastPoint.volumeMa5, curPoint.volumeMa5, canvas, lastX, curX, m_colors.maFirstColor);
    if (lastPoint.volumeMa10 != 0.0)
        drawLine(lastPoint.volumeMa10, curPoint.volumeMa10, canvas, lastX, curX, m_colors.maSecondColor);
}

std::vector<TextSpan> VolRenderer::textRow(const KLineEntity &point) const
{
    const QString gap = QStringLiteral("    ");
    // The volume span always comes first; each average follows only when NumExt::notNullOrZero
    // accepts it.
    std::vector<TextSpan> row { { QStringLiteral("VOL:") + NumberUtil::format(point.vol) + gap, m_colors.volColor } };
    if (NumExt::notNullOrZero(point.volumeMa5))
        row.push_back({ QStringLiteral("MA5:") + NumberUtil::format(*point.volumeMa5) + gap, m_colors.maFirstColor });
    if (NumExt::notNullOrZero(point.volumeMa10))
        row.push_back(
            { QStringLiteral("MA10:") + NumberUtil::format(*point.volumeMa10) + gap, m_colors.maSecondColor });
    return row;
}

std::vector<PlacedText> VolRenderer::verticalTexts(const QColor &textColor, int) const
{
    const QString text = NumberUtil::format(m_maxValue);
    return { { text,
        textColor,
        QPointF(m_chartRect.right() - ChartText::size(text).width(), m_chartRect.top() - m_topPadding) } };
}

void VolRenderer::drawGrid(QPainter &canvas, int, int gridColumns) const
{
    // A single horizontal line at the pane bottom, the base of the bars.
    const double rows[] = { m_chartRect.bottom() };
    drawGridLines(canvas, rows, gridColumns, m_chartRect.top() - m_topPadding);
}

} // namespace Trevasca
