#pragma once

#include <QImage>
#include <QObject>
#include <QSizeF>

#include <functional>
#include <optional>

class QPainter;
class QQuickItem;
class QSGNode;

// A chart's frame painted on the thread pool into a picture that the scene graph shows as an image, for
// large charts: a painted item's first paint at a size takes fresh memory for its picture on the GUI
// thread (on the software scene graph twice over), which stalls a frame. One paint runs at a time; each
// picture is shown when it is ready, and the newest frame that came meanwhile is painted next. Until a
// picture comes, the previous one stays, at its own size.
class ChartPicture : public QObject
{
    Q_OBJECT

public:
    // Draws a chart on any thread: it holds its own copy of what it reads.
    using Painting = std::function<void(QPainter &)>;

    explicit ChartPicture(QQuickItem &item);

    // Paints over `size` (in item pixels) and updates the item once the picture is ready.
    void paint(Painting painting, QSizeF size, qreal devicePixelRatio, bool smooth);
    // The image node of the newest picture, made or kept from `node`; null while there is none. Call it
    // from the item's updatePaintNode.
    QSGNode *updateNode(QSGNode *node);

private:
    struct Request {
        Painting painting;
        QSizeF size;
        qreal devicePixelRatio = 1;
        bool smooth = true;
    };
    void start(Request request);

    QQuickItem &m_item;
    bool m_painting = false;
    std::optional<Request> m_waiting;
    QImage m_picture;
    bool m_smooth = true;
    bool m_pictureChanged = false;
};
