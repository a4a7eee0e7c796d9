#pragma once

#include "app/widgets/charts/core/chart_item.h"
#include "app/widgets/charts/core/chart_points.h"

#include <QPointF>
#include <QVariantList>
#include <utility>

// The basic bar chart: a 22-wide rod per item coloured by position (purple, yellow, light blue,
// orange, pink, red, again), a value axis from 0.9 times the smallest value to the largest, value
// titles every third of the largest value, names under the bars, and a grid at whole multiples of 5.
// Hovering a bar shows its name and value (tooltip* properties). New data moves the rods and the axis
// from where they were as `change` goes from 0 to 1 (the view animates it on `changeBegan`).
class BasicBarChartItem : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList chartData READ chartData WRITE setChartData NOTIFY chartDataChanged)
    Q_PROPERTY(int hoveredIndex READ hoveredIndex NOTIFY hoverChanged)
    Q_PROPERTY(QString tooltipTitle READ tooltipTitle NOTIFY hoverChanged)
    Q_PROPERTY(QString tooltipValue READ tooltipValue NOTIFY hoverChanged)
    Q_PROPERTY(QColor tooltipTitleColor READ tooltipTitleColor CONSTANT)
    Q_PROPERTY(QColor tooltipValueColor READ tooltipValueColor CONSTANT)
    Q_PROPERTY(QPointF tooltipAnchor READ tooltipAnchor NOTIFY hoverChanged)
    // The value axis' lower end (0.9 times the smallest value).
    Q_PROPERTY(double axisMinimum READ axisMinimum NOTIFY axisChanged)
    // How far the rods have moved from the data before the last change to the new data, 0 to 1.
    Q_PROPERTY(double change READ change WRITE setChange NOTIFY changeChanged)

public:
    static constexpr double reservedTitleSize = 38;

    explicit BasicBarChartItem(QQuickItem *parent = nullptr);

    QVariantList chartData() const { return m_chartData; }
    void setChartData(const QVariantList &data);
    int hoveredIndex() const { return m_hovered; }
    QString tooltipTitle() const;
    QString tooltipValue() const;
    QColor tooltipTitleColor() const;
    QColor tooltipValueColor() const;
    QPointF tooltipAnchor() const;
    double axisMinimum() const { return axisRangeOf(m_shown).first; }
    double axisMaximum() const { return axisRangeOf(m_shown).second; }
    double change() const { return m_change; }
    void setChange(double change);
    // The value axis: from 0.9 times the smallest value up to the largest (and at least to 0, where
    // the rods start).
    static std::pair<double, double> axisRangeOf(const std::vector<BarItem> &items);

protected:
    ChartFrame buildFrame() const override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

Q_SIGNALS:
    void chartDataChanged();
    void hoverChanged();
    void changeChanged();
    void axisChanged();
    // New data came while rods were drawn: they may move to their new places.
    void changeBegan();

private:
    QRectF plot() const;
    double yAt(double value) const;
    double xAt(size_t index) const;

    // The items as drawn at the current change.
    void updateShown();

    QVariantList m_chartData;
    // The new items, the values drawn when they came, and the items drawn now.
    std::vector<BarItem> m_items;
    std::vector<std::optional<double>> m_fromValues;
    std::vector<BarItem> m_shown;
    double m_change = 1;
    int m_hovered = -1;
};
