#include "app/widgets/images/rounded_image.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlFile>

RoundedImage::RoundedImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundedImage::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    m_image = QImage(QQmlFile::urlToLocalFileOrQrc(source));
    update();
    Q_EMIT sourceChanged();
}

void RoundedImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

void RoundedImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF bounds(0, 0, width(), height());
    const qreal radius = std::min({ m_radius, width() / 2, height() / 2 });
    QPainterPath clip;
    clip.addRoundedRect(bounds, radius, radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(bounds, m_image);
}
