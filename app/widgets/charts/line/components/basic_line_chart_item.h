#pragma once

#include "app/widgets/charts/core/chart_item.h"

#include <QPointF>
#include <QVariantList>
#include <vector>

// The bare line of the home tiles: every point's "value" in list order, whatever its series, as one
// straight line 2 wide, red when the first value is above the last, else green; no axes, no grid.
// Hovering shows the nearest spot's value (hoveredText at hoveredPosition).
class BasicLineChartItem : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList chartData READ chartData WRITE setChartData NOTIFY chartDataChanged)
    Q_PROPERTY(QColor lineColor READ lineColor NOTIFY chartDataChanged)
    Q_PROPERTY(QString hoveredText READ hoveredText NOTIFY hoverChanged)
    Q_PROPERTY(QPointF hoveredPosition READ hoveredPosition NOTIFY hoverChanged)

public:
    explicit BasicLineChartItem(QQuickItem *parent = nullptr);

    QVariantList chartData() const { return m_chartData; }
    void setChartData(const QVariantList &data);
    QColor lineColor() const { return lineColorOf(m_spots); }
    QString hoveredText() const;
    QPointF hoveredPosition() const;

    // The point at position i becomes (i, its "value"); an absent or unreadable value counts as 0.
    static std::vector<QPointF> spotsOf(const QVariantList &data);
    // Red when the first value is greater than the last, else green; grey for no spots.
    static QColor lineColorOf(const std::vector<QPointF> &spots);

Q_SIGNALS:
    void chartDataChanged();
    void hoverChanged();

protected:
    ChartFrame buildFrame() const override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    QPointF pixelOf(size_t index) const;

    QVariantList m_chartData;
    std::vector<QPointF> m_spots;
    double m_minY = 0;
    double m_maxY = 0;
    int m_hovered = -1;
};
