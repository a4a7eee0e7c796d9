#pragma once

#include <QColor>
#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>

#include <QtQml/qqmlregistration.h>
#include <functional>

class QNetworkReply;

// An image from the app's resources, a local file or the web (http/https, fetched through the QML
// engine's network access), scaled to cover the item (centred, the overflow cut off) and clipped to a
// rounded rectangle (a circle when the radius reaches half the item's size). A `tint` that is not fully
// transparent paints the image's shape in that colour instead of its own (an icon tinted on a state).
// Images are decoded on a pool thread, so a large picture never holds up the screen; a local image
// decoded before shows at once.
class RoundedImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    // True while the image is being fetched or decoded.
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)

public:
    explicit RoundedImage(QQuickItem *parent = nullptr);
    ~RoundedImage() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);
    bool isLoaded() const { return !m_image.isNull(); }
    bool isLoading() const { return m_loading; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();
    void tintChanged();
    void loadedChanged();
    void loadingChanged();

private:
    void setImage(QImage image);
    void setLoading(bool loading);
    void load(const QString &path);
    void decode(std::function<QImage()> decoding, const QString &cachedAs);
    void fetch(const QUrl &url);
    void cancelFetch();

    QUrl m_source;
    QImage m_image;
    qreal m_radius = 0;
    QColor m_tint = Qt::transparent;
    bool m_loading = false;
    QPointer<QNetworkReply> m_reply;
    // The decoding under way for the current source; one for an earlier source finishes unheard.
    QPointer<QFutureWatcher<QImage>> m_decoding;
};
