/*
 * Paints a frame's shapes and texts in a fixed three-pass order and finds shapes and texts by
 * role. Long unfilled polylines are stroked as overlapping runs of sixteen segments rather than as
 * one path.
 */
#include "app/widgets/charts/core/chart_frame.h"

#include <QPainter>
#include <QPointF>
#include <algorithm>
#include <vector>

namespace
{
// A long straight-segment line is stroked in short runs: the rasteriser's cost grows with a stroke's
// outline, so one outline of thousands of zigzags takes many times longer than the same line in runs.
constexpr int pieceLength = 16;

// True only for a move followed by straight lines; a curve, a second move or an empty path gives
// false.
bool isPolyline(const QPainterPath &path)
{
    for (int i = 1; i < path.elementCount(); ++i) {
        if (!path.elementAt(i).isLineTo())
            return false;
    }
    return path.elementCount() > 0 && path.elementAt(0).isMoveTo();
}

void strokeInPieces(QPainter &painter, const QPainterPath &path)
{
    std::vector<QPointF> points;
    points.reserve(path.elementCount());
    for (int i = 0; i < path.elementCount(); ++i)
        points.emplace_back(path.elementAt(i));
    // Runs share their end points, so the line stays joined.
    for (size_t start = 0; start + 1 < points.size(); start += pieceLength) {
        // For 40 points, runs start at 0, 16 and 32 and hold 17, 17 and 8 points.
        const size_t count = std::min<size_t>(pieceLength + 1, points.size() - start);
        painter.drawPolyline(points.data() + start, static_cast<int>(count));
    }
}
} // namespace

void ChartFrame::paint(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const auto drawShape = [&](const Shape &shape) {
        // Clipping is reset for unclipped shapes so a previous shape's clip does not carry over.
        if (shape.clipped)
            painter.setClipRect(plot);
        else
            painter.setClipping(false);
        painter.setPen(shape.pen);
        painter.setBrush(shape.brush);
        // Filled shapes and curves keep one path, since a fill needs the whole outline.
        if (shape.brush.style() == Qt::NoBrush && shape.path.elementCount() > pieceLength && isPolyline(shape.path))
            strokeInPieces(painter, shape.path);
        else
            painter.drawPath(shape.path);
    };
    for (const Shape &shape : shapes) {
        if (!shape.onTop)
            drawShape(shape);
    }
    // Texts are never clipped, even right after a clipped shape.
    painter.setClipping(false);
    for (const Text &text : texts) {
        painter.setFont(text.font);
        painter.setPen(text.color);
        painter.drawText(text.box, text.flags, text.text);
    }
    for (const Shape &shape : shapes) {
        if (shape.onTop)
            drawShape(shape);
    }
}

std::vector<const ChartFrame::Shape *> ChartFrame::shapesOf(const QString &role) const
{
    // The pointers point into shapes and stay valid only until that vector reallocates, as
    // addShape may make it do.
    std::vector<const Shape *> found;
    for (const Shape &shape : shapes) {
        if (shape.role == role)
            found.push_back(&shape);
    }
    return found;
}

std::vector<const ChartFrame::Text *> ChartFrame::textsOf(const QString &role) const
{
    std::vector<const Text *> found;
    for (const Text &text : texts) {
        if (text.role == role)
            found.push_back(&text);
    }
    return found;
}
