/*
 * Builds the ring chart's frame. It takes slices from PieGeometry::slices and scales each slice's
 * start and sweep by the reveal share, then adds one sector shape per slice. Once the ring is
 * whole, it files a label for each non-zero entry under the side its slice's middle faces. Each
 * side is then spread vertically with spreadLabels and drawn as a leader line (rim, elbow, box
 * edge), a rounded box in the slice's colour and centred text.
 */
#include "app/widgets/charts/pie/suite_pie_chart_item.h"

#include <QFontMetricsF>
#include <algorithm>

namespace
{
// How far past the outer radius the leader line bends toward its label.
constexpr double leaderLength = 10;
// Horizontal gap between the elbow (or the centre line, whichever lies further out) and the label
// box.
constexpr double pieLabelGap = 6;
// Added twice to the text width and once to its height to size the box.
constexpr double labelPadding = 4;
constexpr double labelSpacing = 2;

// A label awaiting vertical placement: edge is on the outer rim at the slice's middle, elbow lies
// leaderLength further out, and index leads back to the slice's colour.
struct Label {
    size_t index;
    QPointF edge;
    QPointF elbow;
    QString text;
    QSizeF size;
};
} // namespace

SuitePieChartItem::SuitePieChartItem(QQuickItem *parent)
    : PieChartItem(parent)
{
}

void SuitePieChartItem::setReveal(double reveal)
{
    // Clamping before the comparison means writing 1.5 and then 2 stores 1 once and emits only
    // once.
    reveal = std::clamp(reveal, 0.0, 1.0);
    if (reveal == m_reveal)
        return;
    m_reveal = reveal;
    Q_EMIT revealChanged();
    invalidate();
}

QColor SuitePieChartItem::labelTextColor(const QColor &background)
{
    // Weighted brightness on a 0..1 scale; pure yellow gives 0.299 + 0.587 = 0.886, so its label
    // text is black.
    const double luminance = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return luminance > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

ChartFrame SuitePieChartItem::buildFrame() const
{
    ChartFrame frame;
    const QRectF plot = boundingRect().adjusted(margin, margin, -margin, -margin);
    frame.plot = plot;
    const QPointF centre = plot.center();
    // Half the plot's shorter side, floored at 0 so a box smaller than twice the margin gives no
    // negative radius.
    const double radius = std::max(0.0, std::min(plot.width(), plot.height()) / 2);
    const double outer = outerShare * radius;
    const double inner = innerShare * radius;
    auto slices = PieGeometry::slices(values(), gapDegrees);
    // Scaling start as well as sweep draws the ring in from the top: at reveal 0.5 a slice from 90
    // to 180 becomes 45 to 90, so half the turn is filled.
    for (PieGeometry::Slice &slice : slices) {
        slice.start *= m_reveal;
        slice.sweep *= m_reveal;
    }
    QFont font;
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);

    std::vector<Label> right;
    std::vector<Label> left;
    for (size_t i = 0; i < slices.size(); ++i) {
        frame.addShape({ PieGeometry::sector(centre, inner, outer, slices[i]),
            Qt::NoPen,
            colorAt(i),
            QStringLiteral("slice"),
            static_cast<int>(i) });
        // A zero has no label; nor has any slice while the ring comes in.
        if (entries()[i].value == 0 || m_reveal < 1)
            continue;
        // Angles run clockwise from the top, so a middle below 180 faces the right half.
        const double middle = slices[i].middle();
        const QString text = amountText(i);
        const QSizeF size = metrics.size(0, text) + QSizeF(2 * labelPadding, labelPadding);
        Label label { i,
            PieGeometry::pointAt(centre, outer, middle),
            PieGeometry::pointAt(centre, outer + leaderLength, middle),
            text,
            size };
        (middle < 180 ? right : left).push_back(label);
    }

    for (auto *side : { &right, &left }) {
        if (side->empty())
            continue;
        std::vector<double> wanted;
        for (const Label &label : *side)
            wanted.push_back(label.elbow.y());
        // Every box uses one font and padding, so the first label's height serves the whole side.
        const double pitch = side->front().size.height() + labelSpacing;
        const double half = side->front().size.height() / 2;
        // Centres are kept at least half a box from the item's top and bottom so the box stays
        // whole; the result keeps the order of wanted, so placed[k] belongs to (*side)[k].
        const auto placed = PieGeometry::spreadLabels(wanted, pitch, half, height() - half);
        const bool onRight = side == &right;
        for (size_t k = 0; k < side->size(); ++k) {
            const Label &label = (*side)[k];
            // The max/min keeps a box from crossing the centre line when the elbow sits near the
            // top or bottom of the ring.
            const double x = onRight ? std::max(label.elbow.x(), centre.x()) + pieLabelGap
                                     : std::min(label.elbow.x(), centre.x()) - pieLabelGap;
            const QPointF end(x, placed[k]);
            QPainterPath leader;
            leader.moveTo(label.edge);
            leader.lineTo(label.elbow);
            leader.lineTo(end);
            const QColor color = colorAt(label.index);
            frame.addShape(
                { leader, QPen(color, 1), Qt::NoBrush, QStringLiteral("leader"), static_cast<int>(label.index) });
            // On the left the box ends at x, so it grows away from the ring.
            const QRectF box(onRight ? x : x - label.size.width(),
                placed[k] - label.size.height() / 2,
                label.size.width(),
                label.size.height());
            QPainterPath background;
            background.addRoundedRect(box, 4, 4);
            frame.addShape({ background, Qt::NoPen, color, QStringLiteral("labelBox"), static_cast<int>(label.index) });
            frame.addText(
                { box, label.text, font, labelTextColor(color), Qt::AlignCenter, QStringLiteral("dataLabel") });
        }
    }
    return frame;
}
