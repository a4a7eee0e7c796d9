/*
 * Exposes SkeletonGeometry's size helpers to QML as static invokables, turning vectors and pairs
 * into QVariantLists.
 */
#include "app/widgets/loading/skeletons/skeleton_layout.h"

#include "app/widgets/loading/skeletons/skeleton_geometry.h"

SkeletonLayout::SkeletonLayout(QObject *parent)
    : QObject(parent)
{
}

QVariantList SkeletonLayout::tableCellWidths(double width, int columns)
{
    QVariantList widths;
    // For columns of 0 or fewer the geometry returns no widths, so the list comes back empty.
    for (double cell : SkeletonGeometry::tableCellWidths(width, columns))
        widths.append(cell);
    return widths;
}

QVariantList SkeletonLayout::treemapTileBars(int index)
{
    const auto [upper, lower] = SkeletonGeometry::treemapTileBars(index);
    return { upper, lower };
}

QSizeF SkeletonLayout::treemapTileSize(double width, int columns)
{
    return SkeletonGeometry::treemapTileSize(width, columns);
}
