/*
 * Gives the chart one text style: each function builds the same 10-pixel default font, so sizes
 * measured with size match what paint draws. Positions are top-left corners, and paint adds the
 * font ascent to reach the baseline that QPainter expects.
 */
#include "app/trevasca/renderer/chart_text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Trevasca::ChartText
{

QFont font()
{
    QFont font;
    font.setPixelSize(10);
    return font;
}

QSizeF size(const QString &text)
{
    const QFontMetricsF metrics(font());
    return { metrics.horizontalAdvance(text), metrics.height() };
}

void paint(QPainter &canvas, const PlacedText &text)
{
    canvas.setFont(font());
    canvas.setPen(text.color);
    canvas.drawText(text.topLeft + QPointF(0, QFontMetricsF(font()).ascent()), text.text);
}

void paintRow(QPainter &canvas, QPointF topLeft, std::span<const TextSpan> row)
{
    for (const TextSpan &span : row) {
        paint(canvas, { span.text, span.color, topLeft });
        // Each span starts where the previous span's advance ended, so trailing spaces in a span
        // become the gap before the next.
        topLeft.rx() += size(span.text).width();
    }
}

QString joined(std::span<const TextSpan> row)
{
    QString text;
    for (const TextSpan &span : row)
        text += span.text;
    return text;
}

} // namespace Trevasca::ChartText
