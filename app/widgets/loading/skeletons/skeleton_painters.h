#pragma once

#include "app/widgets/loading/skeletons/skeleton_geometry.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class SkeletonShimmer;

// A part of a skeleton: it fills what it draws with the band of the shimmer it lies under (the base
// colour when under none) and repaints as the band moves over it. Away from the band it is plain base
// colour, so a move that neither reaches it nor leaves it repaints nothing. `overflow` widens the item beyond its
// drawing area on every side, for drawings that reach outside it (label bars).
class SkeletonPart : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double overflow READ overflow WRITE setOverflow NOTIFY overflowChanged)

public:
    explicit SkeletonPart(QQuickItem *parent = nullptr);

    double overflow() const { return m_overflow; }
    void setOverflow(double overflow);
    // The drawing area inside the overflow margins.
    QRectF area() const;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void overflowChanged();

protected:
    // What to draw, in the coordinates of the drawing area.
    virtual SkeletonGeometry::Drawing drawing() const = 0;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void follow(SkeletonShimmer *shimmer);
    void bandMoved();

    double m_overflow = 0;
    QPointer<SkeletonShimmer> m_shimmer;
    // The last paint drew some of the band.
    bool m_bandShown = false;
};

// A rounded rectangle of a box-laid skeleton (rows, bars, circles, tiles).
class SkeletonBox : public SkeletonPart
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit SkeletonBox(QQuickItem *parent = nullptr);
    double radius() const { return m_radius; }
    void setRadius(double radius);

Q_SIGNALS:
    void radiusChanged();

protected:
    SkeletonGeometry::Drawing drawing() const override;

private:
    double m_radius = 0;
};

// The bar chart skeleton: axes, grid, bars with rounded tops and label bars.
class BarGraphSkeletonPainter : public SkeletonPart
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int bars MEMBER m_bars NOTIFY settingsChanged)
    Q_PROPERTY(double barWidth MEMBER m_barWidth NOTIFY settingsChanged)

public:
    explicit BarGraphSkeletonPainter(QQuickItem *parent = nullptr);

Q_SIGNALS:
    void settingsChanged();

protected:
    SkeletonGeometry::Drawing drawing() const override;

private:
    int m_bars = 4;
    double m_barWidth = 40;
};

// The line chart skeleton: axes, grid, zigzag curves and label bars.
class LineGraphSkeletonPainter : public SkeletonPart
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lines MEMBER m_lines NOTIFY settingsChanged)

public:
    explicit LineGraphSkeletonPainter(QQuickItem *parent = nullptr);

Q_SIGNALS:
    void settingsChanged();

protected:
    SkeletonGeometry::Drawing drawing() const override;

private:
    int m_lines = 1;
};

// The pie chart skeleton: segments, dividers, centre disc and label bars.
class PieChartSkeletonPainter : public SkeletonPart
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int segments MEMBER m_segments NOTIFY settingsChanged)

public:
    explicit PieChartSkeletonPainter(QQuickItem *parent = nullptr);

Q_SIGNALS:
    void settingsChanged();

protected:
    SkeletonGeometry::Drawing drawing() const override;

private:
    int m_segments = 4;
};

// A list row's mini line graph placeholder; it shimmers under a SkeletonAnimation and stays still
// without one.
class MiniLineGraphSkeletonPainter : public SkeletonPart
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MiniLineGraphSkeletonPainter(QQuickItem *parent = nullptr);

protected:
    SkeletonGeometry::Drawing drawing() const override;
};
