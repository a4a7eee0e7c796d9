#pragma once

#include "app/widgets/charts/bar/components/bar_chart_item.h"

// The grammar bar chart's plot: one bar per item, `barWidth` thick, filled with the accent gradient,
// corners rounded 6, its compact value written beside it in grey; names and values in Poppins 10 in
// the theme's colour; a dashed value grid. Hovering selects the bar under the pointer: the tooltip
// stays at its end and a grey crosshair follows the pointer along the names.
class GrammarBarChartItem : public BarChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)

public:
    explicit GrammarBarChartItem(QQuickItem *parent = nullptr);

    int barWidth() const { return m_barWidth; }
    void setBarWidth(int width);

Q_SIGNALS:
    void barWidthChanged();

protected:
    BarPlotSpec plotSpec() const override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    void pointAt(QPointF at);

    int m_barWidth = 40;
};
