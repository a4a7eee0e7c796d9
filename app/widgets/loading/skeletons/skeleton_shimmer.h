#pragma once

#include "app/widgets/loading/skeletons/skeleton_animation_cubit.h"

#include <QColor>
#include <QLinearGradient>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The item under which a skeleton shimmers (SkeletonAnimation in QML). It owns the animation's holder,
// starts it when complete, holds it while out of the scene or hidden and closes it when it goes. Every skeleton
// part below it (SkeletonBox and the painted skeletons) fills what it draws with gradient(): a diagonal
// band over the shimmer's bounds, shifted sideways by the offset, so one band sweeps the whole skeleton.
class SkeletonShimmer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SkeletonAnimationCubit *cubit READ cubit CONSTANT)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY colorsChanged)
    Q_PROPERTY(QColor baseColor READ baseColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY colorsChanged)
    Q_PROPERTY(double offset READ offset NOTIFY offsetChanged)

public:
    explicit SkeletonShimmer(QQuickItem *parent = nullptr);

    SkeletonAnimationCubit *cubit() { return &m_cubit; }
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    QColor baseColor() const { return baseColor(m_dark); }
    QColor highlightColor() const { return highlightColor(m_dark); }
    double offset() const;

    static QColor baseColor(bool dark);
    static QColor highlightColor(bool dark);
    // The band over `bounds` at an offset: base, base, highlight, base, base at 0, .35, .5, .65 and 1
    // from the top-left corner to the bottom-right one, moved right by offset times the width.
    static QLinearGradient gradient(const QRectF &bounds, double offset, bool dark);
    // The band in the coordinates of `item`.
    QLinearGradient gradientFor(const QQuickItem *item) const;
    // Whether the band of `gradient` (its colours other than the base) reaches into `area`; outside it
    // an area is plain base colour.
    static bool bandReaches(const QLinearGradient &gradient, const QRectF &area);

    // The shimmer that `item` lies under, if any.
    static SkeletonShimmer *enclosing(const QQuickItem *item);

Q_SIGNALS:
    void colorsChanged();
    void offsetChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // A shimmer nobody sees does not tick.
    void pauseUnlessShown(const QQuickWindow *window);

    SkeletonAnimationCubit m_cubit;
    bool m_dark = true;
};
