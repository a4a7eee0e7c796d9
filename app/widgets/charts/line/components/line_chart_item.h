#pragma once

#include "app/widgets/charts/core/chart_item.h"
#include "app/widgets/charts/core/chart_points.h"
#include "app/widgets/charts/core/line_geometry.h"
#include "app/widgets/charts/line/components/chart_range_updater.h"
#include "app/widgets/charts/line/components/line_plot_frame.h"

#include <QVariantList>
#include <optional>

// Base of the time-by-value line charts: their points and colours, and the desktop input that moves
// their coordinate ranges. A drag pans, a touchpad pinch (or two fingers) zooms, a double click puts
// the ranges the chart was built with back. Subclasses say what the built ranges are, what a pinch
// reports, and what pointing at the plot selects.
class LineChartItem : public ChartItem
{
    Q_OBJECT
    QML_ANONYMOUS
    // The line point maps of the visible series ("date", "value", "name").
    Q_PROPERTY(QVariantList chartData READ chartData WRITE setChartData NOTIFY chartDataChanged)
    // The colours of the visible series, in series order.
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    // The ranges the chart shows now (after pans and pinches).
    Q_PROPERTY(double currentHorizontalStart READ currentHorizontalStart NOTIFY currentRangesChanged)
    Q_PROPERTY(double currentHorizontalEnd READ currentHorizontalEnd NOTIFY currentRangesChanged)
    Q_PROPERTY(double currentVerticalStart READ currentVerticalStart NOTIFY currentRangesChanged)
    Q_PROPERTY(double currentVerticalEnd READ currentVerticalEnd NOTIFY currentRangesChanged)

public:
    explicit LineChartItem(QQuickItem *parent = nullptr);

    QVariantList chartData() const { return m_chartData; }
    void setChartData(const QVariantList &data);
    QVariantList colors() const { return m_colorList; }
    void setColors(const QVariantList &colors);
    double currentHorizontalStart() const { return m_horizontal.start; }
    double currentHorizontalEnd() const { return m_horizontal.end; }
    double currentVerticalStart() const { return m_vertical.start; }
    double currentVerticalEnd() const { return m_vertical.end; }

    const LineSeriesSet &series() const { return m_set; }
    // The point nearest to a position in the item (pixel distance), or none.
    LineGeometry::PointRef nearestPointAt(QPointF at) const;
    // Where point `index` (in time order) of series `series` lies in the item now.
    Q_INVOKABLE QPointF pointPosition(int series, int index) const;

Q_SIGNALS:
    void chartDataChanged();
    void colorsChanged();
    void currentRangesChanged();

protected:
    const std::vector<QColor> &seriesColors() const { return m_colors; }
    ChartRange horizontal() const { return m_horizontal; }
    ChartRange vertical() const { return m_vertical; }
    // The spec of this chart's plot (marks, axes, selection) at its current ranges.
    virtual LinePlotSpec plotSpec() const;
    PlotMapping currentMapping() const;
    ChartFrame buildFrame() const override;

    // The ranges a double click returns to.
    virtual ChartRange builtHorizontal() const { return {}; }
    virtual ChartRange builtVertical() const { return {}; }
    // Called with both new ranges after a pinch.
    virtual void reportPinch(ChartRange, ChartRange) { }
    // Pointing: hover (mouse), a press that may become a tap, leaving the item.
    virtual void pointerHovered(QPointF) { }
    virtual void pointerTapped(QPointF, bool) { }
    virtual void pointerLeft() { }
    // Puts the current ranges back on the built ones (after the built ones changed).
    void resetRanges();
    void setCurrentRanges(ChartRange horizontal, ChartRange vertical);

    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    bool event(QEvent *event) override;

    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

    void applyGesture(const ChartRangeUpdater::Event &event);
    ChartRangeUpdater::Event scaleUpdate(int pointers) const;

private:
    QVariantList m_chartData;
    QVariantList m_colorList;
    LineSeriesSet m_set;
    std::vector<QColor> m_colors;
    ChartRange m_horizontal;
    ChartRange m_vertical;
    // The data-to-pixel map of the current data, size and ranges: measuring the axis labels for it costs
    // more than a hover lookup itself.
    mutable std::optional<PlotMapping> m_mapping;
    QPointF m_lastPointer;
    bool m_dragged = false;
    double m_pinchScale = 1;
    double m_touchStartDistance = 0;
};
