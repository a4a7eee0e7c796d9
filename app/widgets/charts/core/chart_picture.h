#pragma once

#include "app/widgets/charts/core/chart_frame.h"

#include <QImage>
#include <QObject>
#include <QSizeF>

#include <optional>

class QQuickItem;
class QSGNode;

// A chart's frame painted on the thread pool into a picture that the scene graph shows as an image, for
// large charts: a painted item's first paint at a size takes fresh memory for its picture on the GUI
// thread (on the software scene graph twice over), which stalls a frame. One paint runs at a time; a
// frame that comes meanwhile is painted when it ends. Until a picture comes, the previous one stays, at
// its own size.
class ChartPicture : public QObject
{
    Q_OBJECT

public:
    explicit ChartPicture(QQuickItem &item);

    // Paints `frame` over `size` (in item pixels) and updates the item once the picture is ready.
    void paint(const ChartFrame &frame, QSizeF size, qreal devicePixelRatio, bool smooth);
    // The image node of the newest picture, made or kept from `node`; null while there is none. Call it
    // from the item's updatePaintNode.
    QSGNode *updateNode(QSGNode *node);

private:
    struct Request {
        ChartFrame frame;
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
