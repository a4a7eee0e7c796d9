#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The open ring of the progress spinner: an arc of three quarters, clockwise, with round ends, painted
// once (antialiased) and turned by its item's rotation. A painted picture is drawn as any image is, so
// the spinner needs no layer of its own: no extra render pass, and no shader beyond those the window's
// pictures use (a software renderer compiles each new one while the frame that first needs it waits).
class SpinnerRing : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)

public:
    explicit SpinnerRing(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void strokeWidthChanged();

private:
    QColor m_color = Qt::white;
    qreal m_strokeWidth = 2;
};
