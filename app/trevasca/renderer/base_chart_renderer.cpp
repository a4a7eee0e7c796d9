/*
 * Holds one pane's value-to-height mapping and the drawing helpers its subclasses share. The
 * constructor fixes scaleY from the range, and getY maps values through it. The line, bar, grid
 * and text helpers draw in whatever transform the caller has set on the painter.
 */
#include "app/trevasca/renderer/base_chart_renderer.h"

#include "app/utils/number_format.h"

#include <QPainter>
#include <cmath>

namespace Trevasca
{

BaseChartRenderer::BaseChartRenderer(const QRectF &chartRect,
    double maxValue,
    double minValue,
    double topPadding,
    int fixedLength,
    const QColor &gridColor)
    : m_chartRect(chartRect)
    , m_maxValue(maxValue)
    , m_minValue(minValue)
    , m_topPadding(topPadding)
    , m_fixedLength(fixedLength)
    , m_gridColor(gridColor)
{
    // Widening a flat range keeps the division below from being by zero; e.g. 10 and 10 become 15
    // and 5, giving scaleY = height / 10. A range of 0 and 0 stays flat and makes scaleY infinite,
    // so drawLine and fillBar skip the non-finite heights that result.
    if (m_maxValue == m_minValue) {
        m_maxValue *= 1.5;
        m_minValue /= 2;
    }
    m_scaleY = m_chartRect.height() / (m_maxValue - m_minValue);
}

void BaseChartRenderer::drawVerticalText(
    QPainter &canvas, const QColor &textColor, int gridRows, const QColor &backing) const
{
    for (const PlacedText &text : verticalTexts(textColor, gridRows)) {
        // The plate is the label's text rectangle, widened by 2 pixels on each side.
        canvas.fillRect(QRectF(text.topLeft, ChartText::size(text.text)).adjusted(-2, 0, 2, 0), backing);
        ChartText::paint(canvas, text);
    }
}

void BaseChartRenderer::drawText(QPainter &canvas, const KLineEntity &point, double x) const
{
    ChartText::paintRow(canvas, QPointF(x, m_chartRect.top() - m_topPadding), textRow(point));
}

double BaseChartRenderer::getY(double value) const
{
    // Higher values map upward: maxValue lands at the pane top and minValue at its bottom.
    return (m_maxValue - value) * m_scaleY + m_chartRect.top();
}

QString BaseChartRenderer::format(std::optional<double> value) const
{
    if (!value || std::isnan(*value))
        return QStringLiteral("0.00");
    return NumberFormat::qFixed(*value, m_fixedLength);
}

void BaseChartRenderer::drawLine(std::optional<double> lastValue,
    std::optional<double> curValue,
    QPainter &canvas,
    double lastX,
    double curX,
    const QColor &color) const
{
    if (!lastValue || !curValue)
        return;
    const double lastY = getY(*lastValue);
    const double curY = getY(*curValue);
    // Non-finite heights come from a pane whose range had no scale; skipping them keeps such
    // segments out of the drawing.
    if (!std::isfinite(lastY) || !std::isfinite(curY))
        return;
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(QPen(color, 1, Qt::SolidLine, Qt::FlatCap));
    canvas.drawLine(QPointF(lastX, lastY), QPointF(curX, curY));
}

void BaseChartRenderer::drawGridLines(
    QPainter &canvas, std::span<const double> rows, int gridColumns, double columnTop) const
{
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(QPen(m_gridColor, 0.5, Qt::SolidLine, Qt::FlatCap));
    const double left = m_chartRect.left();
    const double width = m_chartRect.width();
    for (double y : rows)
        canvas.drawLine(QPointF(left, y), QPointF(left + width, y));
    // Column lines are drawn at gridColumns + 1 positions so that both pane edges get one.
    const double columnSpace = width / gridColumns;
    for (int i = 0; i <= gridColumns; ++i)
        canvas.drawLine(
            QPointF(left + columnSpace * i, columnTop), QPointF(left + columnSpace * i, m_chartRect.bottom()));
}

void BaseChartRenderer::fillBar(
    QPainter &canvas, double left, double right, double top, double bottom, const QColor &color) const
{
    if (!std::isfinite(top) || !std::isfinite(bottom))
        return;
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)), color);
}

} // namespace Trevasca
