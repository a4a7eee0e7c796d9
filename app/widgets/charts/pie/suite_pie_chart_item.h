#pragma once

#include "app/widgets/charts/pie/pie_chart_item.h"

// The ring (back-end 2): a doughnut from 50 % to 80 % of the radius left inside a 10 margin, 1 % of the
// turn left between neighbouring slices, and each non-zero item's compact value in a box of its slice's
// colour outside the ring, joined to it by a leader line. Labels of one side are pushed apart so that
// none overlaps the next. `reveal` (0 to 1) draws that share of the turn, for the ring's entrance; the
// labels show once it is whole.
class SuitePieChartItem : public PieChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double reveal READ reveal WRITE setReveal NOTIFY revealChanged)

public:
    static constexpr double margin = 10;
    static constexpr double outerShare = 0.8;
    static constexpr double innerShare = 0.5;
    // 1 % of the turn.
    static constexpr double gapDegrees = 3.6;

    explicit SuitePieChartItem(QQuickItem *parent = nullptr);

    double reveal() const { return m_reveal; }
    void setReveal(double reveal);

    // Black or white, whichever reads better on `background`.
    static QColor labelTextColor(const QColor &background);

Q_SIGNALS:
    void revealChanged();

protected:
    ChartFrame buildFrame() const override;

private:
    double m_reveal = 1;
};
