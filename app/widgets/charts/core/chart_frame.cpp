#include "app/widgets/charts/core/chart_frame.h"

#include <QPainter>

void ChartFrame::paint(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const auto drawShape = [&](const Shape &shape) {
        if (shape.clipped)
            painter.setClipRect(plot);
        else
            painter.setClipping(false);
        painter.setPen(shape.pen);
        painter.setBrush(shape.brush);
        painter.drawPath(shape.path);
    };
    for (const Shape &shape : shapes) {
        if (!shape.onTop)
            drawShape(shape);
    }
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
