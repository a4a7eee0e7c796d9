#pragma once

#include "app/widgets/charts/pie/pie_chart_item.h"

// The touch pie (back-end 1): slices around a hole of 40, each 50 thick (60 when touched) with its
// compact value as a bold title halfway along (16, or 25 when touched). Hovering or pressing reports the
// slice under the pointer (touched, -1 over none); leaving reports touchCleared. The touched slice
// comes back from the holder as touchedIndex.
class BasicPieChartItem : public PieChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int touchedIndex READ touchedIndex WRITE setTouchedIndex NOTIFY touchedIndexChanged)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor NOTIFY titleColorChanged)

public:
    static constexpr double holeRadius = 40;

    explicit BasicPieChartItem(QQuickItem *parent = nullptr);

    int touchedIndex() const { return m_touchedIndex; }
    void setTouchedIndex(int index);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color);

    static double sectionRadius(bool touched) { return touched ? 60 : 50; }
    static int titleSize(bool touched) { return touched ? 25 : 16; }
    // The drawn thickness and title size of slice `index`, from the last frame: { "radius", "titleSize" }.
    Q_INVOKABLE QVariantMap section(int index) const;
    // The slice under a point of the item, -1 for none.
    Q_INVOKABLE int sliceAt(QPointF point) const;
    // A point in the middle of slice `index` (tests and keyboard focus).
    Q_INVOKABLE QPointF sliceCentre(int index) const;

Q_SIGNALS:
    void touchedIndexChanged();
    void titleColorChanged();
    void touched(int index);
    void touchCleared();

protected:
    ChartFrame buildFrame() const override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPointF centre() const { return boundingRect().center(); }
    std::vector<double> outerRadii() const;

    int m_touchedIndex = -1;
    QColor m_titleColor = Qt::white;
};
