#pragma once

#include "app/widgets/charts/line/components/line_chart_item.h"

#include <QVariantList>

// The suite's line chart: one straight line per series (2 wide, grey past the given colours), a date
// axis whose unit follows the span, compact value labels, a legend that hides and shows series, a
// trackball that a tap puts on the plot (a vertical line and one "date : value" tip per series), and
// zoom and pan of its own by drag, pinch and mouse wheel. `reveal` (0 to 1) draws the lines up to that
// share of the plot's width, for their entrance from the left.
class SuiteLineChartItem : public LineChartItem
{
    Q_OBJECT
    QML_ELEMENT
    // One entry per series: "name", "color", "shown".
    Q_PROPERTY(QVariantList legendEntries READ legendEntries NOTIFY legendChanged)
    // One entry per shown series at the trackball: "text", "x", "y", "color".
    Q_PROPERTY(QVariantList trackballTips READ trackballTips NOTIFY trackballChanged)
    Q_PROPERTY(double reveal READ reveal WRITE setReveal NOTIFY revealChanged)

public:
    static constexpr double margin = 10;

    explicit SuiteLineChartItem(QQuickItem *parent = nullptr);

    QVariantList legendEntries() const;
    QVariantList trackballTips() const;
    Q_INVOKABLE void toggleSeries(int index);
    double reveal() const { return m_reveal; }
    void setReveal(double reveal);
    // The trackball's text of a point: its date, a colon between blanks, its value.
    static QString trackballText(double msecs, double value);

Q_SIGNALS:
    void legendChanged();
    void trackballChanged();
    void revealChanged();

protected:
    LinePlotSpec plotSpec() const override;
    ChartFrame buildFrame() const override;
    void pointerTapped(QPointF at, bool touch) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool isShown(size_t series) const;
    std::vector<bool> m_hidden;
    std::optional<double> m_trackballX;
    double m_reveal = 1;
};
