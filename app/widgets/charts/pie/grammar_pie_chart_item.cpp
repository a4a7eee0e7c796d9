/*
 * Draws the plain pie as full wedges from the centre, filling the item less a margin. Each slice
 * then gets a label of its name and compact amount. Each label is added five times, shifted and in
 * faint black, as a shadow, and then once in near-white at its true place.
 */
#include "app/widgets/charts/pie/grammar_pie_chart_item.h"

#include <QFontMetricsF>
#include <algorithm>

namespace
{
// Where the labels sit, as a share of the radius.
constexpr double labelRadiusShare = 0.6;
// Alpha 230 of 255, about 90 % opacity.
const QColor labelColor(255, 255, 255, 230);
// The shadow: black copies around the label, faint enough to read as a blur of 3.
const QColor shadowColor(0, 0, 0, 70);
} // namespace

GrammarPieChartItem::GrammarPieChartItem(QQuickItem *parent)
    : PieChartItem(parent)
{
}

ChartFrame GrammarPieChartItem::buildFrame() const
{
    ChartFrame frame;
    // Insets 10 on every side.
    const QRectF plot = boundingRect().adjusted(margin, margin, -margin, -margin);
    frame.plot = plot;
    const QPointF centre = plot.center();
    // Clamped to 0, so an item smaller than twice the margin gives no negative radius.
    const double radius = std::max(0.0, std::min(plot.width(), plot.height()) / 2);
    const auto slices = PieGeometry::slices(values());
    QFont font;
    font.setPixelSize(14);
    const QFontMetricsF metrics(font);
    for (size_t i = 0; i < slices.size(); ++i) {
        frame.addShape({ PieGeometry::sector(centre, 0, radius, slices[i]),
            Qt::NoPen,
            colorAt(i),
            QStringLiteral("slice"),
            static_cast<int>(i) });
    }
    for (size_t i = 0; i < slices.size(); ++i) {
        const QString text = entries()[i].name + QStringLiteral(" (") + amountText(i) + QStringLiteral(")");
        const QSizeF size = metrics.size(0, text);
        // The label sits at 0.6 of the radius along the slice's middle angle; a radius of 100 puts
        // it 60 from the centre.
        const QPointF at = PieGeometry::pointAt(centre, labelRadiusShare * radius, slices[i].middle());
        const QRectF box(at - QPointF(size.width() / 2, size.height() / 2), size);
        // Four diagonal one-pixel shifts and one two pixels down, all tagged "shadow".
        for (const QPointF shift : { QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1), QPointF(0, 2) })
            frame.addText(
                { box.translated(shift), text, font, shadowColor, Qt::AlignCenter, QStringLiteral("shadow") });
        // The label is added after its shadows, tagged "label".
        frame.addText({ box, text, font, labelColor, Qt::AlignCenter, QStringLiteral("label") });
    }
    return frame;
}
