/*
 * Draws the indicator pane for one SecondaryState fixed at construction. drawChart sends each
 * record pair either to MACD bars and lines or to one to three value lines, and textRow builds the
 * matching labels. Values map to y through getY over the pane's max..min range. Only the max and
 * the min get labels, and the grid has just the top and bottom lines.
 */
#include "app/trevasca/renderer/secondary_renderer.h"

#include <QPainter>

namespace Trevasca
{

SecondaryRenderer::SecondaryRenderer(const QRectF &secondaryRect,
    double maxValue,
    double minValue,
    double topPadding,
    SecondaryState state,
    int fixedLength,
    const ChartStyle &style,
    const ChartColors &colors)
    : BaseChartRenderer(secondaryRect, maxValue, minValue, topPadding, fixedLength, colors.gridColor)
    , m_state(state)
    , m_style(style)
    , m_colors(colors)
{
}

void SecondaryRenderer::drawChart(
    const KLineEntity &lastPoint, const KLineEntity &curPoint, QPainter &canvas, double lastX, double curX) const
{
    // WR and CCI reuse the RSI colour.
    switch (m_state) {
    case SecondaryState::MACD:
        drawMACD(lastPoint, curPoint, canvas, lastX, curX);
        break;
    case SecondaryState::KDJ:
        drawLine(lastPoint.k, curPoint.k, canvas, lastX, curX, m_colors.kColor);
        drawLine(lastPoint.d, curPoint.d, canvas, lastX, curX, m_colors.dColor);
        drawLine(lastPoint.j, curPoint.j, canvas, lastX, curX, m_colors.jColor);
        break;
    case SecondaryState::RSI:
        drawLine(lastPoint.rsi, curPoint.rsi, canvas, lastX, curX, m_colors.rsiColor);
        break;
    case SecondaryState::WR:
        drawLine(lastPoint.wr, curPoint.wr, canvas, lastX, curX, m_colors.rsiColor);
        break;
    case SecondaryState::CCI:
        drawLine(lastPoint.cci, curPoint.cci, canvas, lastX, curX, m_colors.rsiColor);
        break;
    }
}

void SecondaryRenderer::drawMACD(
    const KLineEntity &lastPoint, const KLineEntity &curPoint, QPainter &canvas, double lastX, double curX) const
{
    // An unset MACD counts as 0, so its bar runs from zero to zero.
    const double macd = curPoint.macd.value_or(0);
    const double r = m_style.macdWidth / 2;
    const double valueY = getY(macd);
    const double zeroY = getY(0);
    // The bar runs from the zero line to the value, upward for positive values and downward for
    // negative ones. min and max keep the top above the bottom on either side, and a value of
    // exactly 0 takes the fall colour.
    fillBar(canvas,
        curX - r,
        curX + r,
        std::min(valueY, zeroY),
        std::max(valueY, zeroY),
        macd > 0 ? m_colors.riseColor : m_colors.fallColor);
    // A previous DIF or DEA of exactly 0 leaves that segment out. The computed series starts at 0
    // on the first record, so no line leads into the second record.
    if (lastPoint.dif != 0.0)
        drawLine(lastPoint.dif, curPoint.dif, canvas, lastX, curX, m_colors.difColor);
    if (lastPoint.dea != 0.0)
        drawLine(lastPoint.dea, curPoint.dea, canvas, lastX, curX, m_colors.deaColor);
}

void SecondaryRenderer::addValue(std::vector<TextSpan> &row,
    const QString &title,
    std::optional<double> value,
    const QColor &color,
    bool skipZero) const
{
    if (skipZero && value == 0.0)
        return;
    row.push_back({ title + format(value) + QStringLiteral("    "), color });
}

std::vector<TextSpan> SecondaryRenderer::textRow(const KLineEntity &point) const
{
    std::vector<TextSpan> row;
    switch (m_state) {
    case SecondaryState::MACD:
        // The pane title comes first in the default text colour; its parameters are fixed text and
        // are not read from the record.
        row.push_back({ QStringLiteral("MACD(12,26,9)    "), m_colors.defaultTextColor });
        addValue(row, QStringLiteral("MACD:"), point.macd, m_colors.macdColor, true);
        addValue(row, QStringLiteral("DIF:"), point.dif, m_colors.difColor, true);
        addValue(row, QStringLiteral("DEA:"), point.dea, m_colors.deaColor, true);
        break;
    case SecondaryState::KDJ:
        row.push_back({ QStringLiteral("KDJ(9,1,3)    "), m_colors.defaultTextColor });
        addValue(row, QStringLiteral("K:"), point.k, m_colors.kColor, true);
        addValue(row, QStringLiteral("D:"), point.d, m_colors.dColor, true);
        addValue(row, QStringLiteral("J:"), point.j, m_colors.jColor, true);
        break;
    case SecondaryState::RSI:
        // The single-line indicators pass skipZero false, so a true 0 still shows; their titles
        // carry the period as fixed text.
        addValue(row, QStringLiteral("RSI(14):"), point.rsi, m_colors.rsiColor, false);
        break;
    case SecondaryState::WR:
        addValue(row, QStringLiteral("WR(14):"), point.wr, m_colors.rsiColor, false);
        break;
    case SecondaryState::CCI:
        addValue(row, QStringLiteral("CCI(14):"), point.cci, m_colors.rsiColor, false);
        break;
    }
    return row;
}

std::vector<PlacedText> SecondaryRenderer::verticalTexts(const QColor &textColor, int) const
{
    const QString maxText = format(m_maxValue);
    const QString minText = format(m_minValue);
    const QSizeF minSize = ChartText::size(minText);
    // The max label sits flush right in the padding above the pane. The min label sits flush right
    // with its bottom on the pane's bottom edge.
    return {
        { maxText,
            textColor,
            QPointF(m_chartRect.right() - ChartText::size(maxText).width(), m_chartRect.top() - m_topPadding) },
        { minText, textColor, QPointF(m_chartRect.right() - minSize.width(), m_chartRect.bottom() - minSize.height()) },
    };
}

void SecondaryRenderer::drawGrid(QPainter &canvas, int, int gridColumns) const
{
    // Only the top and bottom edges get horizontal lines; gridRows is not used.
    const double rows[] = { m_chartRect.top(), m_chartRect.bottom() };
    drawGridLines(canvas, rows, gridColumns, m_chartRect.top() - m_topPadding);
}

} // namespace Trevasca
