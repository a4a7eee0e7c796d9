#include "avatar_png.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>

QByteArray avatarPng(const QString &seed, int hue, int size)
{
    // Stable bits per seed for the pattern.
    const QByteArray digest = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5);
    uint32_t pattern = (uint32_t(uint8_t(digest.at(0))) << 8) | uint8_t(digest.at(1));
    if ((pattern & 0x7FFF) == 0)
        pattern = 0x5A5A; // never a blank face

    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor::fromHsl(hue % 360, 110, 220));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsl(hue % 360, 170, 105));
    // Five cells of an eighth of the side each, centred: the corner cells stay inside the circle.
    const int cell = size / 8;
    const int margin = (size - 5 * cell) / 2;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!(pattern >> (row * 3 + column) & 1))
                continue;
            painter.drawRect(margin + column * cell, margin + row * cell, cell, cell);
            painter.drawRect(margin + (4 - column) * cell, margin + row * cell, cell, cell);
        }
    }
    painter.end();

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
