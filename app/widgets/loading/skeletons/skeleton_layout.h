#pragma once

#include <QObject>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The sizes of the box-laid skeletons for QML (SkeletonGeometry).
class SkeletonLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SkeletonLayout(QObject *parent = nullptr);

    Q_INVOKABLE static QVariantList tableCellWidths(double width, int columns);
    // [upper bar width, lower bar width] of tile `index`.
    Q_INVOKABLE static QVariantList treemapTileBars(int index);
    Q_INVOKABLE static QSizeF treemapTileSize(double width, int columns);
};
