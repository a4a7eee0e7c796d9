/*
 * Runs chart paintings on the thread pool into images and shows the newest image as a scene graph
 * image node. paint starts a job or, while one runs, replaces the single waiting request; the
 * finished handler on the GUI thread stores the image, marks it changed, updates the item and
 * starts the waiting request. updateNode makes a texture from the stored image only when it
 * changed.
 */
#include "app/widgets/charts/core/chart_picture.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtConcurrent>

namespace
{

QImage paintPicture(const ChartPicture::Painting &painting, QSizeF size, qreal devicePixelRatio, bool smooth)
{
    // A 400 by 300 item at ratio 2 gives an 800 by 600 image; an empty size gives a null image.
    const QSize pixels = (size * devicePixelRatio).toSize();
    if (pixels.isEmpty())
        return {};
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatio);
    // A new image's pixels are uninitialised, so it starts transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (smooth)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painting(painter);
    return picture;
}

} // namespace

ChartPicture::ChartPicture(QQuickItem &item)
    : m_item(item)
{
}

void ChartPicture::paint(Painting painting, QSizeF size, qreal devicePixelRatio, bool smooth)
{
    Request request { std::move(painting), size, devicePixelRatio, smooth };
    if (m_painting) {
        // Only the newest request waits; any earlier waiting one is dropped.
        m_waiting = std::move(request);
        return;
    }
    start(std::move(request));
}

void ChartPicture::start(Request request)
{
    m_painting = true;
    const bool smooth = request.smooth;
    // Parented to this picture, and deleted later by its own finished handler.
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, smooth] {
        watcher->deleteLater();
        m_painting = false;
        // Shown even when a newer frame waits, so a stream of frames (a drag) never leaves the
        // picture behind for good.
        m_picture = watcher->result();
        m_smooth = smooth;
        m_pictureChanged = true;
        m_item.update();
        if (m_waiting) {
            Request next = std::move(*m_waiting);
            m_waiting.reset();
            start(std::move(next));
        }
    });
    watcher->setFuture(QtConcurrent::run([request = std::move(request)] {
        return paintPicture(request.painting, request.size, request.devicePixelRatio, request.smooth);
    }));
}

QSGNode *ChartPicture::updateNode(QSGNode *node)
{
    auto *imageNode = static_cast<QSGImageNode *>(node);
    // A null picture, such as one painted at an empty size, removes the node.
    if (m_picture.isNull()) {
        delete imageNode;
        return nullptr;
    }
    if (!imageNode) {
        imageNode = m_item.window()->createImageNode();
        imageNode->setOwnsTexture(true);
        m_pictureChanged = true;
    }
    if (m_pictureChanged) {
        // With its alpha kept, the texture shares the picture's pixels on the software scene graph.
        imageNode->setTexture(m_item.window()->createTextureFromImage(m_picture, QQuickWindow::TextureHasAlphaChannel));
        imageNode->setFiltering(m_smooth ? QSGTexture::Linear : QSGTexture::Nearest);
        imageNode->setRect(QRectF(QPointF(), m_picture.deviceIndependentSize()));
        m_pictureChanged = false;
    }
    return imageNode;
}
