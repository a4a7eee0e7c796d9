#pragma once

#include "app/widgets/charts/bar/components/bar_chart_item.h"

// The suite's bar chart: horizontal bars in the first colour of the bar cycle (purple), corners
// rounded 4, names between the ticks of the vertical axis, compact value labels, a margin of 10; a tap
// puts the trackball on a bar ("name : value"). No zoom, no pan, no legend; an absent value leaves a gap.
class SuiteBarChartItem : public BarChartItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SuiteBarChartItem(QQuickItem *parent = nullptr);

    QStringList tooltipLines() const override;

protected:
    BarPlotSpec plotSpec() const override;
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
};
