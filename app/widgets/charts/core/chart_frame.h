#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <vector>

// What one chart draws, computed on the GUI thread before painting: paths and texts in paint order.
// A frame knows nothing of data or scales, so every chart kind draws with the same painter code.
struct ChartFrame {
    struct Shape {
        QPainterPath path;
        QPen pen = Qt::NoPen;
        QBrush brush = Qt::NoBrush;
        // What the shape stands for ("line", "area", "point", "bar", "grid", "crosshair", ...), and its
        // series or item, so tests and tools can ask a frame what it shows.
        QString role;
        int index = -1;
        // Drawn after the texts (crosshairs).
        bool onTop = false;
        // Cut at the plot's edges (data drawn zoomed in or panned).
        bool clipped = false;
    };
    struct Text {
        QRectF box;
        QString text;
        QFont font;
        QColor color;
        int flags = 0;
        QString role;
    };

    QRectF plot;
    std::vector<Shape> shapes;
    std::vector<Text> texts;

    void addShape(Shape shape) { shapes.push_back(std::move(shape)); }
    void addText(Text text) { texts.push_back(std::move(text)); }
    // Shapes first, texts above them, then the shapes marked onTop.
    void paint(QPainter &painter) const;
    // The shapes of one role, in paint order.
    std::vector<const Shape *> shapesOf(const QString &role) const;
    std::vector<const Text *> textsOf(const QString &role) const;
};
