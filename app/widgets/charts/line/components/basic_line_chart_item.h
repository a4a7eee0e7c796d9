#pragma once

#include "app/widgets/charts/core/chart_item.h"

#include <QPointF>
#include <QVariantList>
#include <optional>
#include <vector>

// The bare line of the home tiles: every point's "value" in list order, whatever its series, as one
// straight line 2 wide, red when the first value is above the last, else green; no axes, no grid.
// Hovering shows the nearest spot's value (hoveredText at hoveredPosition). New data moves the line from
// where it was to its new place as `change` goes from 0 to 1 (the view animates it on `changeBegan`).
class BasicLineChartItem : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList chartData READ chartData WRITE setChartData NOTIFY chartDataChanged)
    Q_PROPERTY(QColor lineColor READ lineColor NOTIFY chartDataChanged)
    Q_PROPERTY(QString hoveredText READ hoveredText NOTIFY hoverChanged)
    Q_PROPERTY(QPointF hoveredPosition READ hoveredPosition NOTIFY hoverChanged)
    // How far the line has moved from the data before the last change to the new data, 0 to 1.
    Q_PROPERTY(double change READ change WRITE setChange NOTIFY changeChanged)

public:
    explicit BasicLineChartItem(QQuickItem *parent = nullptr);

    QVariantList chartData() const { return m_chartData; }
    void setChartData(const QVariantList &data);
    QColor lineColor() const { return lineColorOf(m_spots); }
    QString hoveredText() const;
    QPointF hoveredPosition() const;
    double change() const { return m_change; }
    void setChange(double change);

    // The point at position i becomes (i, its "value"); an absent or unreadable value counts as 0.
    static std::vector<QPointF> spotsOf(const QVariantList &data);
    // Red when the first value is greater than the last, else green; grey for no spots.
    static QColor lineColorOf(const std::vector<QPointF> &spots);

Q_SIGNALS:
    void chartDataChanged();
    void hoverChanged();
    void changeChanged();
    // New data came while a line was drawn: it may move to its new place.
    void changeBegan();

protected:
    ChartFrame buildFrame() const override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    QPointF pixelOf(size_t index) const;
    // The spots as drawn at the current change, and their value range.
    void updateShown();

    QVariantList m_chartData;
    // The new spots, the values drawn when they came, and the spots drawn now.
    std::vector<QPointF> m_spots;
    std::vector<std::optional<double>> m_fromValues;
    std::vector<QPointF> m_shown;
    double m_change = 1;
    double m_minY = 0;
    double m_maxY = 0;
    int m_hovered = -1;
};
