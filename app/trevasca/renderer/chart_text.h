#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <span>

class QPainter;

namespace Trevasca
{

// A run of text in one colour; a text row is a list of them drawn one after another.
struct TextSpan {
    QString text;
    QColor color;
    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

// A text with the top-left corner of its box.
struct PlacedText {
    QString text;
    QColor color;
    QPointF topLeft;
};

// The one text style of the candlestick chart: size 10 in a caller's colour.
namespace ChartText
{
QFont font();
QSizeF size(const QString &text);
void paint(QPainter &canvas, const PlacedText &text);
// The spans side by side from topLeft.
void paintRow(QPainter &canvas, QPointF topLeft, std::span<const TextSpan> row);
QString joined(std::span<const TextSpan> row);
} // namespace ChartText

} // namespace Trevasca
