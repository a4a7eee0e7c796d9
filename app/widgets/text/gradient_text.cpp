/*
 * Paints one line of text with a horizontal linear gradient as its pen. The implicit size follows
 * the text's advance and the font's line height, and each change to text, font, colours or stops
 * repaints.
 */
#include "app/widgets/text/gradient_text.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

GradientText::GradientText(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The empty default already gets the font's height.
    updateImplicitSize();
}

void GradientText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateImplicitSize();
    update();
    Q_EMIT textChanged();
}

void GradientText::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    updateImplicitSize();
    update();
    Q_EMIT fontChanged();
}

void GradientText::setColors(const QVariantList &colors)
{
    // No equality check: setting the same list still repaints and emits.
    m_colors = colors;
    update();
    Q_EMIT gradientChanged();
}

void GradientText::setStops(const QVariantList &stops)
{
    m_stops = stops;
    update();
    Q_EMIT gradientChanged();
}

void GradientText::updateImplicitSize()
{
    const QFontMetricsF metrics(m_font);
    // Both sizes are rounded up, so the item is never narrower or shorter than the text.
    setImplicitSize(std::ceil(metrics.horizontalAdvance(m_text)), std::ceil(metrics.height()));
}

void GradientText::paint(QPainter *painter)
{
    // Nothing is drawn without text or without colours.
    if (m_text.isEmpty() || m_colors.isEmpty())
        return;
    // The gradient spans the item's width, not the text's advance, so a wider item stretches it.
    QLinearGradient gradient(0, 0, width(), 0);
    const bool stopsMatch = m_stops.size() == m_colors.size();
    for (qsizetype i = 0; i < m_colors.size(); ++i) {
        // Without matching stops, colours are spread evenly: three colours land at 0, 0.5 and 1,
        // and a single colour sits at 0 and fills the line.
        const qreal at
            = stopsMatch ? m_stops[i].toReal() : (m_colors.size() == 1 ? 0.0 : qreal(i) / (m_colors.size() - 1));
        gradient.setColorAt(at, m_colors[i].value<QColor>());
    }
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(m_font);
    // drawText fills glyphs with the pen, so the gradient goes on the pen's brush.
    painter->setPen(QPen(QBrush(gradient), 1));
    painter->drawText(QRectF(0, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
