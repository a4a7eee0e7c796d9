#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Text whose glyphs show a horizontal gradient laid over the text's own bounds; nothing else is drawn.
class GradientText : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // Colours from left to right, at `stops` (evenly spread when the stops do not match).
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY gradientChanged)
    Q_PROPERTY(QVariantList stops READ stops WRITE setStops NOTIFY gradientChanged)

public:
    explicit GradientText(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList &colors);
    QVariantList stops() const { return m_stops; }
    void setStops(const QVariantList &stops);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void textChanged();
    void fontChanged();
    void gradientChanged();

private:
    void updateImplicitSize();

    QString m_text;
    QFont m_font;
    QVariantList m_colors;
    QVariantList m_stops;
};
