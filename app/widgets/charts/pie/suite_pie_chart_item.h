#pragma once

#include "app/widgets/charts/pie/pie_chart_item.h"

// The ring (back-end 2): a doughnut from 50 % to 80 % of the radius left inside a 10 margin, 1 % of the
// turn left between neighbouring slices, and each non-zero item's compact value in a box of its slice's
// colour outside the ring, joined to it by a leader line. Labels of one side are pushed apart so that
// none overlaps the next.
class SuitePieChartItem : public PieChartItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double margin = 10;
    static constexpr double outerShare = 0.8;
    static constexpr double innerShare = 0.5;
    // 1 % of the turn.
    static constexpr double gapDegrees = 3.6;

    explicit SuitePieChartItem(QQuickItem *parent = nullptr);

    // Black or white, whichever reads better on `background`.
    static QColor labelTextColor(const QColor &background);

protected:
    ChartFrame buildFrame() const override;
};
