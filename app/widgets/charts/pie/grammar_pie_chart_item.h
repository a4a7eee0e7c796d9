#pragma once

#include "app/widgets/charts/pie/pie_chart_item.h"

// The plain pie (back-end 0 and every other value): full slices by share, each labelled with its name
// and compact value in white at 90 % opacity over a soft dark shadow.
class GrammarPieChartItem : public PieChartItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double margin = 10;

    explicit GrammarPieChartItem(QQuickItem *parent = nullptr);

protected:
    ChartFrame buildFrame() const override;
};
