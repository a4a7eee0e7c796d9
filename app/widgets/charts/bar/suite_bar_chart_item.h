#pragma once

#include "app/widgets/charts/bar/components/bar_chart_item.h"

// The suite's bar chart: horizontal bars in the first colour of the bar cycle (purple), corners
// rounded 4, names between the ticks of the vertical axis, compact value labels, a margin of 10; a tap
// puts the trackball on a bar ("name : value"). No zoom, no pan, no legend; an absent value leaves a gap.
// `reveal` (0 to 1) draws the bars at that share of their length, for their entrance.
class SuiteBarChartItem : public BarChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double reveal READ reveal WRITE setReveal NOTIFY revealChanged)

public:
    explicit SuiteBarChartItem(QQuickItem *parent = nullptr);

    QStringList tooltipLines() const override;
    double reveal() const { return m_reveal; }
    void setReveal(double reveal);

Q_SIGNALS:
    void revealChanged();

protected:
    BarPlotSpec plotSpec() const override;
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    double m_reveal = 1;
};
