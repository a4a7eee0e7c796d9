/*
 * QML item that shows a picture from a URL. setSource starts the work: web URLs go to fetch, which
 * downloads through the engine's network manager (or one of its own) and passes the bytes to
 * decode. Other URLs go to load, which uses the local cache or decodes the file. decode runs the
 * decoding on the QtConcurrent pool under a QFutureWatcher. m_reply and m_decoding mark the
 * current request so that stale results are dropped, and paint draws the result cover-cropped,
 * clipped and optionally tinted.
 */
#include "app/widgets/images/rounded_image.h"

#include <QCache>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQmlFile>
#include <QtConcurrent>

namespace
{
bool isWebUrl(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// Local images decoded before, by path: icons and flags shown again need no second decoding. Used on the
// UI thread only; the cost is in KiB.
QCache<QString, QImage> &decodedLocalImages()
{
    // Costs are inserted in KiB, so this limit holds about 32 MiB of decoded images.
    static QCache<QString, QImage> images(32 * 1024);
    return images;
}

// The part of the image with the target's aspect ratio, centred: what "cover" shows.
QRectF coveredPart(const QSizeF &image, const QSizeF &target)
{
    // Example: a 200x100 image into a 50x50 target gives scale max(0.25, 0.5) = 0.5, a 100x100
    // part and an offset of (50, 0), the middle square.
    const qreal scale = std::max(target.width() / image.width(), target.height() / image.height());
    const QSizeF part(target.width() / scale, target.height() / scale);
    return { QPointF((image.width() - part.width()) / 2, (image.height() - part.height()) / 2), part };
}
} // namespace

RoundedImage::RoundedImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

RoundedImage::~RoundedImage()
{
    cancelFetch();
}

void RoundedImage::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    // Cancelling the reply and clearing m_decoding first makes any earlier fetch or decoding fail
    // its current-request check when it finishes.
    cancelFetch();
    m_decoding.clear();
    // Resetting to false lets the next setLoading(true) emit loadingChanged again.
    setLoading(false);
    if (isWebUrl(source)) {
        setImage({});
        fetch(source);
    } else {
        load(QQmlFile::urlToLocalFileOrQrc(source));
    }
    Q_EMIT sourceChanged();
}

void RoundedImage::load(const QString &path)
{
    // A cache hit sets the image at once, without ever raising the loading flag.
    if (const QImage *known = decodedLocalImages().object(path)) {
        setImage(*known);
        return;
    }
    setImage({});
    // An empty path leaves the item empty and not loading.
    if (!path.isEmpty())
        decode([path] { return QImage(path); }, path);
}

void RoundedImage::decode(std::function<QImage()> decoding, const QString &cachedAs)
{
    setLoading(true);
    // The watcher is a child of this item, so it dies with it; the finished handler also deletes
    // it later.
    auto *watcher = new QFutureWatcher<QImage>(this);
    m_decoding = watcher;
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, cachedAs] {
        watcher->deleteLater();
        if (watcher != m_decoding)
            return; // an earlier source's
        QImage image = watcher->result();
        // Only local paths carry a cache key; web images pass an empty one. The cost is at least 1
        // so that tiny images still count against the limit.
        if (!cachedAs.isEmpty() && !image.isNull())
            decodedLocalImages().insert(
                cachedAs, new QImage(image), int(std::max<qsizetype>(image.sizeInBytes() / 1024, 1)));
        m_decoding.clear();
        setImage(std::move(image));
        setLoading(false);
    });
    // The future is set after connecting, so finished cannot fire before the handler exists.
    watcher->setFuture(QtConcurrent::run(std::move(decoding)));
}

void RoundedImage::fetch(const QUrl &url)
{
    QQmlEngine *engine = qmlEngine(this);
    QNetworkAccessManager *network = engine ? engine->networkAccessManager() : nullptr;
    if (!network)
        network = new QNetworkAccessManager(this);
    m_reply = network->get(QNetworkRequest(url));
    setLoading(true);
    // Keeps its own copy of the pointer to compare with m_reply, which cancelFetch clears; an
    // aborted reply still finishes but is then ignored.
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply] {
        reply->deleteLater();
        if (reply != m_reply)
            return;
        m_reply.clear();
        // A failed download leaves the item empty, like a file that cannot be read.
        if (reply->error() != QNetworkReply::NoError) {
            setLoading(false);
            return;
        }
        // The downloaded bytes move into the task and are decoded on the pool, with no cache key.
        decode([bytes = reply->readAll()] { return QImage::fromData(bytes); }, {});
    });
}

void RoundedImage::cancelFetch()
{
    if (QNetworkReply *reply = m_reply.data()) {
        // m_reply is cleared before abort, so a finished signal raised by abort already sees a
        // different current reply.
        m_reply.clear();
        reply->abort();
    }
}

void RoundedImage::setImage(QImage image)
{
    const bool wasLoaded = isLoaded();
    m_image = std::move(image);
    update();
    // loadedChanged fires unless the image was null both before and after.
    if (wasLoaded || isLoaded())
        Q_EMIT loadedChanged();
}

void RoundedImage::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void RoundedImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

void RoundedImage::setTint(const QColor &tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    update();
    Q_EMIT tintChanged();
}

void RoundedImage::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF bounds(0, 0, width(), height());
    // The radius is capped at half of each side, so a large radius gives a circle or stadium.
    const qreal radius = std::min({ m_radius, width() / 2, height() / 2 });
    QPainterPath clip;
    clip.addRoundedRect(bounds, radius, radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    if (m_tint.alpha() == 0) {
        painter->drawImage(bounds, m_image, coveredPart(m_image.size(), bounds.size()));
        return;
    }
    // A SourceIn fill keeps the image's alpha and takes the tint's colour; a premultiplied copy is
    // made on every paint.
    QImage tinted = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tinter(&tinted);
    tinter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tinter.fillRect(tinted.rect(), m_tint);
    tinter.end();
    painter->drawImage(bounds, tinted, coveredPart(tinted.size(), bounds.size()));
}
